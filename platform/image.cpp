/*
 * Shows a picture that is given at once, drawn later by a function, or painted straight onto the
 * control. The three setters share painter_ and picture_, and the latest call decides the source.
 * When painter_ is set, paintEvent calls it for each band; otherwise it draws what picture_ holds.
 */
#include "platform/image.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/paint_in_bands.h"

namespace platform {

void DrawPicture(QPainter& painter, const QImage& picture, const QRect& area, bool stretch) {
    if (picture.isNull()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (stretch) {
        painter.drawImage(area, picture);
    } else {
        painter.drawImage(area.topLeft(), picture);
    }
}

Image::Image(const QString& name) : Control(name) {}

void Image::SetPicture(const QImage& picture) {
    // A painter left in place would win over the new picture in paintEvent.
    painter_ = nullptr;
    picture_.Set(picture);
    if (!stretch_ && !picture.isNull()) {
        // The control takes the picture's size in its container's units: 32 pixels are 480 units
        // at 1 twip each, or 32 at 15.
        const double unit = TwipsPerUnitOf(parentWidget());
        Move(Left(), Top(), picture.width() * kTwipsPerPixel / unit,
             picture.height() * kTwipsPerPixel / unit);
    }
    update();
}

void Image::SetPictureLater(std::function<QImage()> draw) {
    painter_ = nullptr;
    // An unstretched control takes its size from the picture, so the drawing can't wait.
    if (!stretch_) {
        SetPicture(draw());
        return;
    }
    picture_.SetLater(std::move(draw));
    update();
}

void Image::SetPicturePainter(std::function<void(QPainter&, const QRect&)> paint) {
    stretch_ = true;
    painter_ = std::move(paint);
    // The function reads size() when it runs, so the image has the control's size at that moment.
    picture_.SetLater([this] {
        QImage whole(size(), QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::transparent);
        QPainter p(&whole);
        painter_(p, whole.rect());
        return whole;
    });
    update();
}

void Image::SetStretch(bool stretch) {
    stretch_ = stretch;
    update();
}

void Image::SetBorderStyle(int style) {
    borderStyle_ = style;
    update();
}

void Image::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    PaintInBands(p, event->rect(), kWindowBandRows, [&](const QRect& band) {
        if (painter_) {
            painter_(p, band);
        } else {
            DrawPicture(p, picture_.Get(), rect(), stretch_);
        }
    });
    if (borderStyle_ == 1) {
        p.setPen(QColor(0, 0, 0));
        // A one-pixel pen draws the far edges at x plus width, so a control 20 pixels wide needs
        // 19 to keep its right edge inside.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace platform
