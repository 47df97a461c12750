#pragma once

#include <cstdint>
#include <functional>

class QTimer;

// The Qt timer behind a framework Timer: a precise QTimer (Qt::PreciseTimer), whose repeating
// ticks are scheduled from the previous deadline, not from when the last tick was handled, so
// they do not drift. Lives on the main thread; owned by the Timer object's native part.
class TimerPane {
  public:
    // onTick runs on the event loop at every expiry.
    explicit TimerPane(std::function<void()> onTick);
    ~TimerPane();
    TimerPane(const TimerPane&) = delete;
    TimerPane& operator=(const TimerPane&) = delete;

    // Starts (or restarts) the countdown: repeating when `repeating`, else one expiry. A period
    // below 1 ms is taken as 1 ms.
    void start(int32_t periodMs, bool repeating);
    void stop();
    bool isActive() const;
    int32_t interval() const;
    bool isSingleShot() const;
    // True when the Qt timer is of the precise kind.
    bool isPrecise() const;

  private:
    QTimer* timer_;
};
