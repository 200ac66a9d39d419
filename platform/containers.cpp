/*
 * Paints two container controls: one shows a picture, a handler's drawing and a sunken border, the
 * other an outline with a caption set into it. The picture box also sets the coordinates of its
 * children: its scale mode and border feed the scale and origin that Control uses to place them
 * and to report mouse events. A border change therefore places the children again.
 */
#include "platform/containers.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/image.h"
#include "platform/paint_in_bands.h"

namespace platform {

// A picture box and a frame fill their whole area with their colour: nothing beneath them is painted
// where they stand, so a small change inside one (a lesson bar's cover moving down a row) repaints only
// the box and what it holds.
PictureBox::PictureBox(const QString& name) : Control(name) {
    // Qt erases nothing beforehand, so paintEvent must fill every pixel.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::SetPicture(const QImage& picture) {
    picture_.Set(picture);
    update();
}

// The function may run long after this call, so whatever it captures must live until then.
void PictureBox::SetPictureLater(std::function<QImage()> draw) {
    picture_.SetLater(std::move(draw));
    update();
}

void PictureBox::SetBorderStyle(int style) {
    borderStyle_ = style;
    UpdateClientArea();
    update();
}

// Children already placed keep their pixels until they are next placed or moved.
void PictureBox::SetScaleMode(int mode) {
    scaleMode_ = mode;
}

double PictureBox::EventTwipsPerUnit() const {
    return ChildTwipsPerUnit();
}

double PictureBox::ChildTwipsPerUnit() const {
    return scaleMode_ == ScaleMode::Pixels ? kTwipsPerPixel : 1.0;
}

QPoint PictureBox::ClientOrigin() const {
    const int inset = borderStyle_ == 1 ? 2 : 0;
    return {inset, inset};
}

// Moving a child to its own stored position still matters: the geometry is worked out from the
// current origin, so a new border shifts it by 2 pixels.
void PictureBox::UpdateClientArea() {
    for (QObject* child : children()) {
        if (auto* control = dynamic_cast<Control*>(child))
            control->Move(control->Left(), control->Top(), control->Width(), control->Height());
    }
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.fillRect(rect(), ToQColor(BackColor()));
    const QPoint origin = ClientOriginOf(this);
    const QImage& picture = picture_.Get();
    if (!picture.isNull()) {
        const QRect placed(origin, picture.size());
        PaintInBands(p, placed.intersected(event->rect()), kWindowBandRows,
                     [&](const QRect&) { DrawPicture(p, picture, placed, false); });
    }
    // Restoring the painter keeps the handler's pen and offset away from the border, which is
    // drawn last to stay on top.
    if (Paint) {
        p.save();
        p.translate(origin);
        Paint(p);
        p.restore();
    }
    if (borderStyle_ == 1) {
        const QRect r = rect();
        p.setPen(QColor(128, 128, 128));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(QColor(64, 64, 64));
        p.drawLine(r.topLeft() + QPoint(1, 1), r.topRight() + QPoint(-1, 1));
        p.drawLine(r.topLeft() + QPoint(1, 1), r.bottomLeft() + QPoint(1, -1));
        // Drawn after the grey lines, so the shared corners turn white.
        p.setPen(QColor(255, 255, 255));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
}

Frame::Frame(const QString& name) : Control(name) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Frame::SetCaption(const QString& caption) {
    caption_ = caption;
    setAccessibleName(caption);
    update();
}

void Frame::SetBorderStyle(int style) {
    borderStyle_ = style;
    update();
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), ToQColor(BackColor()));
    if (borderStyle_ == 1) {
        // The top line runs through the middle of the caption: a text height of 16 puts it at row
        // 8.
        const int top = caption_.isEmpty() ? 0 : fontMetrics().height() / 2;
        p.setPen(QColor(128, 128, 128));
        p.drawRect(rect().adjusted(0, top, -1, -1));
        if (!caption_.isEmpty()) {
            const QRect text(8, 0, fontMetrics().horizontalAdvance(caption_) + 4, fontMetrics().height());
            p.fillRect(text, ToQColor(BackColor()));
            p.setPen(ToQColor(ForeColor()));
            p.drawText(text, Qt::AlignCenter, caption_);
        }
    }
}

}  // namespace platform
