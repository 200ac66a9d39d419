/*
 * Drives the calendar window's drop-down menu, partly with clicks and pointer moves at points
 * given in twips, partly by calling its commands directly. The height of Frame1 tells whether the
 * menu is open. The highlighted item is the label with an opaque background, and Form9State keeps
 * its index, with -1 for none, so both must change together. Commands 0 to 3 reread the working
 * file, save it, save the default and show the default. The working file is written before the
 * window is shown, because loading reads it.
 */
#include <gtest/gtest.h>

#include "calendar/form9.h"
#include "calendar_bytes.h"
#include "calendar_window.h"

using namespace calendar_bytes;
using platform::testing::ClickAt;
using platform::testing::ControlAt;
using platform::testing::MoveTo;

namespace {

// One named holiday is enough to tell the file's content from the dates that tests add later.
const QByteArray kWorking = File(kYear2025, {"01.10.2025   A"});

class CalendarMenu : public CalendarWindowTest {
protected:
    void SetUp() override {
        WriteProgramFile("param.txt", kWorking);
        window = &ShownCalendar();
    }
    // Item k of the open menu, in twips from the window's corner.
    static double ItemTop(int k) { return 20 + 360 + 240 * k + 120; }
    bool Opaque(int k) const { return window->Label10[k].BackStyle() == 1; }
    Form9* window = nullptr;
};

TEST_F(CalendarMenu, TheHeaderOpensAndClosesTheMenu) {
    EXPECT_EQ(window->Frame1.Height(), Form9::kMenuClosedHeight);
    ClickAt(*window, 600, 100);
    EXPECT_EQ(window->Frame1.Height(), Form9::kMenuOpenHeight);
    ClickAt(*window, 600, 100);
    EXPECT_EQ(window->Frame1.Height(), Form9::kMenuClosedHeight);
}

TEST_F(CalendarMenu, ThePointerHighlightsOneItemAtATime) {
    window->ToggleCalendarMenu();
    // Items are 240 twips apart: item 1 is met at 20 + 360 + 240 + 120 = 740 and item 2 at 980.
    MoveTo(*window, 600, ItemTop(1));
    EXPECT_TRUE(Opaque(1));
    MoveTo(*window, 600, ItemTop(2));
    EXPECT_FALSE(Opaque(1));
    EXPECT_TRUE(Opaque(2));
    EXPECT_EQ(program().state<Form9State>().MenuHighlight, 2);
    // Closing the menu must also clear the highlight, or the item would still look selected when
    // the menu opens again.
    window->ToggleCalendarMenu();
    for (int k = 0; k <= 3; ++k) EXPECT_FALSE(Opaque(k));
    EXPECT_EQ(program().state<Form9State>().MenuHighlight, -1);
}

TEST_F(CalendarMenu, TheAreaAroundTheOpenMenuClosesIt) {
    window->ToggleCalendarMenu();
    MoveTo(*window, 1000, ItemTop(0));
    EXPECT_EQ(window->Frame1.Height(), Form9::kMenuOpenHeight);
    EXPECT_EQ(ControlAt(*window, 2600, 800), "Label11");
    // Moving the pointer onto Label11 is enough to close the menu; no click is needed.
    MoveTo(*window, 2600, 800);
    EXPECT_EQ(window->Frame1.Height(), Form9::kMenuClosedHeight);
}

// At x 1000 the area ends between y 1500 and 1700. Label4 and Label3 lie within that height but
// still receive the pointer themselves.
TEST_F(CalendarMenu, TheAreaLiesOverTheLargeCaptionsAndTheAutumnRowOnly) {
    EXPECT_EQ(ControlAt(*window, 1000, 1500), "Label11");  // over Label2
    EXPECT_EQ(ControlAt(*window, 2400, 800), "Label11");   // over Label5
    EXPECT_EQ(ControlAt(*window, 2400, 1050), "Label4");
    EXPECT_EQ(ControlAt(*window, 2400, 1300), "Label3");
    EXPECT_EQ(ControlAt(*window, 1000, 1700), "Label2");
    EXPECT_EQ(ControlAt(*window, 5900, 100), "");
}

TEST_F(CalendarMenu, ACommandClosesTheMenuFirst) {
    window->ToggleCalendarMenu();
    // The move highlights the item first, so the test can see the click clear the highlight as
    // well as close the menu.
    MoveTo(*window, 600, ItemTop(1));
    ClickAt(*window, 600, ItemTop(1));
    EXPECT_EQ(window->Frame1.Height(), Form9::kMenuClosedHeight);
    EXPECT_FALSE(Opaque(1));
    EXPECT_EQ(program().state<Form9State>().MenuHighlight, -1);
}

TEST_F(CalendarMenu, UndoRereadsTheWorkingFileWithoutPublishing) {
    window->List1.AddItem("08.03.2026");
    window->DTPicker1[0].SetValue(QDate(2025, 9, 2));
    // Image2 is switched on by hand so that the command's hiding of it can be observed.
    window->Image2.SetVisible(true);
    window->RunCalendarMenuCommand(0);
    EXPECT_EQ(Items(window->List1), QStringList{"01.10.2025"});
    EXPECT_EQ(window->DTPicker1[0].Value(), QDate(2025, 9, 1));
    EXPECT_FALSE(window->Image2.Visible());
    EXPECT_EQ(module().PublicHolidayDates, (std::vector<QDate>{QDate(2025, 10, 1), QDate()}));
}

TEST_F(CalendarMenu, SaveAndSaveAsDefaultWriteTheirFiles) {
    window->List1.AddItem("08.03.2026");
    window->Text1.SetText("A\r\nC");
    window->RunCalendarMenuCommand(1);
    EXPECT_EQ(ReadProgramFile("param.txt"), File(kYear2025, {"01.10.2025   A", "08.03.2026   C"}));
    // Dates and names pair by position, so removing a date means taking its name out of Text1 as
    // well. The window now differs from param.txt, which command 2 must leave alone.
    window->List1.RemoveItem(0);
    window->Text1.SetText("C");
    window->RunCalendarMenuCommand(2);
    EXPECT_EQ(ReadProgramFile("param1.txt"), File(kYear2025, {"08.03.2026   C"}));
    EXPECT_EQ(ReadProgramFile("param.txt"), File(kYear2025, {"01.10.2025   A", "08.03.2026   C"}));
}

TEST_F(CalendarMenu, RestoreTheDefaultShowsItAndClosingMakesItTheWorkingCalendar) {
    const QByteArray defaults = File(kYear2025, {"24.08.2026   " + kIndependenceDay});
    WriteProgramFile("param1.txt", defaults);
    window->Image2.SetVisible(true);
    window->RunCalendarMenuCommand(3);
    EXPECT_EQ(Items(window->List1), QStringList{"24.08.2026"});
    EXPECT_FALSE(window->Image2.Visible());
    // The unload saves what the window shows to param.txt, although it came from param1.txt.
    window->close();
    EXPECT_EQ(ReadProgramFile("param.txt"), defaults);
}

// Without a file to read, even the unsaved date stays in the list, but Image2 is hidden all the
// same.
TEST_F(CalendarMenu, RestoreWithoutADefaultFileKeepsWhatTheWindowShows) {
    window->List1.AddItem("08.03.2026");
    window->Image2.SetVisible(true);
    window->RunCalendarMenuCommand(3);
    EXPECT_EQ(Items(window->List1), (QStringList{"01.10.2025", "08.03.2026"}));
    EXPECT_FALSE(window->Image2.Visible());
}

// Unlike a failed save on closing, this one leaves the window loaded. The message is Russian
// because no language was stored.
TEST_F(CalendarMenu, ASaveCommandThatFailsIsReportedAndTheWindowStays) {
    ASSERT_TRUE(QDir(fakes.folders.ProgramFolder()).mkdir("param1.txt"));
    window->RunCalendarMenuCommand(2);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_TRUE(fakes.messages.shown[0].prompt.contains("param1.txt"));
    EXPECT_TRUE(fakes.messages.shown[0].prompt.contains(QString::fromUtf8("Не удалось")));
    EXPECT_TRUE(program().isLoaded<Form9>());
}

}  // namespace
