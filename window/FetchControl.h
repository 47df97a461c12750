#pragma once

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Ref.h"

class Object;

namespace MainWin {
// The control that the window registered under the name, cast to the class (a control of
// another class raises IllegalCastException), with a reference for the caller; nil when the
// window has none of that name. A nil window raises NilObjectException.
Ref<Object> FetchControl(Object* window, const char* name, const ClassTable* cls);
}  // namespace MainWin
