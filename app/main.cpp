#include "app/Startup.h"

// The program takes no arguments and reads no environment of its own.
int main() {
    return ProcessMain();
}
