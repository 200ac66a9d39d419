#pragma once

#include <cstdint>

// The rules of the appearance window that need no window.
namespace appearance {

// The palette's size in pixels, as its box shows it: 2925 x 2070 twips.
inline constexpr int PaletteWidth = 195;
inline constexpr int PaletteHeight = 138;
// The spectrum's hue columns; the grey-scale columns follow them.
inline constexpr int SpectrumHueColumns = 174;
// The ordinary-colours picture, larger than the box that shows it.
inline constexpr int HoneycombWidth = 228;
inline constexpr int HoneycombHeight = 164;

// Whether a pointer position picks a colour: strictly inside the palette, so the first pixel row and
// column (and everything beyond the last) pick nothing.
bool PicksColour(double x, double y, int scaleWidth, int scaleHeight);

// The opacity scroll bar's value for a stored opacity: 1..255 as it is; anything else is what the main
// window shows for it, opaque (its load turns 0 into 255 and refuses to apply a value outside 0..255).
int OpacityInRange(std::int16_t stored);

// The background button's picture: 0 while the background is hidden (1), 1 (shown) for every other value.
int BackgroundButtonPicture(std::int16_t backgroundHidden);

}  // namespace appearance
