/*
 * Translates Qt mouse events into the platform's own and raises the handlers that are set. One
 * flag links the Raise calls: a double click sets it and the next press or release clears it, so
 * the release that ends a double click raises MouseUp but no further Click.
 */
#include "platform/mouse_events.h"

#include <QMouseEvent>

namespace platform {

namespace {
constexpr double kTwipsPerPixel = 15.0;

int ButtonsOf(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? LeftButton : 0) | (buttons & Qt::RightButton ? RightButton : 0) |
           (buttons & Qt::MiddleButton ? MiddleButton : 0);
}

}  // namespace

int ShiftOf(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? ShiftMask : 0) | (m & Qt::ControlModifier ? CtrlMask : 0) |
           (m & Qt::AltModifier ? AltMask : 0);
}

MouseEvent ToMouseEvent(const QMouseEvent& event, QPointF origin, double twipsPerUnit, bool heldButtons) {
    MouseEvent e;
    // A Qt move event names no button of its own, so a caller reporting moves needs the held ones.
    e.button = ButtonsOf(heldButtons ? event.buttons() : Qt::MouseButtons(event.button()));
    e.shift = ShiftOf(event.modifiers());
    const QPointF local = event.position() - origin;
    // Ten pixels from the origin give 10 at 15 twips per unit, and 150 at 1.
    e.x = local.x() * kTwipsPerPixel / twipsPerUnit;
    e.y = local.y() * kTwipsPerPixel / twipsPerUnit;
    return e;
}

void MouseEvents::RaisePress(const MouseEvent& e) {
    afterDoubleClick_ = false;
    if (MouseDown) MouseDown(e);
}

void MouseEvents::RaiseRelease(const MouseEvent& e, bool clicks) {
    if (MouseUp) MouseUp(e);
    // Worked out before the flag is cleared on the next line.
    const bool clicked = clicks && !afterDoubleClick_ && e.button == LeftButton;
    afterDoubleClick_ = false;
    if (clicked && Click) Click();
}

void MouseEvents::RaiseDoubleClick(int button) {
    afterDoubleClick_ = true;
    if (button == LeftButton && DblClick) DblClick();
}

void MouseEvents::RaiseMove(const MouseEvent& e) {
    if (MouseMove) MouseMove(e);
}

}  // namespace platform
