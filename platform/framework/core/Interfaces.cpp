#include "platform/framework/core/Interfaces.h"

#include "platform/runtime/ClassBuilder.h"

namespace {
ClassTable* gPaneChild = nullptr;
ClassTable* gMouseEvents = nullptr;
ClassTable* gActionSource = nullptr;
ClassTable* gActionReceiver = nullptr;

ClassTable* Build(ClassTable*& global, const char* name, bool hidden) {
    if (!global)
        global = NewInterfaceClass(name, hidden);
    return global;
}
}  // namespace

void WindowChild_::ctblinit_() {
    Build(gPaneChild, "_PaneChild", true);
}
ClassTable* WindowChild_::Lookup_() {
    return Build(gPaneChild, "_PaneChild", true);
}

void MouseEvents_::ctblinit_() {
    Build(gMouseEvents, "_MouseEvents", true);
}
ClassTable* MouseEvents_::Lookup_() {
    return Build(gMouseEvents, "_MouseEvents", true);
}

void actionSource::ctblinit_() {
    Build(gActionSource, "actionSource", false);
}
ClassTable* actionSource::Lookup_() {
    return Build(gActionSource, "actionSource", false);
}

void actionNotificationReceiver::ctblinit_() {
    Build(gActionReceiver, "actionNotificationReceiver", false);
}
ClassTable* actionNotificationReceiver::Lookup_() {
    return Build(gActionReceiver, "actionNotificationReceiver", false);
}
