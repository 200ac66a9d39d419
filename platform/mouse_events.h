#pragma once

#include <QPointF>
#include <Qt>
#include <functional>

class QMouseEvent;

namespace platform {

// Mouse buttons and shift keys as the event handlers receive them.
enum MouseButton { LeftButton = 1, RightButton = 2, MiddleButton = 4 };
enum ShiftKeys { ShiftMask = 1, CtrlMask = 2, AltMask = 4 };

// A mouse event: button (MouseDown/MouseUp: the button; MouseMove: the buttons held), shift keys and the
// position in the control's scale units (twips unless a container says otherwise) from its corner.
struct MouseEvent {
    int button = 0;
    int shift = 0;
    double x = 0;
    double y = 0;
};
using MouseHandler = std::function<void(const MouseEvent&)>;
using Handler = std::function<void()>;

// The shift keys held, as the mask the handlers receive (ShiftMask | CtrlMask | AltMask).
int ShiftOf(Qt::KeyboardModifiers modifiers);

// The event at a point `origin` pixels from the widget's corner, in units of `twipsPerUnit` twips.
MouseEvent ToMouseEvent(const QMouseEvent& event, QPointF origin, double twipsPerUnit, bool heldButtons);

// The pointer events of a control or a window, raised in the order the toolkit gives them: a press gives
// MouseDown; a release gives MouseUp, then Click for the left button; a double click gives DblClick in
// place of the second press, and the release after it no second Click.
class MouseEvents {
public:
    MouseHandler MouseDown;
    MouseHandler MouseMove;
    MouseHandler MouseUp;
    Handler Click;
    Handler DblClick;

protected:
    void RaisePress(const MouseEvent& e);
    void RaiseRelease(const MouseEvent& e, bool clicks);
    void RaiseDoubleClick(int button);
    void RaiseMove(const MouseEvent& e);

private:
    bool afterDoubleClick_ = false;
};

}  // namespace platform
