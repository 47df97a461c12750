#include "platform/framework/windows/TextEdit.h"

#include "platform/framework/PaneInterface.h"
#include "platform/framework/windows/PropertyRows.h"
#include "platform/framework/windows/RectControl.h"
#include "platform/runtime/Runtime.h"

namespace TextEdit {

namespace L = ControlLayout;

ClassTable* ctbl_ = nullptr;

ClassTable* Lookup_() {
    if (!ctbl_)
        ctblinit_();
    return ctbl_;
}

void Exit_(Object* self) {
    ShownProperty::ReleaseTextStrings(self);
    String::Set(self, L::kFormat, nullptr);
    String::Set(self, L::kCueText, nullptr);
    String::Set(self, L::kMask, nullptr);
}

void WriteSharedProperties(ClassTable* cls, int32_t first) {
    const struct {
        const char* name;
        const char* code;
        int32_t offset;
    } rows[] = {{"Border", "b", L::kBorder},
                {"UseFocusRing", "b", L::kUseFocusRing},
                {"TextColor", "c", L::kTextColor},
                {"BackColor", "c", L::kBackColor},
                {"Format", "s", L::kFormat},
                {"TextFont", "s", L::kTextFont},
                {"Bold", "b", L::kBold},
                {"Italic", "b", L::kItalic},
                {"Underline", "b", L::kUnderline},
                {"Text", "s", L::kText},
                {"ReadOnly", "b", L::kReadOnly},
                {"LimitText", "i4", L::kLimitText},
                {"Alignment", "i4", L::kAlignment},
                {"DataSource", "s", L::kDataSource},
                {"DataField", "s", L::kDataField},
                {"AutomaticallyCheckSpelling", "b", L::kSpellCheck}};
    for (const auto& row : rows) {
        WriteProperty(cls, StoredProperty(first++, row.name, row.code, row.offset));
    }
}

void ctblinit_() {
    if (ctbl_)
        return;
    ClassTable* parent = RectControl::Lookup_();
    ctbl_ = RuntimeNewClass(parent, kMemberCount, 0, kEventCount, 0, kPropertyCount, 1);
    ClassTable* cls = ctbl_;
    WriteClassHeader(cls, "TextEdit", 0, L::kTextEditSize);
    cls->exit = &Exit_;
    InheritVtable(cls, kSlotCount);
    WriteSharedProperties(cls, RectControl::kPropertyCount);
    WriteClassAttribute(cls, 0, "__Scope", "Public");
}

}  // namespace TextEdit
