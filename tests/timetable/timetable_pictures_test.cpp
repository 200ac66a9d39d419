#include <gtest/gtest.h>
#include <QColor>

#include "timetable/timetable_pictures.h"

namespace {

// The background is pale in the top-left and bottom-right corners and dark blue along the diagonal
// from the bottom-left corner to the top-right one, on the window's wide picture too.
TEST(TimetableBackground, IsDarkAlongTheRisingDiagonalAndPaleInTheOtherCorners) {
    const QImage image = timetable::BackgroundPicture();
    const int right = image.width() - 1, bottom = image.height() - 1;
    const QColor middle = image.pixelColor(right / 2, bottom / 2);
    for (const QPoint end : {QPoint(0, bottom), QPoint(right, 0)}) {
        const QColor dark = image.pixelColor(end);
        EXPECT_LT(dark.lightness(), 80) << end.x() << "," << end.y();
        EXPECT_NEAR(dark.lightness(), middle.lightness(), 8) << end.x() << "," << end.y();
        EXPECT_GT(dark.blue(), dark.red());
    }
    for (const QPoint corner : {QPoint(0, 0), QPoint(right, bottom)}) {
        const QColor pale = image.pixelColor(corner);
        EXPECT_GT(pale.lightness(), 180) << corner.x() << "," << corner.y();
        EXPECT_GT(pale.blue(), pale.red());
        EXPECT_GT(pale.green(), pale.red());
    }
}

}  // namespace
