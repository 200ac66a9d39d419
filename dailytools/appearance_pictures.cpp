/*
 * Draws the appearance window's pictures from arithmetic, without image files. Spectrum sets its
 * pixels one by one; Honeycomb and BackgroundButton paint shapes with QPainter. The first two take
 * their sizes from the appearance constants, the button from its caller. The functions share no
 * state, and each call returns a new image.
 */
#include "dailytools/appearance_pictures.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>

#include "dailytools/appearance.h"

namespace appearance_pictures {

namespace {

int Mix(int from, int to, double t) {
    return int(std::lround(from + (to - from) * t));
}

// A pointy-topped hexagon of the given outer radius.
QPolygonF Hexagon(QPointF centre, double radius) {
    QPolygonF hexagon;
    for (int corner = 0; corner < 6; ++corner) {
        const double angle = (60.0 * corner - 90.0) * M_PI / 180.0;
        hexagon << centre + QPointF(radius * std::cos(angle), radius * std::sin(angle));
    }
    return hexagon;
}

}  // namespace

QImage Spectrum() {
    using appearance::PaletteHeight;
    using appearance::PaletteWidth;
    using appearance::SpectrumHueColumns;
    QImage image(PaletteWidth, PaletteHeight, QImage::Format_RGB32);
    const int lastRow = PaletteHeight - 1;
    for (int y = 0; y < PaletteHeight; ++y) {
        // Runs from 0 in row 0 to exactly 1 in row 137, so the last row reaches plain grey 128
        // and, in the grey columns, black.
        const double fade = double(y) / lastRow;
        for (int x = 0; x < SpectrumHueColumns; ++x) {
            // Whole-number division keeps the hue below 360: the last column, 173, gives 357.
            const QColor hue = QColor::fromHsv(x * 360 / SpectrumHueColumns, 255, 255);
            image.setPixel(
                x, y,
                qRgb(Mix(hue.red(), 128, fade), Mix(hue.green(), 128, fade), Mix(hue.blue(), 128, fade)));
        }
        const int grey = Mix(255, 0, fade);
        for (int x = SpectrumHueColumns; x < PaletteWidth; ++x) image.setPixel(x, y, qRgb(grey, grey, grey));
    }
    return image;
}

QImage Honeycomb() {
    QImage image(appearance::HoneycombWidth, appearance::HoneycombHeight, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    // Antialiasing stays off, so no blended shades appear along the cell edges.
    QPainter p(&image);
    p.setPen(Qt::NoPen);
    // The cells lie edge to edge; each is drawn a pixel smaller so that a thin seam parts them.
    constexpr double radius = 8;
    constexpr int rings = 6;
    const double across = std::sqrt(3.0) * radius;
    const QPointF centre(96, 82);
    for (int r = -rings; r <= rings; ++r) {
        for (int q = -rings; q <= rings; ++q) {
            // Distance from the centre in cells: q = 3, r = -1 gives max(3, 1, 2) = 3. The square
            // loop also visits places beyond the rim, such as q = r = 6 with 12, which are
            // skipped.
            const int ring = std::max({std::abs(q), std::abs(r), std::abs(q + r)});
            if (ring > rings) continue;
            const QPointF at = centre + QPointF(across * (q + r / 2.0), 1.5 * radius * r);
            QColor colour(255, 255, 255);
            if (ring > 0) {
                // The y difference is reversed because image rows grow downwards, so hues run
                // anticlockwise from red at the right; atan2 is negative below the centre, hence
                // the added 360.
                double hue = std::atan2(centre.y() - at.y(), at.x() - centre.x()) * 180.0 / M_PI;
                if (hue < 0) hue += 360;
                // Lightness falls from 0.9 in ring 1 to 0.35 in ring 6.
                colour = QColor::fromHslF(float(hue / 360.0), 1.0f, float(0.9 - 0.11 * (ring - 1)));
            }
            p.setBrush(colour);
            p.drawPolygon(Hexagon(at, radius - 1));
        }
    }
    constexpr int greys = 13;
    for (int k = 0; k < greys; ++k) {
        const int grey = 255 * k / (greys - 1);
        p.setBrush(QColor(grey, grey, grey));
        p.drawPolygon(Hexagon(QPointF(206 + (k % 2) * across / 2, 8 + 1.5 * radius * k), radius - 1));
    }
    return image;
}

QImage BackgroundButton(bool shown, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the clearing must come before any painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    const double s = size;
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, s - 1, s - 1));
    // A small landscape: hills and the sun.
    p.setPen(QPen(QColor(30, 90, 30), 1));
    p.drawPolyline(QPolygonF({QPointF(1, s * 0.8), QPointF(s * 0.35, s * 0.45), QPointF(s * 0.55, s * 0.65),
                              QPointF(s * 0.75, s * 0.5), QPointF(s - 1, s * 0.8)}));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 160, 0));
    p.drawEllipse(QPointF(s * 0.72, s * 0.27), s * 0.12, s * 0.12);
    if (!shown) {
        p.setRenderHint(QPainter::Antialiasing);
        // A size of 27 gives a stroke 3 wide; below 9 it stays at 1.
        p.setPen(QPen(QColor(210, 0, 0), std::max(1.0, s / 9)));
        p.drawLine(QPointF(1.5, 1.5), QPointF(s - 1.5, s - 1.5));
        p.drawLine(QPointF(s - 1.5, 1.5), QPointF(1.5, s - 1.5));
    }
    return image;
}

}  // namespace appearance_pictures
