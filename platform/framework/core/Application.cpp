/*
 * Implements the application class's methods and properties. Each object keeps a native part
 * holding its menu handlers, keyed by item name, and the objects registered for polling, which it
 * keeps alive. Several methods raise the class's events; those that pass or trigger other objects
 * hold a reference for the duration of the call. Event processing goes to QtBackend, and guarded
 * calls go to CallGuarded. The menu bar and AutoQuit live in the instance fields at their offsets.
 */
#include "platform/framework/core/Application.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/framework/PlatformServices.h"
#include "platform/framework/UserInput.h"
#include "platform/framework/core/ExceptionGuard.h"
#include "platform/framework/core/MenuBar.h"
#include "platform/framework/core/MenuItem.h"
#include "platform/runtime/Runtime.h"

namespace {

// What an application object keeps beside its instance data.
struct ApplicationPart final : NativePart {
    // Names map to raw handler addresses. Using std::less<> lets a look-up by string view run
    // without building a std::string.
    std::map<std::string, void*, std::less<>> menuHandlers;  // bool(Object* app) each
    std::vector<Ref<Object>> pollables;
};

ApplicationPart* PartOf(Object* self) {
    return NativePartOf<ApplicationPart>(self, Application::Lookup_());
}

}  // namespace

namespace Application {

void Init_(Object* self) {
    self->setNative(std::make_unique<ApplicationPart>());
}

void Exit_(Object* self) {
    // Storing nil releases the counted menu bar reference when the object is torn down.
    Object::Set(self, kMenuBarOffset, nullptr);
}

void NewDocument(Object* self) {
    RaiseEvent(self, kNewDocumentEvent);
}

void OpenDocument(Object* self, Object* item) {
    // Keeps the item alive while the handlers run, even if a handler drops its own reference.
    Ref<Object> held(item);
    RaiseEvent(self, kOpenDocumentEvent, item);
}

void DoEvents(Object* self, int32_t milliseconds) {
    if (!self)
        RaiseNilObjectException();
    // A negative duration is clamped to zero: DoEvents(-5) processes pending events without
    // waiting for more.
    QtBackend::ProcessEvents(std::max(milliseconds, 0), false);
}

void AddMenuHandler_(Object* self, String* name, void* handler) {
    auto& handlers = PartOf(self)->menuHandlers;
    std::string key(String::ViewOf(name));
    // A nil handler removes the name instead of storing it, and removing a missing name does
    // nothing. A second non-nil handler under the same name replaces the first.
    if (!handler) {
        handlers.erase(key);
        return;
    }
    handlers[key] = handler;
}

int32_t MenuHandlerCount(Object* self) {
    return static_cast<int32_t>(PartOf(self)->menuHandlers.size());
}

// The application keeps what it polls alive while it is registered; this framework's own objects
// all work from the event loop, so nothing else needs polling.
void AddPollableObject_(Object* self, Object* pollable) {
    if (!pollable)
        RaiseNilObjectException();
    PartOf(self)->pollables.emplace_back(pollable);
}

void RemovePollableObject_(Object* self, Object* pollable) {
    auto& pollables = PartOf(self)->pollables;
    auto found = std::find_if(pollables.begin(), pollables.end(),
                              [pollable](const Ref<Object>& held) { return held == pollable; });
    if (found == pollables.end())
        return;
    // Moving the reference out first lets the erase finish before the last reference drops, so the
    // object is released only after the list is consistent. Only the first match is removed.
    Ref<Object> removed = std::move(*found);
    pollables.erase(found);
}

// Tray items need a platform tray that this framework does not offer; adding one fails.
bool AddTrayItem(Object* self, Object*) {
    if (!self)
        RaiseNilObjectException();
    return false;
}

void RemoveTrayItem(Object* self, Object*) {
    if (!self)
        RaiseNilObjectException();
}

void YieldToNextThread(Object* self) {
    if (!self)
        RaiseNilObjectException();
    std::this_thread::yield();
}

void SleepCurrentThread(Object* self, int32_t milliseconds) {
    if (!self)
        RaiseNilObjectException();
    // Zero or a negative duration returns at once without sleeping.
    if (milliseconds > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void DoSingleEvent_(Object* self, bool wait) {
    if (!self)
        RaiseNilObjectException();
    // Zero milliseconds with the caller's wait flag: handles at most what is ready, or blocks for
    // an event when wait is true.
    QtBackend::ProcessEvents(0, wait);
}

void EnableMenuItems_(Object* self, Object* items) {
    Ref<Object> held(items);
    RaiseEvent(self, kEnableMenuItemsEvent);
}

void CallOpen_(Object* self) {
    if (!self)
        RaiseNilObjectException();
    // With no Open handler the event is not raised at all.
    if (!HasEventHandler(self, kOpenEvent))
        return;
    // Keeps the application alive while Open handlers run.
    Ref<Object> protector(self);
    RaiseEvent(self, kOpenEvent);
}

// A menu command reaches the handler registered under the item's name; true when one took it.
bool HandleMenuCommand_(Object* self, Object* item) {
    auto& handlers = PartOf(self)->menuHandlers;
    // A nil item reports "not handled" rather than raising.
    if (!item)
        return false;
    Ref<Object> held(item);
    Ref<String> name = String::Get(item, ::MenuItem::kNameOffset);
    // The item's Name property is the key; an unregistered name reports false.
    auto found = handlers.find(String::ViewOf(name.get()));
    if (found == handlers.end())
        return false;
    // Calls the stored address as bool(Object*) with the application as its only argument.
    return CallAddress<bool(Object*)>(found->second, self);
}

// The application has no bundle of resources: every look-up answers nil.
Ref<Object> LoadPictureFromBundle_(Object* self, String*) {
    if (!self)
        RaiseNilObjectException();
    return nullptr;
}

Ref<Object> LoadBundleSound_(Object* self, String*) {
    if (!self)
        RaiseNilObjectException();
    return nullptr;
}

// The application depends on no other object that must outlive it.
void DependencyList_(Object* self) {
    if (!self)
        RaiseNilObjectException();
}

void CallFunctionWithExceptionHandling_(Object* self, void* function) {
    if (!self)
        RaiseNilObjectException();
    CallGuarded([function] {
        // The nil check sits inside the guarded call, so a nil function is reported through the
        // guard like any exception the function raises.
        if (!function)
            RaiseNilObjectException();
        CallAddress<void()>(function);
    });
}

Ref<Object> MenuBar::Get(Object* self, int32_t) {
    return Object::Get(self, kMenuBarOffset);
}

void MenuBar::Set(Object* self, int32_t, Object* value) {
    if (!self)
        RaiseNilObjectException();
    // The check comes before the store, so a wrong object leaves the field unchanged.
    RuntimeCheckCast(value, ::MenuBar::Lookup_());
    Object::Set(self, kMenuBarOffset, value);
}

bool AutoQuit::Get(Object* self, int32_t) {
    if (!self)
        RaiseNilObjectException();
    // Reads the Boolean field at offset 28.
    return self->field<bool>(kAutoQuitOffset);
}

void AutoQuit::Set(Object* self, int32_t, bool value) {
    if (!self)
        RaiseNilObjectException();
    self->setField<bool>(kAutoQuitOffset, value);
}

}  // namespace Application
