#include "platform/timer.h"

#include <QCoreApplication>
#include <algorithm>

namespace platform {

namespace {
// At most a minute of ticks waits: a timer whose ticks are all quiet still wakes once a minute, and the
// ticks run before an event stay few.
constexpr int MostWaitingTicks = 60;
}  // namespace

Timer::Timer(const QString& name) {
    timer_.setObjectName(name);
    // The one-second timers count real seconds: a coarse timer drifts by several percent.
    timer_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Timeout(); });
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

void Timer::SetQuietTicks(std::function<int(int most)> quietTicksAhead) {
    quietTicks_ = std::move(quietTicksAhead);
    // Watching from now on, not only while ticks wait: a filter installed or removed while the application
    // hands an event to its filters could make it pass over one of them. Installed again, it is still one.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(&catchUp_);
    Restart();
}

void Timer::Restart() {
    ++generation_;
    waiting_ = 0;
    if (enabled_ && interval_ > 0) {
        timer_.start(interval_);
        due_ = Clock::now() + Beat();
    } else {
        timer_.stop();
    }
}

void Timer::Fire() {
    if (OnTimer) OnTimer();
}

void Timer::RunTick() {
    due_ += Beat();
    running_ = true;
    Fire();
    running_ = false;
}

void Timer::Timeout() {
    if (!quietTicks_) {
        Fire();
        return;
    }
    const int generation = generation_;
    // The waiting ticks first, then the one the timer was set for; a tick may stop or restart the timer.
    for (; waiting_ >= 0; --waiting_) {
        RunTick();
        if (generation != generation_) return;
    }
    waiting_ = 0;
    // A machine that slept past a whole interval starts the beat again from now, as a plain timer does.
    const auto now = Clock::now();
    if (due_ <= now) due_ = now + Beat();
    PlanWaitingTicks();
}

void Timer::PlanWaitingTicks() {
    waiting_ = std::clamp(quietTicks_(MostWaitingTicks), 0, MostWaitingTicks);
    ArmFor(waiting_);
}

void Timer::ArmFor(int ticksAhead) {
    const auto at = due_ + ticksAhead * Beat();
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(at - Clock::now());
    timer_.start(int(std::max<std::chrono::milliseconds::rep>(0, wait.count())));
}

void Timer::RunDueTicks() {
    const int generation = generation_;
    const auto now = Clock::now();
    while (waiting_ > 0 && due_ <= now) {
        --waiting_;
        RunTick();
        if (generation != generation_) return;
    }
    if (waiting_ == 0) return;
    // What the event does may make a waiting tick one that is seen or heard.
    if (!askAgain_) {
        askAgain_ = true;
        QMetaObject::invokeMethod(
            &catchUp_, [this] { AskAgain(); }, Qt::QueuedConnection);
    }
}

void Timer::AskAgain() {
    askAgain_ = false;
    if (waiting_ == 0) return;
    const int quiet = std::clamp(quietTicks_(waiting_), 0, waiting_);
    if (quiet == waiting_) return;
    waiting_ = quiet;
    ArmFor(waiting_);
}

bool Timer::CatchUp::eventFilter(QObject* watched, QEvent*) {
    // The timer's own tick runs its waiting ticks itself; the questions timers send themselves are no
    // events of the program.
    if (timer_.waiting_ == 0 || timer_.running_ || watched == &timer_.timer_ ||
        dynamic_cast<CatchUp*>(watched)) {
        return false;
    }
    timer_.RunDueTicks();
    return false;
}

}  // namespace platform
