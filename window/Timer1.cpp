#include "window/Timer1.h"

#include "platform/framework/core/Interfaces.h"
#include "platform/framework/windows/Window.h"
#include "platform/runtime/Runtime.h"

namespace MainWin::Timer1 {

ClassTable* ctbl_ = nullptr;

ClassTable* Lookup_() {
    if (!ctbl_)
        ctblinit_();
    return ctbl_;
}

namespace {

using Introspection::Invoke;
using Introspection::ObjectOf;
using AnyWindow = ObjectOf<&::Window::Lookup_>;

void WriteOwnMethods(ClassTable* cls) {
    WriteMethods(
        cls,
        {
            // slot 4, entry 12 (byte offset 336)
            {4, 12, "_SetWindow", Scope::Public, kHidden, "%%o<Window>", Fn(&SetWindow_),
             &Invoke<void, AnyWindow>},
            // slot 5, entry 13 (byte offset 364)
            {5, 13, "Window", Scope::Public, kListed, "%o<Window>%", Fn(&Window),
             &Invoke<AnyWindow>},
            // slot 6, entry 14 (byte offset 392)
            {6, 14, "_Index", Scope::Public, kHidden, "%i4%", Fn(&Index_), &Invoke<int32_t>},
            // slot 7, entry 15 (byte offset 420)
            {7, 15, "_SetIndex", Scope::Public, kHidden, "%%i4", Fn(&SetIndex_),
             &Invoke<void, int32_t>},
            // slot 8, entry 16 (byte offset 448)
            {8, 16, "Constructor", Scope::Public, kListed, "%%", Fn(&Constructor), &Invoke<void>},
        });
}

void WriteOwnProperties(ClassTable* cls) {
    // property entry 4 (byte offset 160)
    WriteProperty(cls, FieldProperty(4, "Index", kPropertyPublic | kPropertyWritable, "Public",
                                     "i4", kIndexOffset));
    // property entry 5 (byte offset 200)
    WriteProperty(cls, FieldProperty(5, "ownerWindow", kPropertyWritable, "Private", "o<Window>",
                                     kOwnerWindowOffset));
}

}  // namespace

void ctblinit_() {
    if (ctbl_)
        return;
    // Slots 0 to 3 keep Timer's functions.
    ClassTable* cls = BeginSubclass(ctbl_, ::Timer::Lookup_(), "MainWin.Timer1", kInstanceSize,
                                    kSlotCount, kCounts);
    cls->exit = &Exit_;
    WriteOwnMethods(cls);
    WriteOwnProperties(cls);
    WriteClassAttribute(cls, 0, "__Scope", "Private");
    actionSource::Lookup_(&cls->interfaces[0]);
    WindowChild_::Lookup_(&cls->interfaces[1]);
}

void SetWindow_(Object* self, Object* window) {
    if (!self)
        RaiseNilObjectException();
    Ref<Object> protector(window);
    Object::Set(self, kOwnerWindowOffset, window);
}

Ref<Object> Window(Object* self) {
    return Object::Get(self, kOwnerWindowOffset);
}

int32_t Index_(Object* self) {
    return Int32::Get(self, kIndexOffset);
}

void SetIndex_(Object* self, int32_t index) {
    Int32::Set(self, kIndexOffset, index);
}

void Constructor(Object*) {}

void Exit_(Object* self) {
    Object::Set(self, kOwnerWindowOffset, nullptr);
}

namespace actionSource {
Function* Lookup_(InterfaceRecord* record) {
    return FillInterfaceRecord(record, ::actionSource::Lookup_(),
                               {Fn(&::Timer::addActionNotificationReceiver),
                                Fn(&::Timer::removeActionNotificationReceiver)});
}
}  // namespace actionSource

namespace WindowChild_ {
Function* Lookup_(InterfaceRecord* record) {
    return FillInterfaceRecord(record, ::WindowChild_::Lookup_(),
                               {Fn(&SetWindow_), Fn(&Window), Fn(&Index_), Fn(&SetIndex_)});
}
}  // namespace WindowChild_

}  // namespace MainWin::Timer1
