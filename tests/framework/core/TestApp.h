#pragma once

#include "platform/framework/core/Application.h"
#include "platform/runtime/Runtime.h"

// An application class of the tests' own: Open counts and may set AutoQuit; UnhandledException
// counts and answers as told.
struct TestAppState {
    int opens = 0;
    bool autoQuitOnOpen = false;
    int offered = 0;
    bool takeException = false;
};

inline TestAppState& AppState() {
    static TestAppState state;
    return state;
}

inline void TestAppOpen(Object* app) {
    ++AppState().opens;
    if (AppState().autoQuitOnOpen)
        Application::AutoQuit::Set(app, 0, true);
}

inline bool TestAppUnhandled(Object*, Object*) {
    ++AppState().offered;
    return AppState().takeException;
}

inline ClassTable* TestAppClass() {
    static ClassTable* cls = [] {
        ClassTable* parent = Application::Lookup_();
        ClassTable* c = RuntimeNewClass(parent, parent->memberCount, 0, parent->eventCount, 0,
                                        parent->propertyCount, 0);
        WriteClassHeader(c, "TestApp", 0, Application::kInstanceSize);
        c->vtable = RuntimeNewVtable(parent->slotCount);
        c->slotCount = parent->slotCount;
        for (int32_t i = 0; i < parent->slotCount; ++i)
            c->vtable[i] = parent->vtable[i];
        WriteEventHandler(c, Application::kOpenEvent, &TestAppOpen);
        WriteEventHandler(c, Application::kUnhandledExceptionEvent, &TestAppUnhandled);
        return c;
    }();
    return cls;
}
