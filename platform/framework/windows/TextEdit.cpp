/*
 * Releases a text control's String fields on exit: the shown text strings, then Format, CueText
 * and Mask, each set to nil.
 */
#include "platform/framework/windows/TextEdit.h"

#include "platform/framework/PaneLayout.h"
#include "platform/framework/windows/PropertyRows.h"
#include "platform/runtime/Runtime.h"

namespace TextEdit {

namespace L = ControlLayout;

void Exit_(Object* self) {
    ShownProperty::ReleaseTextStrings(self);
    String::Set(self, L::kFormat, nullptr);
    String::Set(self, L::kCueText, nullptr);
    String::Set(self, L::kMask, nullptr);
}

}  // namespace TextEdit
