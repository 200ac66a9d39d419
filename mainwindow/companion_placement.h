#pragma once

// Where the companion windows stand beside the main window, in twips: the notes and help windows to its
// left, the appearance window to its right.
inline constexpr double CompanionGapLeft = 70;
inline constexpr double CompanionGapRight = 75;
// The help window stands this much higher than the main window.
inline constexpr double HelpWindowRaise = 21;
// Before the help window opens, the main window moves this far right of its open place.
inline constexpr double HelpMainWindowShift = 2100;

enum class Companion { Notes, Appearance, Help };

// Which companion windows a drag re-places; they are always placed notes, appearance, help.
struct CompanionSet {
    bool notes = false;
    bool appearance = false;
    bool help = false;
};

struct CompanionPlace {
    double left = 0;
    double top = 0;
};

// The place of a companion window of the given width beside a main window at mainLeft, mainTop.
CompanionPlace PlaceBeside(Companion which, double mainLeft, double mainTop, double mainWidth,
                           double windowWidth);
