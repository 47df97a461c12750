#pragma once

#include <cstdint>
#include <exception>

#include "platform/runtime/ClassTable.h"
#include "platform/runtime/Ref.h"

class Object;

// The run time of a process: initialisation, the framework's start-up, the event loop, the
// handling of an exception that reaches the top, and the exit status.

// Readies the runtime for a run: installs RuntimeUnhandledException as the runtime's exception
// reporter and clears the state of a previous run (the exit status among it).
void RuntimeInit();

// Ends a run: drops the registered application object and returns the exit status, 0 after a
// normal run and 1 when an exception reached the top (UnhandledException_ or
// UnhandledForeignException was called).
int32_t RuntimeExit();

// `_RuntimeSetExceptionHelper`: keeps the address of the exception helper (a function of the
// shape of CallFunctionWithExceptionHandling_) for the run; nil clears it.
void RuntimeSetExceptionHelper_(Function helper);
// The helper last kept, or nil.
Function FrameworkExceptionHelper();

// `_RunFrameworkInitialization`: creates the QApplication when none exists, then calls the
// start-up routine (a function without arguments) back once, before returning. An exception
// raised by the start-up routine comes back out of this call. A nil routine raises
// NilObjectException.
void RunFrameworkInitialization_(Function startup);

// `_RuntimeRun`: runs the Qt event loop on the main thread; returns when the application quits.
// Returns at once when a quit was asked for before the loop started.
void RuntimeRun_();

// Ends the event loop (or, before it runs, makes RuntimeRun_ return at once).
void FrameworkQuit();

// `_UnhandledException`: an exception reached the top of the run. Hands it to the run's exception
// reporter (RuntimeUnhandledException, which RuntimeInit installs) and marks the run as failed, so
// RuntimeExit returns non-zero.
void UnhandledException_(Object* exception);

// The same for an exception that is no runtime object (a standard exception out of Qt or the C++
// library, std::bad_alloc among them, or one of unknown type): reports it in one line through
// RuntimeReportForeignException and marks the run as failed. A nil pointer only marks the run.
void UnhandledForeignException(std::exception_ptr escaped);

// Writes one line on standard error naming the exception's class and, if it has one, its message.
// It is the runtime's exception reporter while a run lasts. Never raises.
void RuntimeUnhandledException(Object* exception);

// `_RuntimeInitExternalClasses`: makes sure every framework class table exists (this framework
// has no classes outside its own library).
void RuntimeInitExternalClasses_();

// Allocates the plug-in entry-point table with `count` entries, all nil; a negative count raises
// a RuntimeException. The table lives until the next call or RuntimeInit.
void RuntimeAllocatePluginEntrypointsTable(int32_t count);
int32_t RuntimePluginEntrypointCount();

// `_RuntimeRegisterAppObject`: the object becomes the application. The framework keeps a
// reference to it until RuntimeExit, then raises its Open event once through the object's
// virtual slot 12 (Application._CallOpen), guarded. When a QCoreApplication exists the Open is
// queued on the event loop, so it comes once the start-up routine has returned and the loop runs;
// without one it is raised at once. Registering the same object again does nothing; another
// object while one is registered raises a RuntimeException; nil raises NilObjectException; an
// object that is no Application raises IllegalCastException.
void RuntimeRegisterAppObject_(Object* app);

// The registered application object (nil before RuntimeRegisterAppObject_); no reference added.
Object* FrameworkApplicationObject();

// Called by the window close path after a window has closed and left WindowSupport_::Windows:
// when the application's AutoQuit is set and no window is left, the event loop ends.
void FrameworkWindowClosed();

// The exception helper that the system installs with RuntimeSetExceptionHelper_
// (`_CallFunctionWithExceptionHandling`): calls function(argument) and returns nil when it
// returns normally, or the RuntimeException it raised, with a reference for the caller. A nil
// function gives a NilObjectException object. Any other C++ exception is raised again.
Ref<Object> CallFunctionWithExceptionHandling_(void* function, void* argument);
