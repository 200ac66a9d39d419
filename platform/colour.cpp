#include "platform/colour.h"

#include <array>

namespace platform {

namespace {
// The classic desktop scheme, indexed by system colour number.
constexpr std::array<Colour, 25> kSystemColours = {
    RGB(212, 208, 200),  // scroll bars
    RGB(58, 110, 165),   // desktop
    RGB(10, 36, 106),    // active title bar
    RGB(128, 128, 128),  // inactive title bar
    RGB(212, 208, 200),  // menu bar
    RGB(255, 255, 255),  // window background
    RGB(0, 0, 0),        // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(255, 255, 255),  // title bar text
    RGB(212, 208, 200),  // active border
    RGB(212, 208, 200),  // inactive border
    RGB(128, 128, 128),  // application workspace
    RGB(10, 36, 106),    // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(212, 208, 200),  // button face
    RGB(128, 128, 128),  // button shadow
    RGB(128, 128, 128),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(212, 208, 200),  // inactive title bar text
    RGB(255, 255, 255),  // button highlight
    RGB(64, 64, 64),     // 3-D dark shadow
    RGB(212, 208, 200),  // 3-D light
    RGB(0, 0, 0),        // tooltip text
    RGB(255, 255, 225),  // tooltip background
};

QColor Plain(Colour v) {
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}
}  // namespace

QColor ToQColor(Colour value) {
    if (value & 0x80000000u) {
        const Colour index = value & 0xFFu;
        return Plain(index < kSystemColours.size() ? kSystemColours[index] : RGB(0, 0, 0));
    }
    return Plain(value);
}

Colour FromQColor(const QColor& colour) {
    return RGB(colour.red(), colour.green(), colour.blue());
}

}  // namespace platform
