#include "mainwindow/countdown.h"

CountdownTick NextCountdownTick(const CountdownState& now, const CountdownRules& rules) {
    CountdownTick tick;
    tick.after = now;
    tick.after.tickCount = now.tickCount + 1;
    if (tick.after.tickCount >= rules.periodSeconds) {
        tick.periodOver = true;
        tick.after.secondOfMinute = 0;
        tick.after.coverHeight = rules.fullCover;
        return tick;
    }
    if (now.coverHeight > rules.coverStep + CoverFloor)
        tick.after.coverHeight = now.coverHeight - rules.coverStep;
    tick.after.secondOfMinute = now.secondOfMinute + 1;
    // A break long enough hears the part signal at the same moments as a lesson: the test does not know
    // which of the two it counts.
    const double left = rules.periodSeconds - tick.after.tickCount;
    tick.partSignal = left == 60 * (rules.lessonLength - rules.partOne) ||
                      left == 60 * (rules.lessonLength - rules.partOne - rules.partTwo);
    if (tick.after.secondOfMinute == 60) {
        tick.minuteCaptions = true;
        tick.after.secondOfMinute = 0;
    }
    return tick;
}
