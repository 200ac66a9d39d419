/*
 * Checks that a drawing painted in bands of rows comes out pixel for pixel as when painted in one
 * go, and that the banded way hands no work to Qt's thread pool. Painted is the route for both
 * ways, so the two images of a case differ only in its bandRows argument. The drawing functions
 * bring different kinds of fills and strokes, and the table pairs them with sizes, band heights,
 * composition modes and image formats.
 */
#include "platform/paint_in_bands.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <cmath>
#include <functional>

#include "support/case_names.h"
#include "support/pool_threads.h"

namespace {

using platform::PaintInBands;
using qm_cases::PrintTo;

using Drawing = std::function<void(QPainter&)>;

// A bandRows of 0 paints straight onto the image; any other value goes through PaintInBands with
// that many rows to a band.
QImage Painted(QSize size, int bandRows, const Drawing& draw,
               QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver,
               QImage::Format format = QImage::Format_ARGB32_Premultiplied) {
    QImage image(size, format);
    // A new QImage holds uninitialised pixels. Without the fill, pixels that the drawing leaves
    // alone could differ between the two images, and the raster operations would combine with
    // random values.
    image.fill(Qt::transparent);
    QPainter p(&image);
    // A shape's draw mode is set before it paints.
    p.setCompositionMode(mode);
    if (bandRows == 0) {
        draw(p);
    } else {
        // The lambda ignores the band it is given and issues the whole drawing each time, so
        // keeping the output inside the band is left to PaintInBands. Rows painted twice could
        // show, for instance at the half-covered pixels of a smooth edge.
        PaintInBands(p, image.rect(), bandRows, [&](const QRect&) { draw(p); });
    }
    return image;
}

void TallGradient(QPainter& p) {
    // The gradient runs to the opposite corner, so its colour changes along both axes, and a band
    // that started it afresh would not match.
    QLinearGradient sky(0, 0, 249, 400);
    sky.setColorAt(0, QColor(24, 44, 92));
    sky.setColorAt(1, QColor(18, 30, 64));
    p.fillRect(QRect(0, 0, 249, 400), sky);
}

void SmoothBall(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient ball(QPointF(13, 11), 19);
    ball.setColorAt(0, Qt::white);
    ball.setColorAt(1, QColor(20, 50, 130));
    p.setPen(Qt::NoPen);
    p.setBrush(ball);
    p.drawEllipse(QRectF(1, 1, 30, 30));
}

// Smooth thin strokes: many runs of pixels in every row.
void StrokedStar(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF star;
    for (int k = 0; k < 10; ++k) {
        // Ten points, 36 degrees apart, take turns between radius 15 and 6. Point 0 is the top tip
        // at (16, 1) and point 5 is the lowest notch at (16, 22).
        const double radius = k % 2 == 0 ? 15 : 6, angle = k * M_PI / 5;
        star << QPointF(16 + radius * std::sin(angle), 16 - radius * std::cos(angle));
    }
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(255, 220, 0));
    QPainterPath outline;
    outline.addPolygon(star);
    // addPolygon leaves the outline open; closing it draws the side from the tenth point back to
    // the first.
    outline.closeSubpath();
    p.drawPath(outline);
}

void HatchedOval(QPainter& p) {
    p.setPen(QPen(Qt::darkGreen, 3));
    p.setBrush(QBrush(Qt::red, Qt::DiagCrossPattern));
    p.drawEllipse(QRect(2, 2, 180, 300));
}

void DottedBorder(QPainter& p) {
    // The dots must run on down the sides across band edges, so a dash pattern begun again in each
    // band would show.
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 240, 390));
}

void WideBorder(QPainter& p) {
    QPen pen(Qt::black, 3);
    // A mitre fills the outer corners, which Qt's default bevel join would cut off.
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2, 2, 236, 386));
}

void ThinBorder(QPainter& p) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 240, 390));
}

void MaskedBorder(QPainter& p) {
    p.setPen(QPen(Qt::gray, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0.5, 0.5, 240, 390));
}

// Under a raster operation a line is drawn pixel by pixel: one row of it is enough for Qt's pool.
void MaskedLine(QPainter& p) {
    p.setPen(QPen(Qt::red, 1));
    p.drawLine(QPointF(0.5, 200.5), QPointF(248.5, 200.5));
}

TEST(PaintInBands, TheWatchSeesATallFillGoToQtsPool) {
    // Without this, the tests below would pass for a watch that sees nothing.
    PoolHandOverWatch watch;
    Painted(QSize(249, 400), 0, TallGradient);
    EXPECT_TRUE(watch.HandedOver());
}

struct BandCase {
    const char* name;
    QSize size;
    int rows;
    void (*draw)(QPainter&);
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    QImage::Format format = QImage::Format_ARGB32_Premultiplied;
};

class PaintedInBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(PaintedInBands, GivesThePixelsPaintedWholeWithoutQtsPool) {
    const BandCase& c = GetParam();
    // Painted before the watch exists, because painting whole may itself use the pool, as the tall
    // fill in the test above does.
    const QImage whole = Painted(c.size, 0, c.draw, c.mode, c.format);
    PoolHandOverWatch watch;
    const QImage banded = Painted(c.size, c.rows, c.draw, c.mode, c.format);
    EXPECT_FALSE(watch.HandedOver());
    EXPECT_EQ(banded, whole);
}

// In last_band_short, 400 rows in bands of 7 make 57 full bands, or 399 rows, and a last band of a
// single row.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PaintedInBands,
    ::testing::Values(BandCase{"tall_gradient", QSize(249, 400), platform::kWindowBandRows, TallGradient},
                      BandCase{"hatched_oval", QSize(190, 310), platform::kWindowBandRows, HatchedOval},
                      BandCase{"smooth_ball", QSize(32, 32), platform::kPictureBandRows, SmoothBall},
                      // Not premultiplied, as a pointer's picture is.
                      BandCase{"stroked_star", QSize(32, 32), platform::kPictureBandRows, StrokedStar,
                               QPainter::CompositionMode_SourceOver, QImage::Format_ARGB32},
                      BandCase{"dotted_border", QSize(249, 400), platform::kWindowBandRows, DottedBorder},
                      BandCase{"wide_border", QSize(249, 400), platform::kWindowBandRows, WideBorder},
                      BandCase{"thin_border", QSize(249, 400), platform::kWindowBandRows, ThinBorder},
                      BandCase{"masked_line", QSize(249, 400), platform::kWindowBandRows, MaskedLine,
                               QPainter::RasterOp_NotSourceOrNotDestination},
                      BandCase{"masked_border", QSize(249, 400), platform::kWindowBandRows, MaskedBorder,
                               QPainter::RasterOp_SourceAndNotDestination},
                      // An area that is not a whole number of bands.
                      BandCase{"last_band_short", QSize(249, 400), 7, TallGradient}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
