#include "mainwindow/main_window_placement.h"

#include <cmath>

std::int32_t RoundHalfEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    double result = fraction < 0.5 ? below : below + 1;
    if (fraction == 0.5 && std::fmod(below, 2.0) == 0) result = below;
    return std::int32_t(result);
}

MainWindowPlacement ComputePlacement(double screenWidth, double screenHeight, double width, double height) {
    // Computed in double and kept in 32 bits, so that screens wider than 16-bit twips still dock at the
    // right edge.
    MainWindowPlacement place;
    place.DockedLeft = RoundHalfEven(screenWidth - screenWidth / 12000 * 375);
    place.OpenLeft = RoundHalfEven(screenWidth / 2 - screenWidth / 12000 * (width / 2));
    place.Top = screenHeight / 2 - screenHeight / 9000 * (height / 2);
    return place;
}
