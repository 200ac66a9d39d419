/*
 * Drives a date picker on a shown window by keys, clicks and calls, and checks which of its Change
 * and CloseUp events come, in what order and with which day. The fixture's handlers add one line
 * of text per event to a shared list, which the tests compare with the lines they expect. The keys
 * and day clicks go to the Qt calendar inside the picker, which can be reached because the fixture
 * shows the window first. One test outside the fixture checks that a small picker narrows its font
 * until the date fits.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include "platform/controls.h"
#include "platform/testing/drive.h"
#include "support/controls.h"

using namespace platform;

namespace {

// A picker on a shown window, with the order of its events recorded.
class PickerCloseUp : public ::testing::Test {
protected:
    PickerCloseUp() {
        window.Resize(3000, 1500);
        picker.Place(&window, 0, 0, 1335, 255);
        picker.SetValue(QDate(2008, 9, 24));
        picker.Change = [this] { events.push_back("change " + picker.Value().toString("dd.MM.yyyy")); };
        picker.CloseUp = [this] {
            // The state is read inside the handler: a calendar still open at that moment would add
            // " open" and fail the comparisons, so the picker must count as closed before CloseUp
            // runs.
            events.push_back("closeup " + picker.Value().toString("dd.MM.yyyy") +
                             (picker.IsDroppedDown() ? " open" : ""));
        };
        platform::testing::ShowForTest(window);
    }
    QCalendarWidget* Calendar() { return picker.findChild<QDateEdit*>()->calendarWidget(); }
    void KeyToCalendar(Qt::Key key) {
        // The calendar's day table takes the keys, as it holds the focus in the open calendar.
        QTest::keyClick(Calendar()->findChild<QAbstractItemView*>(), key);
    }

    Form window{"Window"};
    DatePicker picker{"DTPicker1"};
    std::vector<QString> events;
};

TEST_F(PickerCloseUp, ChoosingRaisesChangeOnlyAndTheCloseUpComesOnceWithThePickedDay) {
    picker.DropDown();
    ASSERT_TRUE(picker.IsDroppedDown());
    KeyToCalendar(Qt::Key_Right);
    KeyToCalendar(Qt::Key_Right);
    EXPECT_EQ(events, (std::vector<QString>{"change 25.09.2008", "change 26.09.2008"}));
    KeyToCalendar(Qt::Key_Return);
    EXPECT_FALSE(picker.IsDroppedDown());
    // Looks at the last event alone, so one more change on Return would pass; the count below is
    // what rules out a second closeup.
    EXPECT_EQ(events.back(), "closeup 26.09.2008");
    EXPECT_EQ(
        std::count_if(events.begin(), events.end(), [](const QString& e) { return e.startsWith("closeup"); }),
        1);
    EXPECT_EQ(picker.Value(), QDate(2008, 9, 26));
}

TEST_F(PickerCloseUp, EscapeClosesWithACloseUp) {
    picker.DropDown();
    KeyToCalendar(Qt::Key_Escape);
    EXPECT_FALSE(picker.IsDroppedDown());
    EXPECT_EQ(events, (std::vector<QString>{"closeup 24.09.2008"}));
}

// Leaves open whether Escape keeps the 25th or goes back to the 24th; the day reported must be the
// one Value gives afterwards.
TEST_F(PickerCloseUp, TheCloseUpSeesTheValueThePickerKeeps) {
    picker.DropDown();
    KeyToCalendar(Qt::Key_Right);
    KeyToCalendar(Qt::Key_Escape);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "closeup " + picker.Value().toString("dd.MM.yyyy"));
}

TEST_F(PickerCloseUp, AClickOnTheArrowThroughTheWindowOpensTheCalendar) {
    platform::testing::ClickAt(window, 1335 - 60, 120);
    EXPECT_TRUE(picker.IsDroppedDown());
    EXPECT_TRUE(events.empty());
    picker.CloseDropDown();
    EXPECT_EQ(events, (std::vector<QString>{"closeup 24.09.2008"}));
}

TEST_F(PickerCloseUp, ClosingByCodeIsACloseUpAndAReopenedCalendarClosesAgain) {
    picker.DropDown();
    picker.CloseDropDown();
    picker.DropDown();
    picker.CloseDropDown();
    EXPECT_EQ(events, (std::vector<QString>{"closeup 24.09.2008", "closeup 24.09.2008"}));
}

TEST_F(PickerCloseUp, AClickOnADayPicksItAndClosesUp) {
    picker.DropDown();
    QWidget* view = Calendar()->findChild<QAbstractItemView*>()->viewport();
    // Find the cell of the 10th by probing the view's cells.
    auto* table = Calendar()->findChild<QAbstractItemView*>();
    QModelIndex target;
    for (int r = 0; r < table->model()->rowCount() && !target.isValid(); ++r)
        for (int c = 0; c < table->model()->columnCount(); ++c) {
            const QModelIndex i = table->model()->index(r, c);
            // Row 0 is the calendar's row for weekday names. Going row by row, the first 10 found
            // is September's; a 10th of October, if the grid reaches it, comes later.
            if (r > 0 && table->model()->data(i).toInt() == 10) {
                target = i;
                break;
            }
        }
    ASSERT_TRUE(target.isValid());
    // visualRect answers in viewport coordinates, which is why the click goes to the viewport and
    // not to the table.
    const QPoint at = table->visualRect(target).center();
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, at);
    EXPECT_FALSE(picker.IsDroppedDown());
    EXPECT_EQ(picker.Value(), QDate(2008, 9, 10));
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back(), "closeup 10.09.2008");
}

TEST(PickerFace, ANarrowPickerNarrowsItsFaceSoTheWholeDateShows) {
    Form window("Window");
    DatePicker narrow("DTPicker1"), wide("DTPicker2");
    narrow.Place(&window, 0, 0, 1215, 255);
    wide.Place(&window, 0, 300, 2400, 255);
    window.show();
    const auto edit = [](DatePicker& p) { return p.findChild<QDateEdit*>(); };
    const auto fits = [&](DatePicker& p) {
        return QFontMetrics(edit(p)->font()).horizontalAdvance(QStringLiteral("31.05.2026")) + 4 <=
               FieldWidth(edit(p));
    };
    EXPECT_TRUE(fits(narrow));
    EXPECT_LT(edit(narrow)->font().stretch(), 100);
    EXPECT_EQ(edit(wide)->font().stretch(), QFont::Unstretched);
    // The larger face must be fitted again at once, as the window is already shown.
    narrow.SetFontSize(9.75);
    EXPECT_TRUE(fits(narrow));
}

// Here the inner date edit exists, so its own change of date must not reach Change either.
TEST_F(PickerCloseUp, DateSetByCodeWhileClosedRaisesNothing) {
    picker.SetValue(QDate(2009, 1, 1));
    EXPECT_TRUE(events.empty());
}

}  // namespace
