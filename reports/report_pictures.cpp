/*
 * Paints two 32 by 32 icons from shared pieces: a transparent canvas, a triangle outline and an
 * exclamation mark. The triangle is drawn with the pen and brush set just before it, and the mark
 * then replaces both, so it comes last.
 */
#include "reports/report_pictures.h"

#include <QPainter>
#include <QPainterPath>

namespace report_pictures {

namespace {
constexpr int kSize = 32;

// Without an offset the corners are (16, 2), (30, 28) and (2, 28).
QPainterPath Triangle(double dx, double dy) {
    QPainterPath triangle;
    triangle.moveTo(kSize / 2.0 + dx, 2 + dy);
    triangle.lineTo(kSize - 2 + dx, kSize - 4 + dy);
    triangle.lineTo(2 + dx, kSize - 4 + dy);
    triangle.closeSubpath();
    return triangle;
}

void ExclamationMark(QPainter& p, const QColor& colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRect(QRectF(kSize / 2.0 - 2, 10, 4, 11));
    p.drawRect(QRectF(kSize / 2.0 - 2, 23, 4, 3));
}

QImage Blank() {
    QImage picture(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the canvas must be cleared before painting.
    picture.fill(Qt::transparent);
    return picture;
}
}  // namespace

QImage RefusedDateIcon() {
    QImage picture = Blank();
    QPainter p(&picture);
    p.setPen(QPen(QColor(128, 0, 0), 1));
    p.setBrush(QColor(255, 0, 0));
    p.drawPath(Triangle(0, 0));
    ExclamationMark(p, QColor(255, 255, 255));
    return picture;
}

QImage HelpIcon() {
    QImage picture = Blank();
    QPainter p(&picture);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 128, 128));
    // The shadow goes first: the yellow triangle then covers all but the edge that sticks out to
    // the right and below.
    p.drawPath(Triangle(2, 2));
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(QColor(255, 255, 0));
    p.drawPath(Triangle(0, 0));
    ExclamationMark(p, QColor(0, 0, 0));
    return picture;
}

}  // namespace report_pictures
