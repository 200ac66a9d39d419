#pragma once

#include <QColor>
#include <cstdint>

namespace platform {

// A colour value of the toolkit: 0x00BBGGRR for a plain colour, or 0x800000NN for system colour NN.
using Colour = std::uint32_t;

constexpr Colour RGB(int r, int g, int b) {
    return Colour(r & 0xFF) | (Colour(g & 0xFF) << 8) | (Colour(b & 0xFF) << 16);
}

// The system colours that the windows use by number.
namespace SystemColour {
constexpr Colour ScrollBars = 0x80000000;
constexpr Colour Desktop = 0x80000001;
constexpr Colour ActiveTitleBar = 0x80000002;
constexpr Colour InactiveTitleBar = 0x80000003;
constexpr Colour MenuBar = 0x80000004;
constexpr Colour WindowBackground = 0x80000005;
constexpr Colour WindowFrame = 0x80000006;
constexpr Colour MenuText = 0x80000007;
constexpr Colour WindowText = 0x80000008;
constexpr Colour TitleBarText = 0x80000009;
constexpr Colour ButtonFace = 0x8000000F;
constexpr Colour ButtonShadow = 0x80000010;
constexpr Colour GrayText = 0x80000011;
constexpr Colour ButtonText = 0x80000012;
constexpr Colour ButtonHighlight = 0x80000014;
constexpr Colour ThreeDDarkShadow = 0x80000015;
constexpr Colour ThreeDLight = 0x80000016;
constexpr Colour InfoText = 0x80000017;
constexpr Colour InfoBackground = 0x80000018;
}  // namespace SystemColour

// Resolves a colour value, system colours through the classic desktop scheme.
QColor ToQColor(Colour value);
// The colour value of a plain colour.
Colour FromQColor(const QColor& colour);

}  // namespace platform
