#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

#include "mainwindow/main_window_pictures.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;
namespace pictures = main_window_pictures;

// The largest difference in any channel of any pixel.
int LargestDifference(const QImage& a, const QImage& b) {
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            for (const int d :
                 {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)})
                largest = std::max(largest, std::abs(d));
        }
    }
    return largest;
}

// The window repaints its background in parts (a clock's label, a strip freed by the lesson bar's cover):
// put together from any parts, the background is the one painted whole (a gradient's rounding moves with
// where a part begins by at most 1 of 255 in a channel, which no eye sees).
QImage PaintedInTiles(const pictures::BackgroundPainter& background, QSize size, QSize tile) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    for (int top = 0; top < size.height(); top += tile.height()) {
        for (int left = 0; left < size.width(); left += tile.width()) {
            const QRect area(QPoint(left, top), tile);
            p.save();
            p.setClipRect(area);
            background.Paint(p, area);
            p.restore();
        }
    }
    return image;
}

struct Tiling {
    const char* name;
    QSize tile;
};

class BackgroundInParts : public ::testing::TestWithParam<Tiling> {};

TEST_P(BackgroundInParts, PaintedPartByPartEqualsPaintedWhole) {
    const QSize size(249, 400);
    const pictures::BackgroundPainter background(size);
    const QImage whole = background.Picture(QRect(QPoint(), size));
    const QImage tiled = PaintedInTiles(background, size, GetParam().tile);
    ASSERT_EQ(tiled.size(), whole.size());
    EXPECT_LE(LargestDifference(tiled, whole), 1);
}

// Tiles of one row (the ruled lines lie across two), of a few pixels, and odd sizes that cut the light
// circles anywhere.
INSTANTIATE_TEST_SUITE_P(Tiles, BackgroundInParts,
                         ::testing::Values(Tiling{"rows", QSize(249, 1)}, Tiling{"small", QSize(5, 7)},
                                           Tiling{"bands", QSize(64, 13)}, Tiling{"large", QSize(100, 150)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BackgroundPicture, APartCutFromTheBackgroundIsThatPartOfTheWhole) {
    const QSize size(249, 400);
    const pictures::BackgroundPainter background(size);
    const QRect strip(0, 0, 11, 377);
    EXPECT_EQ(background.Picture(strip), background.Picture(QRect(QPoint(), size)).copy(strip));
}

}  // namespace
