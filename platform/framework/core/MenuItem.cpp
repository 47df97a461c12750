/*
 * Implements MenuItem. Each item keeps its children as counted references in a native MenuPart
 * created by Init_, and its text, name, shortcut, help tag, index and flags in fields at fixed
 * offsets. The tree operations append, insert, remove, find, swap, disable and clone all work on
 * that child vector, and Clone and ConstructorCopy recurse to copy whole subtrees. Enable raises
 * EnableMenu and then calls each child's Enable through its slot, so subclass overrides run;
 * CallAction_ raises Action under the guard.
 */
#include "platform/framework/core/MenuItem.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/core/ExceptionGuard.h"
#include "platform/runtime/Runtime.h"

namespace {

// The items below an item, each held by a counted reference.
struct MenuPart final : NativePart {
    std::vector<Ref<Object>> children;
};

// Every function that reaches the list goes through here, including those that call it without
// using the result.
std::vector<Ref<Object>>& Children(Object* self) {
    return NativePartOf<MenuPart>(self, MenuItem::Lookup_())->children;
}

// keep holds the string so the returned view stays valid while the caller compares it.
std::string_view NameOf(Object* item, Ref<String>& keep) {
    keep = String::Get(item, MenuItem::kNameOffset);
    return String::ViewOf(keep.get());
}

void SetText(Object* self, String* text) {
    String::Set(self, MenuItem::kTextOffset, text);
}

// Takes the child out of the list before its reference goes, so that code run by its
// destruction sees the list without it.
void EraseChild(std::vector<Ref<Object>>& children, std::vector<Ref<Object>>::iterator at) {
    Ref<Object> removed = std::move(*at);
    children.erase(at);
}

}  // namespace

namespace MenuItem {

// Enabled, Visible and AutoEnable start true; the other fields are not set here.
void Init_(Object* self) {
    self->setNative(std::make_unique<MenuPart>());
    self->setField<bool>(kEnabledOffset, true);
    self->setField<bool>(kVisibleOffset, true);
    self->setField<bool>(kAutoEnableOffset, true);
}

void Exit_(Object* self) {
    // Releases the four string fields; the children in the native part are left untouched here.
    for (int32_t offset : {kTextOffset, kNameOffset, kKeyboardShortcutOffset, kHelpTagOffset}) {
        String::Set(self, offset, nullptr);
    }
}

void Enable(Object* self) {
    // protector keeps the item alive through the handlers it triggers.
    Ref<Object> protector(self);
    // The loop below walks this snapshot, so children added or removed by an EnableMenu handler do
    // not affect this pass.
    std::vector<Ref<Object>> children = Children(self);  // a handler may change the list
    // Enabled is set before the event, so an EnableMenu handler can still turn it off.
    if (self->field<bool>(kAutoEnableOffset))
        self->setField<bool>(kEnabledOffset, true);
    RaiseEvent(self, kEnableMenuEvent);
    for (const Ref<Object>& child : children)
        CallSlot(child.get(), kEnableSlot);
}

void Close(Object* self) {
    // The list is moved out before it is emptied, and the children's references drop when the
    // local vector goes at return.
    std::vector<Ref<Object>> children = std::move(Children(self));
    Children(self).clear();
}

Ref<Object> Item(Object* self, int32_t index) {
    auto& children = Children(self);
    // Unlike RemoveAt, an out-of-range index here raises; with 2 children, Item(2) raises "menu
    // item 2 does not exist".
    if (index < 0 || index >= static_cast<int32_t>(children.size())) {
        RaiseRuntimeException("menu item " + std::to_string(index) + " does not exist");
    }
    return children[index];
}

int32_t Count(Object* self) {
    return static_cast<int32_t>(Children(self).size());
}

// Searches direct children only, by exact name, and returns the first match or nil.
Ref<Object> Child(Object* self, String* name) {
    for (const Ref<Object>& child : Children(self)) {
        Ref<String> keep;
        if (NameOf(child.get(), keep) == String::ViewOf(name))
            return child;
    }
    return nullptr;
}

void Append(Object* self, Object* item) {
    if (!item)
        RaiseNilObjectException();
    RuntimeCheckCast(item, Lookup_());
    Children(self).emplace_back(item);
}

void Insert(Object* self, int32_t index, Object* item) {
    if (!item)
        RaiseNilObjectException();
    RuntimeCheckCast(item, Lookup_());
    auto& children = Children(self);
    // Out-of-range positions are clamped rather than rejected; with 2 children, index -3 inserts
    // at 0 and index 10 appends at 2.
    index = std::clamp(index, 0, static_cast<int32_t>(children.size()));
    children.insert(children.begin() + index, Ref<Object>(item));
}

void RemoveAt(Object* self, int32_t index) {
    auto& children = Children(self);
    // An index outside the list is ignored silently.
    if (index < 0 || index >= static_cast<int32_t>(children.size()))
        return;
    EraseChild(children, children.begin() + index);
}

void RemoveItem(Object* self, Object* item) {
    auto& children = Children(self);
    auto found = std::find_if(children.begin(), children.end(),
                              [item](const Ref<Object>& child) { return child == item; });
    if (found != children.end())
        EraseChild(children, found);
}

void RemoveNamed(Object* self, String* name) {
    Ref<Object> child = Child(self, name);
    if (child)
        RemoveItem(self, child.get());
}

// Searches the whole tree below the item, depth first.
Ref<Object> Lookup_(Object* self, String* name) {
    for (const Ref<Object>& child : Children(self)) {
        Ref<String> keep;
        if (NameOf(child.get(), keep) == String::ViewOf(name))
            return child;
        if (Ref<Object> below = Lookup_(child.get(), name))
            return below;
    }
    return nullptr;
}

Ref<Object> Lookup_(Object* self, String* name, int32_t index) {
    for (const Ref<Object>& child : Children(self)) {
        Ref<String> keep;
        // A match needs both the name and the Index field to agree; otherwise the search is the
        // same depth-first walk as above.
        if (NameOf(child.get(), keep) == String::ViewOf(name) &&
            child->field<int32_t>(kIndexOffset) == index) {
            return child;
        }
        if (Ref<Object> below = Lookup_(child.get(), name, index))
            return below;
    }
    return nullptr;
}

// These constructor-slot functions go through Children, but only Constructor changes anything,
// setting Text; the tag argument is unused.
void MenuItemCtor(Object* self) {
    Children(self);
}

void Constructor(Object* self, String* text, const Variant*) {
    Children(self);
    SetText(self, text);
}

// Pop-up menus are not offered by this framework: nothing is shown and nothing is chosen.
Ref<Object> PopUp(Object* self) {
    Children(self);
    return nullptr;
}

Ref<Object> PopUpAt(Object* self, int32_t, int32_t) {
    return PopUp(self);
}

void Swap_(Object* self, String* name, Object* item) {
    auto& children = Children(self);
    for (Ref<Object>& child : children) {
        Ref<String> keep;
        // Only the first child whose name matches is replaced. If none matches, nothing changes
        // and item is never checked.
        if (NameOf(child.get(), keep) != String::ViewOf(name))
            continue;
        RuntimeCheckCast(item, Lookup_());
        // The new reference is stored in place, and the old child's reference drops at the return
        // that follows.
        Ref<Object> old = std::exchange(child, Ref<Object>(item));
        return;
    }
}

void DisableEntirely_(Object* self) {
    // Recurses by direct call, not through the slot, and disables the children before the item
    // itself.
    for (const Ref<Object>& child : Children(self))
        DisableEntirely_(child.get());
    self->setField<bool>(kEnabledOffset, false);
}

void SelfEnable_(Object* self) {
    Children(self);
    self->setField<bool>(kEnabledOffset, true);
}

void MenuItemCtorText(Object* self, String* text, const Variant* tag) {
    Constructor(self, text, tag);
}

void ConstructorDefault(Object* self) {
    Children(self);
}

// A new item of the same class with the same settings and copies of every child.
Ref<Object> Clone(Object* self) {
    Children(self);
    // The copy is made from the item's own class table, so cloning a MenuBar gives a MenuBar. That
    // class's init runs first, and then ConstructorCopy overwrites the fields.
    Ref<Object> copy = RuntimeNewObject(self->classTable());
    ConstructorCopy(copy.get(), self);
    return copy;
}

void ConstructorCopy(Object* self, Object* other) {
    if (!other)
        RaiseNilObjectException();
    auto& children = Children(self);
    // Copies the string, index and flag fields. The cloned children are added after any children
    // self already has.
    for (int32_t offset : {kTextOffset, kNameOffset, kKeyboardShortcutOffset, kHelpTagOffset}) {
        String::Set(self, offset, String::Get(other, offset).get());
    }
    self->setField<int32_t>(kIndexOffset, other->field<int32_t>(kIndexOffset));
    for (int32_t offset : {kEnabledOffset, kCheckedOffset, kVisibleOffset, kAutoEnableOffset}) {
        self->setField<bool>(offset, other->field<bool>(offset));
    }
    for (const Ref<Object>& child : Children(other))
        children.push_back(Clone(child.get()));
}

void CallAction_(Object* self) {
    // protector keeps the item alive through the Action handler, which runs inside CallGuarded so
    // that its exceptions are handled by the guard and not passed to the caller.
    Ref<Object> protector(self);
    CallGuarded([self] { RaiseEvent(self, kActionEvent); });
}

}  // namespace MenuItem
