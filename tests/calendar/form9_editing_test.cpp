/*
 * Drives the calendar window by picks, clicks, keys and typing, and checks the dates, the list,
 * the names and the warning icon Image2. A date check runs when a picker closes, not when its
 * value changes: SetValue prepares a state without a check, while Pick or closing the drop-down
 * starts one. A corrected date shows the icon and a later good pick hides it. Unloading the window
 * writes param.txt, which some tests read back.
 */
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDateEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "calendar/form9.h"
#include "calendar_bytes.h"
#include "calendar_window.h"

using namespace calendar_bytes;
using platform::testing::ClickAt;
using platform::testing::DoubleClickAt;

namespace {

// The 2025/26 calendar shown in its window.
class CalendarEditing : public CalendarWindowTest {
protected:
    void SetUp() override {
        // The settings and the calendar are written before the window is shown, because it reads
        // them as it loads.
        StoreLanguage(1);
        WriteProgramFile("param.txt",
                         File(kYear2025, {"01.10.2025   A", "07.01.2026   B", "08.03.2026   C"}));
        window = &ShownCalendar();
    }
    // The centre of list item i, in twips from the window's corner.
    QPointF ItemCentre(int i) {
        // The row is found in pixels of the list's viewport, mapped to the window and turned into
        // twips at 15 to a pixel; adding 7 aims at the middle of the pixel.
        auto* list = window->List1.findChild<QListWidget*>();
        const QPoint centre = list->visualItemRect(list->item(i)).center();
        const QPoint inWindow = list->viewport()->mapTo(window, centre);
        return QPointF(inWindow.x() * 15.0 + 7, inWindow.y() * 15.0 + 7);
    }
    Form9* window = nullptr;
};

TEST_F(CalendarEditing, ADateSetByCodeRunsNoCheck) {
    // Each of the three values breaks a rule: a start after the end, an autumn end before its
    // start, a day before the year. All stand, since no picker was closed.
    window->DTPicker1[0].SetValue(QDate(2026, 6, 10));
    window->DTPicker2[1].SetValue(QDate(2025, 10, 1));
    window->DTPicker3.SetValue(QDate(2025, 8, 1));
    EXPECT_EQ(window->DTPicker1[0].Value(), QDate(2026, 6, 10));
    EXPECT_EQ(window->DTPicker2[1].Value(), QDate(2025, 10, 1));
    EXPECT_EQ(window->List1.ListCount(), 3);
    EXPECT_FALSE(window->Image2.Visible());
}

TEST_F(CalendarEditing, NoCheckRunsWhileTheUserIsStillChoosing) {
    window->DTPicker1[0].DropDown();
    // Past the last day, 31 May, yet it stands until the drop-down closes.
    window->DTPicker1[0].SetValue(QDate(2026, 6, 10));
    EXPECT_EQ(window->DTPicker1[0].Value(), QDate(2026, 6, 10));
    EXPECT_FALSE(window->Image2.Visible());
    window->DTPicker1[0].CloseDropDown();
    EXPECT_EQ(window->DTPicker1[0].Value(), QDate(2026, 5, 31));
}

TEST_F(CalendarEditing, AStartAfterTheEndSnapsToTheEndAndTheIconTellsWhy) {
    Pick(window->DTPicker1[0], QDate(2026, 6, 10));
    EXPECT_EQ(window->DTPicker1[0].Value(), QDate(2026, 5, 31));
    EXPECT_TRUE(window->Image2.Visible());
    ClickAt(*window, 5760 + 180, 100);
    EXPECT_FALSE(window->Image2.Visible());
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].prompt, QString::fromUtf8("спроба вибрати некоректну дату"));
    EXPECT_EQ(fakes.messages.shown[0].flags, platform::MsgBox::OkOnly);
    EXPECT_EQ(fakes.messages.shown[0].title, "Qm");
}

TEST_F(CalendarEditing, ASnapOnADayChosenInTheDropDownCalendarStays) {
    // The year now ends on 2 September, so two steps right from the 1st reach the 3rd, one day too
    // far. It is corrected when Return closes the calendar, not while the keys move.
    window->DTPicker1[1].SetValue(QDate(2025, 9, 2));
    platform::DatePicker& first = window->DTPicker1[0];
    first.DropDown();
    auto* days = first.findChild<QDateEdit*>()->calendarWidget()->findChild<QAbstractItemView*>();
    QTest::keyClick(days, Qt::Key_Right);
    QTest::keyClick(days, Qt::Key_Right);
    EXPECT_EQ(first.Value(), QDate(2025, 9, 3));
    EXPECT_FALSE(window->Image2.Visible());
    QTest::keyClick(days, Qt::Key_Return);
    EXPECT_FALSE(first.IsDroppedDown());
    EXPECT_EQ(first.Value(), QDate(2025, 9, 2));
    EXPECT_TRUE(window->Image2.Visible());
}

TEST_F(CalendarEditing, AnEndBeforeTheStartSnapsToTheStart) {
    Pick(window->DTPicker1[1], QDate(2025, 8, 1));
    EXPECT_EQ(window->DTPicker1[1].Value(), QDate(2025, 9, 1));
    EXPECT_TRUE(window->Image2.Visible());
}

TEST_F(CalendarEditing, AHolidayPickIsCorrectedOnceAndAGoodPickHidesTheIcon) {
    // Winter start before the autumn end, the winter end after it: the winter end is taken.
    Pick(window->DTPicker2[2], QDate(2025, 10, 30));
    EXPECT_EQ(window->DTPicker2[2].Value(), QDate(2026, 1, 11));
    EXPECT_EQ(window->DTPicker2[1].Value(), QDate(2025, 11, 2));
    EXPECT_TRUE(window->Image2.Visible());
    // 27 December lies between the autumn end and the winter end, so nothing is corrected.
    Pick(window->DTPicker2[2], QDate(2025, 12, 27));
    EXPECT_FALSE(window->Image2.Visible());
}

TEST_F(CalendarEditing, AnAutumnStartBeforeTheYearSnapsWhicheverPickerCloses) {
    // Set by code, the wrong autumn start goes unchecked until another picker closes; then it is
    // found to lie before 1 September and takes the autumn end.
    window->DTPicker2[0].SetValue(QDate(2025, 8, 25));
    Pick(window->DTPicker2[3], QDate(2026, 1, 10));
    EXPECT_EQ(window->DTPicker2[0].Value(), QDate(2025, 11, 2));
    EXPECT_TRUE(window->Image2.Visible());
}

TEST_F(CalendarEditing, TheFirstAndTheLastDayOfTheYearAreAdded) {
    Pick(window->DTPicker3, QDate(2025, 9, 1));
    Pick(window->DTPicker3, QDate(2026, 5, 31));
    // New days are added at the end, not sorted in, so the names keep matching the dates before
    // them.
    EXPECT_EQ(Items(window->List1),
              (QStringList{"01.10.2025", "07.01.2026", "08.03.2026", "01.09.2025", "31.05.2026"}));
    EXPECT_EQ(window->Text1.Text(), "A\r\nB\r\nC\r\n");
    EXPECT_FALSE(window->Image2.Visible());
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(CalendarEditing, TheDayBeforeTheYearIsRefusedSilently) {
    Pick(window->DTPicker3, QDate(2025, 8, 31));
    EXPECT_EQ(window->List1.ListCount(), 3);
    EXPECT_EQ(window->DTPicker3.Value(), QDate(2025, 9, 1));
    EXPECT_TRUE(window->Image2.Visible());
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(CalendarEditing, ADuplicateIsRefusedWithTheMessageOnce) {
    // The icon is shown beforehand to prove that a duplicate hides it: here the message comes at
    // once instead.
    window->Image2.SetVisible(true);
    Pick(window->DTPicker3, QDate(2026, 1, 7));
    EXPECT_EQ(window->List1.ListCount(), 3);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].prompt, QString::fromUtf8("спроба вибрати некоректну дату"));
    EXPECT_EQ(window->DTPicker3.Value(), QDate(2025, 9, 1));
    EXPECT_FALSE(window->Image2.Visible());
}

TEST_F(CalendarEditing, RemovingTheSecondOfThreeDatesTakesItsNameLine) {
    const QPointF second = ItemCentre(1);
    DoubleClickAt(*window, second.x(), second.y());
    EXPECT_EQ(Items(window->List1), (QStringList{"01.10.2025", "08.03.2026"}));
    EXPECT_EQ(window->Text1.Text(), "A\r\nC\r\n");
    // Unloading saves the calendar; window is not used after it.
    program().unload<Form9>();
    EXPECT_EQ(ReadProgramFile("param.txt"), File(kYear2025, {"01.10.2025   A", "08.03.2026   C"}));
}

TEST_F(CalendarEditing, RemovingADateWithoutANameLineLeavesTheNames) {
    // One name line for three dates: the third date has no line to remove.
    window->Text1.SetText("A");
    window->List1.SetListIndex(2);
    window->RemovePublicHoliday();
    EXPECT_EQ(window->List1.ListCount(), 2);
    EXPECT_EQ(window->Text1.Text(), "A");
}

TEST_F(CalendarEditing, ADoubleClickOnAnEmptyListDoesNothing) {
    // The list is emptied but the names are not, so a wrongly removed line would show.
    window->List1.Clear();
    DoubleClickAt(*window, 3000 + 600, 2160 + 900);
    EXPECT_EQ(window->Text1.Text(), "A\r\nB\r\nC\r\n");
}

TEST_F(CalendarEditing, AClickOnTheNamesBoxHidesTheIcon) {
    window->Image2.SetVisible(true);
    ClickAt(*window, 4320 + 900, 2160 + 900);
    EXPECT_FALSE(window->Image2.Visible());
    EXPECT_TRUE(fakes.messages.shown.empty());
}

}  // namespace

namespace {

// A no-break space typed into a name (between a number and its word, as in "8 Березня") stays one: in the
// file, and in the names published at the next load.
TEST_F(CalendarEditing, ANoBreakSpaceTypedIntoANameIsSavedAndPublishedAsOne) {
    const QString name = QString::fromUtf8("8\u00A0Березня");
    auto* names = window->Text1.findChild<QPlainTextEdit*>();
    // The third name, "C": the text ends with a line break, so the last line is empty.
    names->moveCursor(QTextCursor::End);
    names->moveCursor(QTextCursor::Up);
    names->moveCursor(QTextCursor::EndOfLine);
    names->moveCursor(QTextCursor::StartOfLine, QTextCursor::KeepAnchor);
    // C is selected by now, so typing replaces it rather than adding to it.
    platform::testing::TypeText(*names, name);
    program().unload<Form9>();
    // A0 is the no-break space in Windows-1251; a plain space would be 20.
    EXPECT_TRUE(ReadProgramFile("param.txt").contains("08.03.2026   8\xA0\xC1\xE5\xF0\xE5\xE7\xED\xFF"));
    program().CollectUnloaded();
    // A new load reads the file back, so the last check covers the whole round trip.
    Calendar();
    EXPECT_EQ(module().PublicHolidayNames[2], name);
}

}  // namespace
