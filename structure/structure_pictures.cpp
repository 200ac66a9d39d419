/*
 * Paints the window's pictures with QPainter into images of fixed pixel size, built afresh at
 * every call. The three backgrounds are opaque and start with a fill over the whole image, because
 * a new QImage holds undefined pixels; the cursor starts from transparency instead. Later strokes
 * cover earlier ones, so the order of drawing is part of each picture.
 */
#include "structure/structure_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <cmath>

#include "platform/paint_in_bands.h"

QImage StructureBackgroundPicture() {
    QImage image(484, 289, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, image.width(), image.height());
    sky.setColorAt(0, QColor(250, 250, 240));
    sky.setColorAt(0.5, QColor(226, 236, 250));
    sky.setColorAt(1, QColor(200, 215, 240));
    platform::FillInBands(p, image.rect(), sky);
    p.setPen(QPen(QColor(170, 190, 225), 1));
    // The lines start at 18 and end at 288, the last row of the image.
    for (int y = 18; y < image.height(); y += 18) p.drawLine(0, y, image.width(), y);
    p.setPen(QPen(QColor(230, 160, 160), 1));
    p.drawLine(28, 0, 28, image.height());
    return image;
}

QImage PartBarBackdropPicture() {
    QImage image(463, 49, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient shade(0, 0, 0, image.height());
    shade.setColorAt(0, QColor(235, 235, 235));
    shade.setColorAt(1, QColor(170, 170, 185));
    p.fillRect(image.rect(), shade);
    p.setPen(QColor(120, 120, 140));
    // A one-pixel pen puts the right and bottom edges one pixel beyond the rectangle, so it is
    // shrunk to keep the frame inside.
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

QImage TimesTablePicture() {
    QImage image(193, 217, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), QColor(252, 250, 238));
    const QPointF centre(image.width() / 2.0, image.height() / 2.0 + 10);
    const double radius = 80;
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0, QColor(255, 255, 255));
    glow.setColorAt(1, QColor(225, 232, 245));
    p.setBrush(glow);
    p.setPen(QPen(QColor(200, 210, 230), 3));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(QColor(200, 210, 230), 2));
    for (int hour = 0; hour < 12; ++hour) {
        const double angle = hour * M_PI / 6;
        // Clockwise from twelve with y growing downwards: hour 3 gives (1, 0), to the right.
        const QPointF direction(std::sin(angle), -std::cos(angle));
        p.drawLine(centre + direction * (radius - 12), centre + direction * (radius - 4));
    }
    // A long hand up and a short one to the right: three o'clock.
    p.drawLine(centre, centre + QPointF(0, -55));
    p.drawLine(centre, centre + QPointF(38, 0));
    return image;
}

QCursor SliderCursor() {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    // The callback ignores its band and draws the whole pointer each time, so hint, pen and brush
    // are set inside it.
    platform::PaintInBands(p, image.rect(), platform::kPictureBandRows, [&](const QRect&) {
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath arrows;
        // The grip in the middle, an arrow head on either side.
        arrows.addRect(14, 6, 4, 20);
        arrows.moveTo(2, 16);
        arrows.lineTo(11, 9);
        arrows.lineTo(11, 23);
        arrows.closeSubpath();
        arrows.moveTo(30, 16);
        arrows.lineTo(21, 9);
        arrows.lineTo(21, 23);
        arrows.closeSubpath();
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(QColor(255, 220, 0));
        p.drawPath(arrows);
    });
    p.end();
    // The hot spot is the middle of the grip, which spans 14 to 18 across and 6 to 26 down.
    return QCursor(QPixmap::fromImage(image), 16, 16);
}
