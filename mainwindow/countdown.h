#pragma once

// Below this height the cover stops shrinking.
inline constexpr double CoverFloor = 15;

// One second of the countdown, worked out apart from the window: the tick applies it, and the main window
// looks ahead with it for the ticks that would change nothing seen or heard.
struct CountdownState {
    int tickCount = 0;
    int secondOfMinute = 0;
    double coverHeight = 0;
};

// What the countdown reads at every tick: its find's period and step, and the lesson's length and the
// minutes of parts I and II as they stand now.
struct CountdownRules {
    double periodSeconds = 0;
    double coverStep = 0;
    double lessonLength = 0;
    double partOne = 0;
    double partTwo = 0;
    double fullCover = 0;
};

struct CountdownTick {
    CountdownState after;
    bool periodOver = false;      // the bell rings and the finder takes over
    bool partSignal = false;      // part I or part II has just ended
    bool minuteCaptions = false;  // the minutes passed and left step
};

CountdownTick NextCountdownTick(const CountdownState& now, const CountdownRules& rules);
