#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <functional>

namespace platform {

// A timer control: while enabled with an interval above 0 it runs OnTimer every interval.
// Tests call Fire() in place of waiting.
class Timer {
public:
    explicit Timer(const QString& name);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    QString Name() const { return timer_.objectName(); }
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Running() const { return timer_.isActive(); }
    // One tick, as the interval's end gives it.
    void Fire();

    // Ticks that change nothing seen or heard need not wake the program: they wait and run, each in its
    // turn, just before the next tick that does, or before any other event reaches the program, whichever
    // comes first. The function answers how many of the ticks after the last one run (at most `most`) are
    // such ticks; it is asked again after every other event, as that may have changed the answer.
    void SetQuietTicks(std::function<int(int most)> quietTicksAhead);
    // Ticks that wait, run before the next one that wakes the program.
    int WaitingTicks() const { return waiting_; }

    std::function<void()> OnTimer;

private:
    using Clock = std::chrono::steady_clock;
    class CatchUp : public QObject {
    public:
        explicit CatchUp(Timer& timer) : timer_(timer) {}

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        Timer& timer_;
    };

    std::chrono::milliseconds Beat() const { return std::chrono::milliseconds(interval_); }
    void Restart();
    void Timeout();
    // One tick on the timer's beat: the next one falls an interval later.
    void RunTick();
    void RunDueTicks();
    void PlanWaitingTicks();
    void AskAgain();
    void ArmFor(int ticksAhead);

    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = true;
    std::function<int(int)> quietTicks_;
    Clock::time_point due_;  // when the next tick not run yet falls due
    int waiting_ = 0;        // quiet ticks that fell or fall due before the one the timer is set for
    int generation_ = 0;     // changes when the timer is started again or stopped
    bool running_ = false;   // inside a tick run by this timer
    bool askAgain_ = false;  // a question is on its way to the event loop
    CatchUp catchUp_{*this};
};

}  // namespace platform
