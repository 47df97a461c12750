/*
 * Gives each of the four framework interfaces its class table, built on first lookup. The two
 * framework-internal interfaces are created with kHidden and the two public ones with kListed.
 * ctblinit_ only forces that first lookup.
 */
#include "platform/framework/core/Interfaces.h"

#include "platform/runtime/ClassBuilder.h"

// Each interface's table is its name, kind byte 1 and, for the framework's own hidden ones, the
// class attribute "Hidden".
ClassTable* PaneChild_::ctbl_ = nullptr;
ClassTable* MouseEvents_::ctbl_ = nullptr;
ClassTable* actionSource::ctbl_ = nullptr;
ClassTable* actionNotificationReceiver::ctbl_ = nullptr;

void PaneChild_::ctblinit_() {
    Lookup_();
}
ClassTable* PaneChild_::Lookup_() {
    // The builder lambda stores the new table in ctbl_ itself, the same variable BuildOnLookup is
    // given.
    return BuildOnLookup(ctbl_, [] { ctbl_ = NewInterfaceClass("_PaneChild", kHidden); });
}

void MouseEvents_::ctblinit_() {
    Lookup_();
}
ClassTable* MouseEvents_::Lookup_() {
    return BuildOnLookup(ctbl_, [] { ctbl_ = NewInterfaceClass("_MouseEvents", kHidden); });
}

void actionSource::ctblinit_() {
    Lookup_();
}
ClassTable* actionSource::Lookup_() {
    // actionSource and actionNotificationReceiver are created kListed, unlike the two
    // underscore-named interfaces above.
    return BuildOnLookup(ctbl_, [] { ctbl_ = NewInterfaceClass("actionSource", kListed); });
}

void actionNotificationReceiver::ctblinit_() {
    Lookup_();
}
ClassTable* actionNotificationReceiver::Lookup_() {
    return BuildOnLookup(ctbl_,
                         [] { ctbl_ = NewInterfaceClass("actionNotificationReceiver", kListed); });
}
