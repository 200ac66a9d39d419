#include "platform/timer.h"

namespace platform {

Timer::Timer(const QString& name) {
    timer_.setObjectName(name);
    // The one-second timers count real seconds: a coarse timer drifts by several percent.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Fire(); });
}

void Timer::SetInterval(int milliseconds) {
    interval_ = milliseconds;
    Restart();
}

void Timer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Restart();
}

void Timer::Restart() {
    if (enabled_ && interval_ > 0) {
        timer_.start(interval_);
    } else {
        timer_.stop();
    }
}

void Timer::Fire() {
    if (OnTimer) OnTimer();
}

}  // namespace platform
