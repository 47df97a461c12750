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

// Application's entries and slots, and handlers of two of its events.
inline ClassTable* TestAppClass() {
    static ClassTable* cls = nullptr;
    return BuildOnLookup(cls, [] {
        ClassTable* c =
            BeginSubclass(cls, Application::Lookup_(), "TestApp", Application::kInstanceSize,
                          Application::kSlotCount, Application::kCounts);
        WriteEventHandler(c, Application::kOpenEvent, &TestAppOpen);
        WriteEventHandler(c, Application::kUnhandledExceptionEvent, &TestAppUnhandled);
    });
}
