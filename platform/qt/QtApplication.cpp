/*
 * Implements QtBackend's application and event-loop functions on QCoreApplication's static calls,
 * creating the QApplication on first need and leaving quitting to the framework.
 */
#include "platform/framework/PlatformServices.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace QtBackend {

void EnsureApplication() {
    // An application object made elsewhere, even a non-GUI QCoreApplication, is kept and only
    // configured.
    if (!QCoreApplication::instance()) {
        // QApplication keeps references to argc and argv for its whole life.
        static int argc = 1;
        static char name[] = "quorvant";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);  // lives until the process ends
    }
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        gui->setQuitOnLastWindowClosed(false);
    }
    // With the quit lock off, the release of the last QEventLoopLocker no longer quits the
    // application.
    QCoreApplication::instance()->setQuitLockEnabled(false);
}

bool HasApplication() {
    return QCoreApplication::instance() != nullptr;
}

int RunEventLoop() {
    EnsureApplication();
    return QCoreApplication::exec();
}

void QuitEventLoop() {
    QCoreApplication::exit(0);
}

// A zero-delay single shot runs fn on the application's thread at the loop's next pass.
void PostToEventLoop(std::function<void()> fn) {
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(fn));
}

void ProcessEvents(int32_t milliseconds, bool wait) {
    // Before any application exists there is nothing to process.
    if (!QCoreApplication::instance())
        return;
    QEventLoop::ProcessEventsFlags flags = QEventLoop::AllEvents;
    if (wait)
        flags |= QEventLoop::WaitForMoreEvents;
    // Zero or a negative value lifts the time limit.
    if (milliseconds > 0) {
        QCoreApplication::processEvents(flags, milliseconds);
    } else {
        QCoreApplication::processEvents(flags);
    }
}

}  // namespace QtBackend
