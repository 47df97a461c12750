/*
 * Keeps a window's control table in its WindowNative as (name, counted reference) entries in
 * registration order. AddControl_ appends an entry and tells the object its window; RemoveControl_
 * drops an entry and closes it if it is a Control. Lookup by position, by name, or by name and
 * index returns a new reference or nil. An entry that is not a Control uses its _PaneChild
 * interface for the window and the index. UpdateTabOrder_ hands the window pane the controls'
 * panes sorted by TabIndex.
 */
#include "platform/framework/windows/Window.h"

#include <algorithm>
#include <cctype>

#include "platform/framework/PaneLayout.h"
#include "platform/framework/Panes.h"
#include "platform/framework/core/Interfaces.h"
#include "platform/framework/windows/Control.h"
#include "platform/framework/windows/NativeParts.h"
#include "platform/runtime/Runtime.h"

// A window's control table: each control registered under its name, in registration order, and
// the focus order that follows the controls' TabIndex.
namespace Window {

namespace {

// Compares case-insensitively, byte by byte, after checking that the lengths match, so "OkButton"
// equals "okbutton". Each byte is cast to unsigned char because std::tolower on a negative char
// value is undefined.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsControl(Object* obj) {
    return RuntimeObjectIsa(obj, ::Control::Lookup_());
}

// A member of the table that is no Control learns its window through _PaneChild.
const InterfaceRecord* PaneChildRecord(Object* obj) {
    return RuntimeFindInterface(obj->classTable(), PaneChild_::Lookup_());
}

}  // namespace

// A negative index or one at or past the size, such as 3 in a table of 3, gives nil. Copying the
// Ref gives the caller its own reference.
Ref<Object> Control(Object* self, int32_t index) {
    const auto& controls = WindowNativeOf(self)->controls;
    if (index < 0 || index >= static_cast<int32_t>(controls.size()))
        return nullptr;
    return controls[index].control;
}

void AddControl_(Object* self, String* name, Object* control) {
    if (!control)
        RaiseNilObjectException();
    // Holds a reference to the window across the calls into the control below.
    Ref<Object> protector(self);
    WindowNative* native = WindowNativeOf(self);
    if (native->closed)
        RaiseRuntimeException("a closed window takes no controls");
    // A duplicate name is appended as a further entry; name lookups return the earliest match.
    native->controls.push_back({std::string(String::ViewOf(name)), Ref<Object>(control)});
    if (IsControl(control)) {
        CallSlot(control, ::Control::kSetWindowSlot, self);
        // The tab order is recomputed here only once the window is constructed.
        if (native->constructed)
            UpdateTabOrder_(self);
    } else if (const InterfaceRecord* record = PaneChildRecord(control)) {
        CallInterface<void(Object*, Object*)>(control, record, PaneChild_::kSetWindowSlot, self);
    }
}

void RemoveControl_(Object* self, Object* control) {
    Ref<Object> protector(self);
    auto& controls = WindowNativeOf(self)->controls;
    auto at = std::find_if(controls.begin(), controls.end(),
                           [control](const auto& entry) { return entry.control.get() == control; });
    if (at == controls.end())
        return;
    // The reference is moved out before the erase, so the control stays alive for the Close call
    // after it has left the table.
    Ref<Object> removed = std::move(at->control);
    controls.erase(at);
    // Only Controls get Close; any other object is just dropped from the table.
    if (IsControl(removed.get()))
        CallSlot(removed.get(), ::Control::kCloseSlot);
}

Ref<Object> ControlByName_(Object* self, String* name) {
    for (const auto& entry : WindowNativeOf(self)->controls) {
        if (SameName(entry.name, String::ViewOf(name)))
            return entry.control;
    }
    return nullptr;
}

Ref<Object> ControlByNameIndex_(Object* self, String* name, int32_t index) {
    for (const auto& entry : WindowNativeOf(self)->controls) {
        if (!SameName(entry.name, String::ViewOf(name)))
            continue;
        Object* control = entry.control.get();
        // An entry that is neither a Control nor a _PaneChild keeps 0, so it matches only index 0.
        int32_t held = 0;
        if (IsControl(control)) {
            held = Int32::Get(control, ControlLayout::kIndex);
        } else if (const InterfaceRecord* record = PaneChildRecord(control)) {
            held = CallInterface<int32_t(Object*)>(control, record, PaneChild_::kIndexSlot);
        }
        if (held == index)
            return entry.control;
    }
    return nullptr;
}

void UpdateTabOrder_(Object* self) {
    WindowNative* native = WindowNativeOf(self);
    // With no window pane there is nothing to order.
    if (!native->pane)
        return;
    std::vector<std::pair<int32_t, ControlPane*>> order;
    for (const auto& entry : native->controls) {
        // Entries without a ControlPane take no part in focus order.
        ControlPane* pane = ControlPaneOf(entry.control.get());
        if (!pane)
            continue;
        order.emplace_back(Int32::Get(entry.control.get(), ControlLayout::kTabIndex), pane);
    }
    // stable_sort keeps registration order among equal TabIndex values: with TabIndex 2, 0, 2, the
    // order becomes the second, first, then third control.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ControlPane*> panes;
    for (const auto& item : order)
        panes.push_back(item.second);
    native->pane->setTabOrder(panes);
}

}  // namespace Window
