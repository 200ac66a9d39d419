#pragma once

#include <cstdint>

// The nearest integer; a value exactly halfway between two integers goes to the even one.
std::int32_t RoundHalfEven(double value);

// The main window's two horizontal places and its top, in twips, for a screen of W x H twips and a window
// of w x h. The constants are a reference screen of 12000 x 9000: on it the docked window shows a strip
// 375 twips wide, and the open window and the vertical place are centred; other screens scale both.
struct MainWindowPlacement {
    std::int32_t DockedLeft = 0;
    std::int32_t OpenLeft = 0;
    double Top = 0;
};
MainWindowPlacement ComputePlacement(double screenWidth, double screenHeight, double width, double height);
