/*
 * Paints the help window's face and close button afresh at each call, with no image files and no
 * state kept between calls. Both work on opaque images of fixed size, and later strokes cover
 * earlier ones, so the order of drawing is the order of the layers: shadow, page, ruling, binding,
 * pencil.
 */
#include "dailytools/help_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace help_pictures {

QImage NotebookPage() {
    constexpr int width = 339, height = 231;
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(128, 128, 128));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The page, with a faint shadow at its right and bottom.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 90, 90));
    p.drawRoundedRect(QRectF(14, 5, width - 17, height - 8), 4, 4);
    p.setBrush(QColor(252, 251, 240));
    p.drawRoundedRect(QRectF(11, 2, width - 17, height - 8), 4, 4);
    // The ruling: blue lines and a red margin.
    p.setPen(QPen(QColor(150, 185, 225), 1));
    // The half pixel centres each one-pixel line on a pixel row; on a whole coordinate,
    // antialiasing would smear it over two. The lines run from 26 to 218.
    for (int y = 26; y < height - 10; y += 12) p.drawLine(QPointF(30, y + 0.5), QPointF(width - 10, y + 0.5));
    p.setPen(QPen(QColor(225, 120, 120), 1));
    p.drawLine(QPointF(44.5, 4), QPointF(44.5, height - 8));
    // The spiral binding: a hole and a ring every 14 pixels down the left edge.
    for (int y = 12; y < height - 12; y += 14) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(70, 70, 70));
        p.drawEllipse(QPointF(20, y + 3), 2.6, 2.6);
        QLinearGradient metal(0, y, 0, y + 6);
        metal.setColorAt(0, QColor(235, 235, 235));
        metal.setColorAt(1, QColor(120, 120, 130));
        p.setPen(QPen(QBrush(metal), 2.2));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree: the ring starts at 30 degrees and sweeps
        // 250, leaving a gap.
        p.drawArc(QRectF(5, y - 1, 17, 8), 30 * 16, 250 * 16);
    }
    // The pencil, lying across the top left corner.
    p.save();
    // From here the pencil is drawn lengthwise along its own x axis, with the point at -11;
    // restore() ends the shift and tilt.
    p.translate(40, 22);
    p.rotate(-28);
    p.setPen(QPen(QColor(60, 50, 30), 0.8));
    p.setBrush(QColor(240, 190, 40));
    p.drawRect(QRectF(0, -3.5, 62, 7));
    p.setBrush(QColor(235, 130, 150));
    p.drawRect(QRectF(62, -3.5, 7, 7));
    p.setBrush(QColor(190, 190, 195));
    p.drawRect(QRectF(58, -3.5, 4, 7));
    QPainterPath tip;
    tip.moveTo(0, -3.5);
    tip.lineTo(-11, 0);
    tip.lineTo(0, 3.5);
    tip.closeSubpath();
    p.setBrush(QColor(235, 205, 160));
    p.drawPath(tip);
    QPainterPath lead;
    lead.moveTo(-7.5, -1.1);
    lead.lineTo(-11, 0);
    lead.lineTo(-7.5, 1.1);
    lead.closeSubpath();
    p.setBrush(QColor(40, 40, 40));
    p.drawPath(lead);
    p.restore();
    return image;
}

QImage CloseButton() {
    QImage image(15, 15, QImage::Format_RGB32);
    image.fill(QColor(200, 60, 50));
    QPainter p(&image);
    p.setPen(QColor(120, 20, 20));
    // A one-pixel outline reaches one pixel past the given size, so 14 fills all 15. It is drawn
    // before antialiasing to stay sharp.
    p.drawRect(0, 0, 14, 14);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4.5, 4.5), QPointF(10.5, 10.5));
    p.drawLine(QPointF(10.5, 4.5), QPointF(4.5, 10.5));
    return image;
}

}  // namespace help_pictures
