/*
 * Keeps a window's place and size in twips and carries them to the Qt widget in pixels. Move and
 * Resize store the twips first and then set the pixels, while event takes back a place the window
 * system has changed. Close, activation and hiding are passed to handlers set from outside, and
 * mouse events go through ToMouseEvent to the Raise methods.
 */
#include "platform/form.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

Form::Form(const QString& name) : QWidget(nullptr) {
    setObjectName(name);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFont(DefaultQFont());
}

void Form::SetCaption(const QString& caption) {
    setWindowTitle(caption);
    setAccessibleName(caption);
}

double Form::Left() const {
    return left_;
}
double Form::Top() const {
    return top_;
}

// The twips are stored before the widget moves, so that the Move event finds them matching and
// leaves them unrounded.
void Form::Move(double left, double top) {
    left_ = left;
    top_ = top;
    move(TwipsToPixels(left), TwipsToPixels(top));
}

void Form::Resize(double width, double height) {
    width_ = width;
    height_ = height;
    // A size that rounds to nothing still gives one pixel: 7 twips is 0 pixels and becomes 1.
    const QSize size(std::max(1, TwipsToPixels(width)), std::max(1, TwipsToPixels(height)));
    if (borderStyle_ == FormBorder::Sizable || borderStyle_ == FormBorder::SizableToolWindow) {
        resize(size);
    } else {
        setFixedSize(size);
    }
}

void Form::SetBackColor(Colour colour) {
    backColor_ = colour;
    update();
}

void Form::SetWindowStyle(int borderStyle, bool showInTaskbar) {
    borderStyle_ = borderStyle;
    Qt::WindowFlags flags = showInTaskbar ? Qt::Window : Qt::Tool;
    switch (borderStyle) {
        case FormBorder::None:
            flags |= Qt::FramelessWindowHint;
            break;
        case FormBorder::FixedToolWindow:
        case FormBorder::SizableToolWindow:
            // Assigned, not added: a tool window drops the base flag chosen above, so
            // showInTaskbar has no effect on it.
            flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
            break;
        case FormBorder::FixedSingle:
        case FormBorder::FixedDialog:
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
            break;
        default:
            break;
    }
    // Qt hides a window whose flags change, so a visible form must be shown again afterwards. The
    // size is then set anew, since the border style decides whether it is fixed.
    setWindowFlags(flags);
    Resize(width_, height_);
}

void Form::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ToQColor(backColor_));
}

void Form::closeEvent(QCloseEvent* event) {
    // Closing a window unloads it; the program decides when the object goes.
    event->ignore();
    if (CloseRequested) CloseRequested();
}

bool Form::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && Activated) Activated();
    if (event->type() == QEvent::Hide && Hidden) Hidden();
    // A move by the window system (a drag) becomes the window's place; our own moves keep their twips.
    if (event->type() == QEvent::Move) {
        // A left of 100 twips stands at pixel 7: an event at 7 keeps the 100, while a drag to 8
        // makes it 120.
        if (x() != TwipsToPixels(left_)) left_ = x() * kTwipsPerPixel;
        if (y() != TwipsToPixels(top_)) top_ = y() * kTwipsPerPixel;
    }
    return QWidget::event(event);
}

void Form::mousePressEvent(QMouseEvent* event) {
    RaisePress(ToMouseEvent(*event, {}, 1.0, false));
}

void Form::mouseReleaseEvent(QMouseEvent* event) {
    RaiseRelease(ToMouseEvent(*event, {}, 1.0, false), true);
}

void Form::mouseDoubleClickEvent(QMouseEvent* event) {
    RaiseDoubleClick(ToMouseEvent(*event, {}, 1.0, false).button);
}

void Form::mouseMoveEvent(QMouseEvent* event) {
    RaiseMove(ToMouseEvent(*event, {}, 1.0, true));
}

}  // namespace platform
