// Runs one runtime call, so that it starts only if libappframework.so was found.
#include <cstdio>

#include "platform/runtime/String.h"

int main() {
    Ref<String> text = String::Make("found");
    std::printf("%s\n", text->str().c_str());
    return text->str() == "found" ? 0 : 1;
}
