#include <gtest/gtest.h>

#include <QWidget>

#include "platform/controls.h"

using namespace platform;

namespace {

// A caption that fits keeps the control's face; one a little too wide is drawn narrower until it fits;
// one that no narrowing would fit keeps the face, and is cut as it is.
TEST(LabelFace, IsNarrowedOnlyAsFarAsTheCaptionNeeds) {
    QWidget window;
    Label label("Label8");
    label.Place(&window, 0, 0, 1335, 255);
    label.SetBorderStyle(1);

    label.SetCaption(QString::fromUtf8("ввести назву"));
    EXPECT_EQ(label.PaintedFont(), label.font());

    label.SetCaption(QString::fromUtf8("определить дату"));
    const QFont narrowed = label.PaintedFont();
    EXPECT_GE(narrowed.stretch(), 90);
    EXPECT_LT(narrowed.stretch(), 100);
    EXPECT_TRUE(TextFits(narrowed, label.TextArea(), label.TextFlags(), label.Caption(), label.TextArea()));

    label.SetCaption(QString::fromUtf8("определить дату и ещё что-то"));
    EXPECT_EQ(label.PaintedFont(), label.font());
}

// A caption whose spaces leave room for a picker standing on it is narrowed until its words clear the
// picker; a transparent label above covers nothing.
TEST(LabelFace, IsNarrowedUntilItsWordsClearAnOpaqueControlAbove) {
    QWidget window;
    Label caption("Label1");
    caption.Place(&window, 0, 0, 6255, 375);
    caption.SetFont(FontSpec{.size = 9.75});
    caption.SetCaption(QString::fromUtf8("  учебный год :") + QString(38, ' ') + QString::fromUtf8("с"));
    EXPECT_EQ(caption.PaintedFont(), caption.font());

    Label transparent("Label2");
    transparent.SetBackStyle(0);
    transparent.Place(&window, 3360, 0, 1215, 255);
    EXPECT_EQ(caption.PaintedFont(), caption.font());

    DatePicker picker("DTPicker1");
    picker.Place(&window, 3360, 30, 1215, 255);
    EXPECT_GT(caption.PaintedFont().stretch(), 0);
    EXPECT_LT(caption.PaintedFont().stretch(), 100);

    picker.SetVisible(false);
    EXPECT_EQ(caption.PaintedFont(), caption.font());
}

}  // namespace
