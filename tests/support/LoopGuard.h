#pragma once

#include <QTimer>

#include "platform/framework/core/RunLoop.h"

// A time-out for a test that runs the framework's event loop: if nothing has ended the loop
// after the given time, the guard ends it and remembers that it had to.
class LoopGuard {
  public:
    explicit LoopGuard(int milliseconds = 10000) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            timedOut_ = true;
            FrameworkQuit();
        });
        timer_.start(milliseconds);
    }
    bool timedOut() const { return timedOut_; }

  private:
    QTimer timer_;
    bool timedOut_ = false;
};
