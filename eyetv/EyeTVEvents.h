#pragma once

#include "platform/runtime/Runtime.h"

// The Apple events that carry the audio delay to EyeTV (signature "EyTV"), whose property "ASyO"
// holds it. Private methods of MainWin, entered in its member table; neither uses any state of
// the window.
namespace MainWin {
// Sends EyeTV one "core"/"setd" event that sets "ASyO" to the seconds, unaltered. The outcome of
// the send is not acted on. Raises NilObjectException when no event could be made.
void SetQuorvant(Object* window, double seconds);
// Asks EyeTV for "ASyO" with one "core"/"getd" event and returns the reply's direct result as a
// Double, whatever the outcome of the send (0 when nothing came back).
double GetQuorvant(Object* window);
}  // namespace MainWin
