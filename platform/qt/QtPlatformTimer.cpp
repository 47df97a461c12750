#include <QCoreApplication>
#include <QTimer>
#include <algorithm>

#include "platform/framework/PlatformServices.h"

namespace {

// The Qt timer behind a framework Timer: a QTimer of type Qt::PreciseTimer.
class QtPlatformTimer final : public PlatformTimer {
  public:
    explicit QtPlatformTimer(std::function<void()> onTick);
    ~QtPlatformTimer() override;
    QtPlatformTimer(const QtPlatformTimer&) = delete;
    QtPlatformTimer& operator=(const QtPlatformTimer&) = delete;

    void start(int32_t periodMs, bool repeating) override;
    void stop() override;
    bool isActive() const override;
    int32_t interval() const override;
    bool isSingleShot() const override;
    bool isPrecise() const override;

  private:
    QTimer* timer_;
};

QtPlatformTimer::QtPlatformTimer(std::function<void()> onTick) : timer_(new QTimer()) {
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_, &QTimer::timeout, timer_, std::move(onTick));
}

// The timer may go while its own tick is being handled (the handler dropped the last reference to
// the Timer), so the QTimer is disconnected at once and deleted once control is back in the loop.
QtPlatformTimer::~QtPlatformTimer() {
    timer_->stop();
    QObject::disconnect(timer_, nullptr, nullptr, nullptr);
    if (QCoreApplication::instance()) {
        timer_->deleteLater();
    } else {
        delete timer_;
    }
}

void QtPlatformTimer::start(int32_t periodMs, bool repeating) {
    timer_->setSingleShot(!repeating);
    timer_->start(std::max<int32_t>(periodMs, 1));
}

void QtPlatformTimer::stop() {
    timer_->stop();
}

bool QtPlatformTimer::isActive() const {
    return timer_->isActive();
}

int32_t QtPlatformTimer::interval() const {
    return timer_->interval();
}

bool QtPlatformTimer::isSingleShot() const {
    return timer_->isSingleShot();
}

bool QtPlatformTimer::isPrecise() const {
    return timer_->timerType() == Qt::PreciseTimer;
}

}  // namespace

std::unique_ptr<PlatformTimer> NewPlatformTimer(std::function<void()> onTick) {
    return std::make_unique<QtPlatformTimer>(std::move(onTick));
}
