#pragma once

#include "platform/framework/PaneInterface.h"

class Object;

// CallGuarded and CallGuardedFunction, the guard itself, are declared in the pane interface: the
// Qt side calls every handler through them.

// What the guard does with a runtime exception object that it caught (see CallGuardedFunction).
// Never raises.
void HandleGuardedException(Object* exception);
