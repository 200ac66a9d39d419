/*
 * Checks, on controls that are not shown, which changes made by code raise events: selecting in a
 * list or combo and setting a date stay silent, while setting a scroll bar's value or a text box's
 * text raises Change once. The later tests cover reads outside a list, text limits, the timer, the
 * change from twips to pixels, and colours.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "platform/controls.h"

using namespace platform;

namespace {

TEST(EventsByCode, ListSelectionByCodeRaisesNoClick) {
    ListBox list("List1");
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    list.AddItem("a");
    list.AddItem("b");
    list.SetListIndex(1);
    // Removing "a" moves the selected "b" from index 1 to 0, and Clear then drops the selection;
    // neither may count as a click.
    list.RemoveItem(0);
    list.Clear();
    EXPECT_EQ(clicks, 0);
}

TEST(EventsByCode, ComboSelectionAndTextByCodeRaiseNothing) {
    ComboBox combo("Combo1");
    int events = 0;
    combo.Click = [&] { ++events; };
    combo.Change = [&] { ++events; };
    combo.AddItem("x");
    combo.SetListIndex(0);
    combo.SetText("y");
    combo.Clear();
    EXPECT_EQ(events, 0);
}

TEST(EventsByCode, DateSetByCodeRaisesNoChange) {
    DatePicker picker("DTPicker1");
    int events = 0;
    picker.Change = [&] { ++events; };
    picker.CloseUp = [&] { ++events; };
    picker.SetValue(QDate(2026, 9, 1));
    // Shows that the day was really taken, so the silence is not that of an ignored call.
    EXPECT_EQ(picker.Value(), QDate(2026, 9, 1));
    EXPECT_EQ(events, 0);
}

TEST(EventsByCode, ScrollBarValueSetByCodeRaisesChange) {
    VScrollBar bar("VScroll1");
    bar.SetMin(0);
    bar.SetMax(255);
    int changes = 0;
    bar.Change = [&] { ++changes; };
    bar.SetValue(100);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(bar.Value(), 100);
}

TEST(EventsByCode, TextSetByCodeRaisesChange) {
    TextBox box("Text1");
    int changes = 0;
    box.Change = [&] { ++changes; };
    box.SetText("abc");
    EXPECT_EQ(changes, 1);
}

TEST(ListLines, LineMinusOneAndPastTheEndReadEmpty) {
    ListBox list("List1");
    list.AddItem("first");
    EXPECT_EQ(list.List(-1), "");
    EXPECT_EQ(list.List(0), "first");
    EXPECT_EQ(list.List(1), "");
    // Adding an item selects nothing, so the index stays -1 and Text is empty.
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.Text(), "");
}

TEST(TextBoxLimits, MaxLengthKeepsTypedTextShort) {
    TextBox single("Text1");
    single.SetMaxLength(4);
    single.SetText("abcdef");
    EXPECT_EQ(single.Text(), "abcd");
    TextBox multi("Text2", TextBox::Lines::Multi);
    multi.SetText("one\r\ntwo");
    EXPECT_EQ(multi.Text(), "one\r\ntwo");
}

TEST(Timers, FireRunsTheHandlerAndEnabledStartsTheCount) {
    Timer timer("Timer1");
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.SetInterval(1000);
    EXPECT_TRUE(timer.Running());
    timer.SetEnabled(false);
    EXPECT_FALSE(timer.Running());
    // Fire runs the handler even though the timer is disabled and not running.
    timer.Fire();
    EXPECT_EQ(ticks, 1);
}

TEST(Geometry, TwipsSurviveAsSetAndPixelsFollow) {
    Form window("Window");
    Label label("Label1");
    label.Place(&window, 4243.5, 15, 30, 45);
    EXPECT_DOUBLE_EQ(label.Left(), 4243.5);
    // At 15 twips to the pixel, 4243.5 / 15 = 282.9 rounds to 283. Left must come from the kept
    // twips, as 283 pixels would read back as 4245.
    EXPECT_EQ(label.geometry(), QRect(283, 1, 2, 3));
}

TEST(Geometry, PixelScaleContainerPlacesChildrenInPixels) {
    Form window("Window");
    PictureBox box("Picture1");
    box.SetBorderStyle(0);
    box.SetScaleMode(ScaleMode::Pixels);
    box.Place(&window, 0, 0, 3000, 3000);
    Label inside("Label1");
    inside.Place(&box, 10, 20, 30, 40);
    // The box itself is placed in the window's twips, but its child's numbers are pixels; read as
    // twips, the width of 30 would be 2 pixels.
    EXPECT_EQ(inside.geometry(), QRect(10, 20, 30, 40));
}

TEST(Colours, SystemColoursResolveThroughOneTable) {
    EXPECT_EQ(ToQColor(RGB(1, 2, 3)), QColor(1, 2, 3));
    // The low byte is red and the third byte blue, so 0x00FF0000 is pure blue.
    EXPECT_EQ(ToQColor(0x00FF0000), QColor(0, 0, 255));
    EXPECT_EQ(ToQColor(SystemColour::WindowBackground), QColor(255, 255, 255));
    EXPECT_EQ(ToQColor(SystemColour::MenuBar), QColor(212, 208, 200));
}

}  // namespace
