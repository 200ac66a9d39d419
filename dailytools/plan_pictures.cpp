/*
 * Paints two small button pictures in memory, with coordinates fitted to their fixed sizes. Each
 * image is filled before painting, because a new QImage holds uninitialised pixels.
 */
#include "dailytools/plan_pictures.h"

#include <QPainter>
#include <QPainterPath>

QImage DeletePlanPicture() {
    constexpr int kSize = 30;
    QImage picture(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(QColor(250, 250, 245));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(150, 150, 150), 1.5));
    for (int y = 8; y < kSize - 4; y += 5) p.drawLine(QPointF(5, y), QPointF(kSize - 5, y));
    // Drawn after the grey lines so that the cross covers them; the round caps reach 2.5 pixels
    // beyond the end points.
    p.setPen(QPen(QColor(200, 20, 20), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 7), QPointF(kSize - 7, kSize - 7));
    p.drawLine(QPointF(kSize - 7, 7), QPointF(7, kSize - 7));
    return picture;
}

QImage ExpandPlanPicture() {
    QImage picture(12, 17, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    QPainterPath up;
    // Corners on half pixels leave a margin of half a pixel at the edges for the smoothed outline.
    up.moveTo(6, 0.5);
    up.lineTo(11.5, 6.5);
    up.lineTo(0.5, 6.5);
    up.closeSubpath();
    p.drawPath(up);
    p.setBrush(QColor(0, 0, 128));
    QPainterPath down;
    down.moveTo(0.5, 10.5);
    down.lineTo(11.5, 10.5);
    down.lineTo(6, 16.5);
    down.closeSubpath();
    p.drawPath(down);
    return picture;
}
