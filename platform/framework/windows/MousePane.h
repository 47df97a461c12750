#pragma once

#include <cstdint>

class Object;

// `_Pane`: where a control's Qt pane hands the mouse. Press, drag and release go through the
// control's _MouseEvents record (a control whose class has none gets nothing, and a press then
// answers False); enter and exit go to RectControl._MouseEnter and _MouseExit (events 4 and 5).
// Positions are in the control's own coordinates.
namespace Pane_ {
bool HandleMouseDown(Object* control, int32_t x, int32_t y);
void HandleMouseDrag(Object* control, int32_t x, int32_t y);
void HandleMouseUp(Object* control, int32_t x, int32_t y);
void HandleMouseEnter(Object* control);
void HandleMouseExit(Object* control);
}  // namespace Pane_
