#include "platform/qt/TimerPane.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

TimerPane::TimerPane(std::function<void()> onTick) : timer_(new QTimer()) {
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_, &QTimer::timeout, timer_, std::move(onTick));
}

// The pane may go while its own tick is being handled (the handler dropped the last reference to
// the Timer), so the QTimer is disconnected at once and deleted once control is back in the loop.
TimerPane::~TimerPane() {
    timer_->stop();
    QObject::disconnect(timer_, nullptr, nullptr, nullptr);
    if (QCoreApplication::instance()) {
        timer_->deleteLater();
    } else {
        delete timer_;
    }
}

void TimerPane::start(int32_t periodMs, bool repeating) {
    timer_->setSingleShot(!repeating);
    timer_->start(std::max<int32_t>(periodMs, 1));
}

void TimerPane::stop() {
    timer_->stop();
}

bool TimerPane::isActive() const {
    return timer_->isActive();
}

int32_t TimerPane::interval() const {
    return timer_->interval();
}

bool TimerPane::isSingleShot() const {
    return timer_->isSingleShot();
}

bool TimerPane::isPrecise() const {
    return timer_->timerType() == Qt::PreciseTimer;
}
