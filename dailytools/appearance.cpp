/*
 * Stateless rules on plain numbers: a hit test for the palette, and two mappings that turn any
 * stored value into a usable one.
 */
#include "dailytools/appearance.h"

namespace appearance {

bool PicksColour(double x, double y, int scaleWidth, int scaleHeight) {
    return x > 0 && x < scaleWidth && y > 0 && y < scaleHeight;
}

int OpacityInRange(std::int16_t stored) {
    return stored >= 1 && stored <= 255 ? stored : 255;
}

int BackgroundButtonPicture(std::int16_t backgroundHidden) {
    return backgroundHidden == 1 ? 0 : 1;
}

}  // namespace appearance
