#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "platform/controls.h"
#include "support/paint_count.h"

using namespace platform;

namespace {

// A window with a clock-like label at its right, shown at a place where the label is on the screen.
class LabelRepaint : public ::testing::Test {
protected:
    void SetUp() override {
        window.Resize(3735, 6000);
        clock.SetBackStyle(0);
        clock.Place(&window, 1680, 5040, 855, 255);
        screen = QGuiApplication::primaryScreen()->geometry();
        window.move(screen.topLeft());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        SettlePaints();
    }
    // Docked at the right edge of the screen: a strip of the window shows, the label is beyond the edge.
    void Dock() {
        window.move(screen.right() - 20, screen.top());
        SettlePaints();
    }

    Form window{"Form5"};
    Label clock{"Label4"};
    QRect screen;
};

TEST_F(LabelRepaint, ALabelOnTheScreenRepaintsItsNewCaption) {
    PaintCount count(clock);
    clock.SetCaption("9:10:01");
    SettlePaints();
    EXPECT_GE(count.paints, 1);
}

TEST_F(LabelRepaint, ALabelOffTheScreenHoldsItsCaptionAndRepaintsWhenItComesBack) {
    Dock();
    PaintCount count(clock);
    for (const char* time : {"9:10:01", "9:10:02", "9:10:03"}) {
        clock.SetCaption(time);
        SettlePaints();
    }
    EXPECT_EQ(count.paints, 0);
    EXPECT_EQ(clock.Caption(), "9:10:03");

    // Brought back into view, it shows the caption it holds now, not the one it last painted.
    window.move(screen.topLeft());
    SettlePaints();
    EXPECT_GE(count.paints, 1);
}

TEST_F(LabelRepaint, AWindowMovedButStillOffTheScreenKeepsWaiting) {
    Dock();
    PaintCount count(clock);
    clock.SetCaption("9:10:01");
    window.move(screen.right() - 10, screen.top());
    SettlePaints();
    EXPECT_EQ(count.paints, 0);
    window.move(screen.topLeft());
    SettlePaints();
    EXPECT_GE(count.paints, 1);
}

TEST_F(LabelRepaint, ALabelMovedIntoViewInsideTheDockedWindowRepaintsItsLaterCaptions) {
    Dock();
    clock.SetCaption("9:10:01");
    SettlePaints();
    // The strip of the docked window that shows is its first 20 pixels.
    clock.SetLeft(0);
    SettlePaints();
    PaintCount count(clock);
    clock.SetCaption("9:10:02");
    SettlePaints();
    EXPECT_GE(count.paints, 1);
}

TEST_F(LabelRepaint, ALabelInABoxMovedIntoViewRepaintsItsLaterCaptions) {
    PictureBox box{"Picture1"};
    box.Place(&window, 1500, 0, 2000, 600);
    Label inBox{"Label1"};
    inBox.Place(&box, 0, 0, 900, 255);
    SettlePaints();
    Dock();
    inBox.SetCaption("9:10:01");
    SettlePaints();
    box.SetLeft(0);
    SettlePaints();
    PaintCount count(inBox);
    inBox.SetCaption("9:10:02");
    SettlePaints();
    EXPECT_GE(count.paints, 1);
}

}  // namespace
