#pragma once

#include "platform/framework/UserInput.h"

class Object;

// CallGuarded and CallGuardedFunction, the guard itself, are declared in UserInput.h, part of the
// pane interface: the Qt side calls every handler through them.

// What the guard does with a runtime exception object that it caught (see CallGuardedFunction).
// Never raises.
void HandleGuardedException(Object* exception);
