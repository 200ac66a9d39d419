/*
 * Paints a warning sign from plain shapes and a gradient, each later shape over the ones before.
 */
#include "calendar/calendar_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

QImage WarningIconPicture() {
    constexpr int kSize = 48;
    QImage picture(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds arbitrary pixels; without this the corners round the triangle would show
    // them.
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(kSize / 2.0, 3);
    triangle.lineTo(kSize - 3, kSize - 4);
    triangle.lineTo(3, kSize - 4);
    triangle.closeSubpath();
    QLinearGradient fill(0, 0, 0, kSize);
    fill.setColorAt(0, QColor(255, 236, 120));
    fill.setColorAt(1, QColor(240, 170, 0));
    p.setPen(QPen(QColor(120, 70, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(triangle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 20, 0));
    // The bar ends at y = 15 + 18 = 33 and the dot starts at 38 - 3.5 = 34.5, which leaves a gap.
    p.drawRoundedRect(QRectF(kSize / 2.0 - 3, 15, 6, 18), 3, 3);
    p.drawEllipse(QPointF(kSize / 2.0, 38), 3.5, 3.5);
    return picture;
}
