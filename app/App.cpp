/*
 * Gives App's Open handler and its empty constructor their bodies.
 */
#include "app/App.h"

namespace App {

void Event_Open(Object* self) {
    Application::AutoQuit::Set(self, 0, true);
}

void Constructor(Object*) {}

}  // namespace App
