#include "platform/control.h"

#include <QMouseEvent>

namespace platform {

namespace {

QString FamilyFor(const QString& name) {
    const QString lower = name.toLower();
    if (lower.contains("times") || (lower.contains("serif") && !lower.contains("sans")))
        return "Liberation Serif";
    if (lower.contains("courier") || lower.contains("mono")) return "Liberation Mono";
    return "Liberation Sans";
}
}  // namespace

const QFont& DefaultQFont() {
    // The face of every window, and of every control that sets none of its own: made once.
    static const QFont face = ToQFont(FontSpec{});
    return face;
}

QFont ToQFont(const FontSpec& spec) {
    QFont font(FamilyFor(spec.name));
    font.setPixelSize(std::max(1, int(std::lround(spec.size * 96.0 / 72.0))));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    font.setStrikeOut(spec.strikethrough);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

ChildCoordinates ChildCoordinatesOf(const QWidget* container) {
    const auto* control = dynamic_cast<const Control*>(container);
    if (!control) return {};
    return {control->ChildTwipsPerUnit(), control->ClientOrigin()};
}

double TwipsPerUnitOf(const QWidget* container) {
    return ChildCoordinatesOf(container).twipsPerUnit;
}

QPoint ClientOriginOf(const QWidget* container) {
    return ChildCoordinatesOf(container).clientOrigin;
}

Control::Control(const QString& name) {
    setObjectName(name);
    setMouseTracking(true);
    // The default face comes from the application and the window: only a face set by SetFont is the
    // control's own.
    setFocusPolicy(Qt::NoFocus);
}

Control::~Control() {
    // Controls placed inside this one are owned by their window, not by Qt: let them go before Qt
    // would delete them.
    for (QObject* child : children()) {
        if (auto* control = dynamic_cast<Control*>(child)) control->setParent(nullptr);
    }
}

void Control::Place(QWidget* container, double left, double top, double width, double height) {
    const bool hidden = isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide);
    setParent(container);
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ApplyGeometry();
    // Inside a container not shown yet the control is shown with it, and polished only then: a window
    // loaded hidden prepares none of its controls for the screen until it is first shown.
    if (!hidden && container->isVisible()) show();
}

void Control::Move(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    ApplyGeometry();
}

QRect Control::PlaceAt(double left, double top, double width, double height) const {
    const auto [scale, origin] = ChildCoordinatesOf(parentWidget());
    const int x = TwipsToPixels(left * scale);
    const int y = TwipsToPixels(top * scale);
    const int right = TwipsToPixels((left + std::max(0.0, width)) * scale);
    const int bottom = TwipsToPixels((top + std::max(0.0, height)) * scale);
    return {origin.x() + x, origin.y() + y, std::max(0, right - x), std::max(0, bottom - y)};
}

void Control::ApplyGeometry() {
    const QRect place = PlaceAt(left_, top_, width_, height_);
    // A countdown moves its controls by a fraction of a pixel every second: a control already at its
    // place is left alone (once placed: a widget never placed would size itself to its contents on show).
    if (place == geometry() && testAttribute(Qt::WA_Moved) && testAttribute(Qt::WA_Resized)) return;
    setGeometry(place);
}

void Control::SetVisible(bool visible) {
    if (visible) {
        show();
    } else {
        hide();
    }
}

void Control::SetEnabled(bool enabled) {
    enabled_ = enabled;
    setEnabled(enabled);
    UpdateTransparency();
}

void Control::SetAlwaysTransparent(bool transparent) {
    alwaysTransparent_ = transparent;
    UpdateTransparency();
}

void Control::UpdateTransparency() {
    // A disabled control lets the pointer through to the control beneath it, as shapes and lines always do.
    setAttribute(Qt::WA_TransparentForMouseEvents, alwaysTransparent_ || !enabled_);
}

void Control::SetToolTipText(const QString& text) {
    setToolTip(text);
    setAccessibleDescription(text);
}

void Control::SetMousePointer(int pointer) {
    pointer_ = pointer;
    switch (pointer) {
        case Pointer::Default:
            unsetCursor();
            break;
        case Pointer::Arrow:
            setCursor(Qt::ArrowCursor);
            break;
        case Pointer::Cross:
            setCursor(Qt::CrossCursor);
            break;
        case Pointer::IBeam:
            setCursor(Qt::IBeamCursor);
            break;
        case 5:
        case 15:
            setCursor(Qt::SizeAllCursor);
            break;
        case 6:
            setCursor(Qt::SizeBDiagCursor);
            break;
        case Pointer::SizeNS:
            setCursor(Qt::SizeVerCursor);
            break;
        case 8:
            setCursor(Qt::SizeFDiagCursor);
            break;
        case Pointer::SizeWE:
            setCursor(Qt::SizeHorCursor);
            break;
        case 10:
            setCursor(Qt::UpArrowCursor);
            break;
        case Pointer::Hourglass:
            setCursor(Qt::WaitCursor);
            break;
        case 12:
            setCursor(Qt::ForbiddenCursor);
            break;
        case 13:
            setCursor(Qt::BusyCursor);
            break;
        case Pointer::Custom:
            setCursor(icon_);
            break;
        default:
            unsetCursor();
            break;
    }
}

void Control::SetMouseIcon(const QCursor& cursor) {
    icon_ = cursor;
    if (pointer_ == Pointer::Custom) setCursor(icon_);
}

void Control::ZOrder(int position) {
    if (position == 0) {
        raise();
    } else {
        lower();
    }
}

void Control::SetFont(const FontSpec& font) {
    // The face the control has already changes nothing it shows: a window restyling all its cells at
    // every refresh sets mostly the same faces again.
    if (font == font_ && testAttribute(Qt::WA_SetFont)) return;
    font_ = font;
    // Most controls set the classic face itself, made once.
    setFont(font_ == FontSpec{} ? DefaultQFont() : ToQFont(font_));
    AppearanceChanged();
}

void Control::SetFontBold(bool bold) {
    FontSpec f = font_;
    f.bold = bold;
    SetFont(f);
}

void Control::SetFontItalic(bool italic) {
    FontSpec f = font_;
    f.italic = italic;
    SetFont(f);
}

void Control::SetFontUnderline(bool underline) {
    FontSpec f = font_;
    f.underline = underline;
    SetFont(f);
}

void Control::SetFontSize(double size) {
    FontSpec f = font_;
    f.size = size;
    SetFont(f);
}

void Control::SetFontName(const QString& name) {
    FontSpec f = font_;
    f.name = name;
    SetFont(f);
}

void Control::SetBackColor(Colour colour) {
    backColor_ = colour;
    AppearanceChanged();
}

void Control::SetForeColor(Colour colour) {
    foreColor_ = colour;
    AppearanceChanged();
}

double Control::EventTwipsPerUnit() const {
    return TwipsPerUnitOf(parentWidget());
}

MouseEvent Control::MakeEvent(const QMouseEvent& event, bool heldButtons) const {
    return ToMouseEvent(event, QPointF(ClientOriginOf(this)), EventTwipsPerUnit(), heldButtons);
}

void Control::mousePressEvent(QMouseEvent* event) {
    event->accept();
    RaisePress(MakeEvent(*event, false));
}

void Control::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    RaiseRelease(MakeEvent(*event, false), ClickOnRelease() && rect().contains(event->position().toPoint()));
}

void Control::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    RaiseDoubleClick(MakeEvent(*event, false).button);
}

void Control::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    RaiseMove(MakeEvent(*event, true));
}

void Control::ForwardMouseEventsOf(QWidget* inner) {
    inner->installEventFilter(this);
    inner->setMouseTracking(true);
}

bool Control::eventFilter(QObject* watched, QEvent* event) {
    auto* inner = qobject_cast<QWidget*>(watched);
    if (!inner || !isEnabled()) return QWidget::eventFilter(watched, event);
    const auto type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
        type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove) {
        // The inner widget keeps its own handling (typing, choosing); the control's handlers hear it too.
        auto* me = static_cast<QMouseEvent*>(event);
        const QPointF pos = inner->mapTo(this, me->position().toPoint());
        const QMouseEvent mapped(me->type(), pos, me->globalPosition(), me->button(), me->buttons(),
                                 me->modifiers());
        const MouseEvent e = MakeEvent(mapped, type == QEvent::MouseMove);
        if (type == QEvent::MouseButtonPress) {
            RaisePress(e);
        } else if (type == QEvent::MouseButtonRelease) {
            RaiseRelease(e, ClickOnRelease());
        } else if (type == QEvent::MouseButtonDblClick) {
            RaiseDoubleClick(e.button);
        } else {
            RaiseMove(e);
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace platform
