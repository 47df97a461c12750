#pragma once

#include <cstdint>

// The road from the process entry to its exit, in the order ProcessMain takes it:
// RuntimeInit, ModuleInitialize, Main_, ModuleFinalize, RuntimeExit.

// Builds every class table: the framework's, then the system's five (App, MainWin,
// MainWin.Timer1, MenuBar1, ShowURLText). Calling it again changes nothing.
void ModuleInitialize();

// Installs the exception helper, lets the framework initialise itself and call Startup_ back,
// then runs the event loop until the application quits. An exception that comes out of any of
// it goes to the framework's unhandled-exception handling, and Main_ returns normally.
void Main_();

// Called back once by the framework: the plug-in table (no entries), the application object
// with the shared menu bar, then the main window.
void Startup_();
void InitPluginEntrypoints_();
// The system declares no file types and no application menu handlers.
void InitFileTypes_();
void ApplicationAddMenuHandlers_();
// Creates and constructs an App, gives it the shared menu bar, registers it with the framework;
// the framework's registration is what keeps it alive from then on.
void NewAppInstance_();
// Makes the main window through its accessor and keeps no reference to it.
void MakeDefaultView_();

// Clears the module globals in order, the framework's six first and the shared menu bar last.
void ModuleFinalize();

// The whole process; returns its exit status, RuntimeExit's.
int32_t ProcessMain();
