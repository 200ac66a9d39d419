#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTest>

#include "platform/controls.h"
#include "support/paint_count.h"

using namespace platform;

namespace {

// A window laid out as the main window's lesson bar: a picture over the whole window, a picture box on
// it and a cover inside the box that shrinks from the bottom.
class PictureBoxRepaint : public ::testing::Test {
protected:
    void SetUp() override {
        window.Resize(3735, 6000);
        QImage picture(249, 400, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
        background.SetStretch(true);
        background.SetPicture(picture);
        background.Place(&window, 0, 0, 3735, 6000);
        box.SetBackColor(0x00FFFFFF);
        box.SetBorderStyle(0);
        box.Place(&window, 170, 240, 75, 5535);
        cover.SetBackStyle(1);
        cover.SetBorderStyle(0);
        cover.SetBackColor(0x00C00000);
        cover.Place(&box, 0, 0, 75, 5535);
        window.move(QGuiApplication::primaryScreen()->geometry().topLeft());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        SettlePaints();
    }

    Form window{"Form5"};
    Image background{"Image2"};
    PictureBox box{"Picture4"};
    Shape cover{"Shape1"};
};

TEST_F(PictureBoxRepaint, ACoverShrinkingInsideTheBoxRepaintsTheBoxButNothingBeneathIt) {
    PaintCount beneath(background);
    PaintCount inBox(box);
    cover.SetHeight(cover.Height() - 15);
    SettlePaints();
    EXPECT_GE(inBox.paints, 1);
    EXPECT_EQ(beneath.paints, 0);
}

}  // namespace
