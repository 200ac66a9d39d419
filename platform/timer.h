#pragma once

#include <QTimer>
#include <functional>

namespace platform {

// A timer control: while enabled with an interval above 0 it runs OnTimer every interval.
// Tests call Fire() in place of waiting.
class Timer {
public:
    explicit Timer(const QString& name);

    QString Name() const { return timer_.objectName(); }
    int Interval() const { return interval_; }
    void SetInterval(int milliseconds);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Running() const { return timer_.isActive(); }
    // One tick, as the interval's end gives it.
    void Fire();

    std::function<void()> OnTimer;

private:
    void Restart();
    QTimer timer_;
    int interval_ = 0;
    bool enabled_ = true;
};

}  // namespace platform
