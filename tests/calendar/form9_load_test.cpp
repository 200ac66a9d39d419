/*
 * Checks how the calendar window reads param.txt or param1.txt when it loads, publishes school
 * year, holiday periods and public holidays to the shared module, and writes param.txt when it
 * unloads. Tests put their files in place first, because Calendar() loads the window and reads
 * them at once. They then compare three things that must agree: the controls, the module's arrays
 * and the bytes on disk. The published holiday vectors carry one extra empty entry at the end, so
 * a calendar without holidays still publishes one element. Tests that load twice call
 * CollectUnloaded() after the unload.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "calendar/form9.h"
#include "calendar_bytes.h"
#include "calendar_window.h"
#include "support/case_names.h"

using namespace calendar_bytes;

namespace {

using qm_cases::PrintTo;

// The date a picker holds until a line of the file sets it, so finding it after a load means that
// nothing was read into that field.
const QDate kCreated(2008, 9, 24);

struct RoundTripCase {
    const char* name;
    QByteArray file;
};

class CalendarRoundTrip : public CalendarWindowTest, public ::testing::WithParamInterface<RoundTripCase> {};

// There is no edit between load and unload, so reading and writing must be exact inverses for
// these files, down to line order, empty names and unusual bytes.
TEST_P(CalendarRoundTrip, AFileTheSystemWroteIsSavedUnchanged) {
    WriteProgramFile("param.txt", GetParam().file);
    Calendar();
    program().unload<Form9>();
    EXPECT_EQ(ReadProgramFile("param.txt"), GetParam().file);
}

// A holiday line is a ten-character date, three spaces and the name. A line that ends after the
// spaces is therefore a holiday with an empty name, and its spaces must survive the save.
INSTANTIATE_TEST_SUITE_P(
    Files, CalendarRoundTrip,
    ::testing::Values(RoundTripCase{"no_public_holidays", File(kYear2025, {})},
                      RoundTripCase{"named_holidays", File(kYear2025, {"07.01.2026   " + kChristmas,
                                                                       "24.08.2026   " + kIndependenceDay})},
                      RoundTripCase{"a_date_without_a_name",
                                    File(kYear2025, {"01.10.2025   A", "07.01.2026   ", "08.03.2026   C"})},
                      RoundTripCase{"not_sorted", File(kYear2025, {"08.03.2026   C", "01.10.2025   A"})},
                      // Windows-1251 leaves 0x98 undefined; 0xA0 is the no-break space.
                      RoundTripCase{"names_with_the_undefined_byte_and_no_break_spaces",
                                    File(kYear2025, {"07.01.2026   \x98" + kChristmas + "\x98",
                                                     "08.03.2026   8\xA0\xE1\xE5\xF0\xE5\xE7\xED\xFF",
                                                     "24.08.2026   \xA0"})}),
    [](const auto& info) { return std::string(info.param.name); });

class CalendarLoad : public CalendarWindowTest {};

// With neither file present the creation date is not just shown but published too, so readers of
// the module get valid dates for the year and the periods.
TEST_F(CalendarLoad, NoFileShowsAndPublishesTheCreatedDay) {
    Form9& window = Calendar();
    for (int k : {0, 1}) EXPECT_EQ(window.DTPicker1[k].Value(), kCreated);
    for (int k = 0; k <= 5; ++k) EXPECT_EQ(window.DTPicker2[k].Value(), kCreated);
    EXPECT_EQ(module().SchoolYear, (std::array<QDate, 2>{kCreated, kCreated}));
    for (const QDate& d : module().HolidayPeriods) EXPECT_EQ(d, kCreated);
    EXPECT_EQ(module().PublicHolidayDates, std::vector<QDate>{QDate()});
    EXPECT_EQ(module().PublicHolidayNames, std::vector<QString>{QString()});
}

TEST_F(CalendarLoad, TheWorkingFileIsShownAndPublished) {
    WriteProgramFile("param.txt",
                     File(kYear2025, {"07.01.2026   " + kChristmas, "24.08.2026   " + kIndependenceDay}));
    Form9& window = Calendar();
    EXPECT_EQ(window.DTPicker1[1].Value(), QDate(2026, 5, 31));
    EXPECT_EQ(window.DTPicker2[4].Value(), QDate(2026, 3, 23));
    // The list holds the dates alone. The names sit in Text1, and the two are paired by line
    // position.
    EXPECT_EQ(Items(window.List1), (QStringList{"07.01.2026", "24.08.2026"}));
    EXPECT_EQ(module().SchoolYear, kYear2025Span);
    EXPECT_EQ(module().HolidayPeriods, kYear2025Holidays);
    EXPECT_EQ(module().PublicHolidayDates,
              (std::vector<QDate>{QDate(2026, 1, 7), QDate(2026, 8, 24), QDate()}));
    // The file holds single-byte text, so these literals also check that names are decoded to
    // Unicode before they are published.
    EXPECT_EQ(
        module().PublicHolidayNames,
        (std::vector<QString>{QString::fromUtf8("Різдво"), QString::fromUtf8("День незалежності"), ""}));
}

// The default file serves as a source here: the unload writes to param.txt whichever file was
// read, and param1.txt must keep its bytes.
TEST_F(CalendarLoad, OnlyTheDefaultFileIsShownAndTheFirstSaveCreatesTheWorkingFile) {
    const QByteArray defaults = File(kYear2025, {"07.01.2026   " + kChristmas});
    WriteProgramFile("param1.txt", defaults);
    EXPECT_EQ(Calendar().DTPicker1[0].Value(), QDate(2025, 9, 1));
    EXPECT_EQ(module().PublicHolidayDates.front(), QDate(2026, 1, 7));
    program().unload<Form9>();
    EXPECT_EQ(ReadProgramFile("param.txt"), defaults);
    EXPECT_EQ(ReadProgramFile("param1.txt"), defaults);
}

TEST_F(CalendarLoad, TheWorkingFileComesBeforeTheDefault) {
    WriteProgramFile("param1.txt", File(kYear2025, {"07.01.2026   X"}));
    std::array<QByteArray, 8> other = kYear2025;
    // A different first day tells the two files apart. The empty holiday list below also shows
    // that holidays of the default file are not merged in.
    other[0] = "02.09.2025";
    WriteProgramFile("param.txt", File(other, {}));
    Calendar();
    EXPECT_EQ(module().SchoolYear[0], QDate(2025, 9, 2));
    EXPECT_EQ(module().PublicHolidayDates, std::vector<QDate>{QDate()});
}

// A check that the name exists would accept the folder and then read nothing, so the load has to
// ask for a real file before it passes over param1.txt.
TEST_F(CalendarLoad, AFolderNamedLikeTheWorkingFileIsNoFileAndTheDefaultIsRead) {
    ASSERT_TRUE(QDir(fakes.folders.ProgramFolder()).mkdir("param.txt"));
    WriteProgramFile("param1.txt", File(kYear2025, {}));
    Calendar();
    EXPECT_EQ(module().SchoolYear, kYear2025Span);
}

// The dates set the number of entries: the third one gets an empty name, and the closing empty
// entry brings the size to 4. On disk the nameless date keeps its three spaces.
TEST_F(CalendarLoad, ThreeDatesAndTwoNameLinesPublishAnEmptyThirdName) {
    WriteProgramFile("param.txt", File(kYear2025, {}));
    Form9& window = Calendar();
    for (const char* d : {"01.10.2025", "07.01.2026", "08.03.2026"}) window.List1.AddItem(d);
    window.Text1.SetText("A\r\nB");
    // Changing the controls does not touch the module, so the edited list has to be published by
    // hand before it is checked.
    window.PublishCalendar();
    EXPECT_EQ(module().PublicHolidayNames, (std::vector<QString>{"A", "B", "", ""}));
    EXPECT_EQ(module().PublicHolidayDates.size(), 4u);
    program().unload<Form9>();
    EXPECT_EQ(ReadProgramFile("param.txt"),
              File(kYear2025, {"01.10.2025   A", "07.01.2026   B", "08.03.2026   "}));
}

// A name beyond the last date has nothing to pair with, so C is neither published nor saved.
TEST_F(CalendarLoad, ThreeNameLinesAndTwoDatesLeaveTheThirdNameOut) {
    WriteProgramFile("param.txt", File(kYear2025, {}));
    Form9& window = Calendar();
    for (const char* d : {"01.10.2025", "07.01.2026"}) window.List1.AddItem(d);
    window.Text1.SetText("A\r\nB\r\nC");
    window.PublishCalendar();
    EXPECT_EQ(module().PublicHolidayNames, (std::vector<QString>{"A", "B", ""}));
    program().unload<Form9>();
    EXPECT_EQ(ReadProgramFile("param.txt"), File(kYear2025, {"01.10.2025   A", "07.01.2026   B"}));
}

TEST_F(CalendarLoad, AnEightyCharacterNameIsSavedWholeAndReadBackAsSeventyFive) {
    WriteProgramFile("param.txt", File(kYear2025, {}));
    // Seventy letters and ten digits make 80 characters. The 75 that are read back end in 01234,
    // so a cut at another place would show.
    const QByteArray name = QByteArray(70, 'n') + "0123456789";
    Form9& window = Calendar();
    window.List1.AddItem("01.10.2025");
    window.Text1.SetText(QString::fromLatin1(name));
    program().unload<Form9>();
    EXPECT_EQ(ReadProgramFile("param.txt"), File(kYear2025, {"01.10.2025   " + name}));
    // The next Calendar() has to load from the saved file and not reuse the old window, so the
    // unloaded one is collected first.
    program().CollectUnloaded();
    Calendar();
    EXPECT_EQ(module().PublicHolidayNames.front(), QString::fromLatin1(name.left(75)));
}

// Names are split at line breaks, not at displayed rows. If a wrapped row counted as a line, the
// rest of the long name would land on 25.12.2025 and push the next name off its date.
TEST_F(CalendarLoad, AWrappedNameStaysOneLineAndTheNextNameKeepsItsDate) {
    WriteProgramFile("param.txt", File(kYear2025, {}));
    const QString wide =
        QString::fromUtf8("День захисників і захисниць України та Покрови Пресвятої Богородиці");
    // The window must be shown, since a hidden one has no editor to wrap the text.
    Form9& window = ShownCalendar();
    window.List1.AddItem("14.10.2025");
    window.List1.AddItem("25.12.2025");
    window.Text1.SetText(wide + "\r\n" + QString::fromUtf8("Різдво"));
    // Two names on more than two rows prove that wrapping took place; without it the test would
    // show nothing.
    ASSERT_GT(window.Text1.DisplayRowCount(), 2);
    program().unload<Form9>();
    program().CollectUnloaded();
    Calendar();
    EXPECT_EQ(module().PublicHolidayNames, (std::vector<QString>{wide, QString::fromUtf8("Різдво"), ""}));
    EXPECT_EQ(module().PublicHolidayDates,
              (std::vector<QDate>{QDate(2025, 10, 14), QDate(2025, 12, 25), QDate()}));
}

TEST_F(CalendarLoad, SixDatesOnlyLeaveTheSpringPickersAsCreated) {
    QByteArray six;
    for (int i = 0; i < 6; ++i) six += kYear2025[i] + "\r\n";
    WriteProgramFile("param.txt", six);
    Form9& window = Calendar();
    EXPECT_EQ(window.DTPicker2[3].Value(), QDate(2026, 1, 11));
    EXPECT_EQ(window.DTPicker2[4].Value(), kCreated);
    EXPECT_EQ(window.DTPicker2[5].Value(), kCreated);
    EXPECT_EQ(window.List1.ListCount(), 0);
    EXPECT_EQ(window.Text1.Text(), "");
    EXPECT_EQ(module().PublicHolidayDates, std::vector<QDate>{QDate()});
}

TEST_F(CalendarLoad, AHolidayLineWithoutADateIsDroppedWithItsName) {
    // "Oct 2025" and five spaces fill the same 13 columns as a date and its gap, so B is still
    // read as a name. It must go with its line, or it would move onto 08.03.2026.
    WriteProgramFile("param.txt", File(kYear2025, {"01.10.2025   A", "Oct 2025     B", "08.03.2026   C"}));
    Calendar();
    EXPECT_EQ(module().PublicHolidayDates,
              (std::vector<QDate>{QDate(2025, 10, 1), QDate(2026, 3, 8), QDate()}));
    EXPECT_EQ(module().PublicHolidayNames, (std::vector<QString>{"A", "C", ""}));
}

TEST_F(CalendarLoad, EditsStayInTheWindowUntilItsNextLoad) {
    WriteProgramFile("param.txt", File(kYear2025, {}));
    Form9& window = Calendar();
    window.List1.AddItem("01.10.2025");
    // The added date is still missing from the module. It gets there by way of the file: the
    // unload saves it and the next load publishes it.
    EXPECT_EQ(module().PublicHolidayDates, std::vector<QDate>{QDate()});
    program().unload<Form9>();
    program().CollectUnloaded();
    Calendar();
    EXPECT_EQ(module().PublicHolidayDates, (std::vector<QDate>{QDate(2025, 10, 1), QDate()}));
}

TEST_F(CalendarLoad, ASecondUnloadSavesNothing) {
    Calendar();
    program().unload<Form9>();
    // Removing the saved file makes a second save visible, because it would create the file again.
    ASSERT_TRUE(QFile::remove(ProgramFile("param.txt")));
    program().unload<Form9>();
    EXPECT_FALSE(QFile::exists(ProgramFile("param.txt")));
}

// param.txt in the current directory only: the read opens the program folder's and finds nothing.
class CalendarLoadTwoFolders : public CalendarWindowTest {
protected:
    // Passing true keeps the current directory apart from the program folder, so a test can put a
    // file in one and not the other.
    CalendarLoadTwoFolders() : CalendarWindowTest(true) {}
};

TEST_F(CalendarLoadTwoFolders, TheWorkingFileOnlyInTheCurrentDirectoryReadsNothing) {
    QFile current(CurrentFile("param.txt"));
    ASSERT_TRUE(current.open(QIODevice::WriteOnly));
    current.write(File(kYear2025, {"07.01.2026   X"}));
    current.close();
    // A readable default is at hand, yet the created dates are expected. Once param.txt has been
    // found, an empty read does not lead on to this file.
    WriteProgramFile("param1.txt", File(kYear2025, {"07.01.2026   X"}));
    Form9& window = Calendar();
    EXPECT_EQ(window.DTPicker1[0].Value(), kCreated);
    EXPECT_EQ(module().SchoolYear, (std::array<QDate, 2>{kCreated, kCreated}));
    EXPECT_EQ(module().HolidayPeriods[5], kCreated);
    EXPECT_EQ(module().PublicHolidayDates, std::vector<QDate>{QDate()});
}

// The file is looked for in one folder and read from the other. The text "ignored" holds no dates,
// so the right school year can come from the program folder's copy alone.
TEST_F(CalendarLoadTwoFolders, TheDefaultFileIsFoundInTheCurrentDirectoryAndReadFromTheProgramFolder) {
    QFile current(CurrentFile("param1.txt"));
    ASSERT_TRUE(current.open(QIODevice::WriteOnly));
    current.write("ignored");
    current.close();
    WriteProgramFile("param1.txt", File(kYear2025, {}));
    Calendar();
    EXPECT_EQ(module().SchoolYear, kYear2025Span);
}

struct LanguageCase {
    const char* name;
    int stored;  // -1: no settings file
    const char* label1Start;
    const char* item3;
    const char* tip;
};

class CalendarLanguage : public CalendarWindowTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(CalendarLanguage, TheLoadAppliesTheStoredLanguage) {
    // With -1 nothing is stored, and the case expects the same Russian texts as a stored 0, which
    // makes Russian the fallback.
    if (GetParam().stored >= 0) StoreLanguage(GetParam().stored);
    Form9& window = Calendar();
    EXPECT_TRUE(window.Label1.Caption().startsWith(QString::fromUtf8(GetParam().label1Start)));
    EXPECT_EQ(window.Label10[3].Caption(), QString::fromUtf8(GetParam().item3));
    EXPECT_EQ(window.List1.ToolTipText(), QString::fromUtf8(GetParam().tip));
    // This caption is the same in both languages, so one expected text serves all the cases.
    EXPECT_EQ(window.Label6.Caption(), QString::fromUtf8("   файл"));
}

INSTANTIATE_TEST_SUITE_P(
    Settings, CalendarLanguage,
    ::testing::Values(LanguageCase{"no_settings_russian", -1, "  учебный год :", "восстановить по умолчанию",
                                   "двойной клик - удаление"},
                      LanguageCase{"ukrainian", 1, "  навчальний рік :", "відновити за замовчуванням",
                                   "подвійний клік - видалення"},
                      LanguageCase{"russian", 0, "  учебный год :", "восстановить по умолчанию",
                                   "двойной клик - удаление"}),
    [](const auto& info) { return std::string(info.param.name); });

class CalendarSaveFailure : public CalendarWindowTest {};

// The folder is made after the window has loaded, so it affects the save alone. Closing unloads
// the window, the save fails, and one message appears in Ukrainian, the stored language. The
// window must still go away, or a failing disk would keep it open.
TEST_F(CalendarSaveFailure, IsReportedInTheCurrentLanguageAndTheUnloadCompletes) {
    StoreLanguage(1);
    Form9& window = ShownCalendar();
    // A folder where param.txt should be cannot be replaced by the file.
    ASSERT_TRUE(QDir(fakes.folders.ProgramFolder()).mkdir("param.txt"));
    window.close();
    EXPECT_FALSE(program().isLoaded<Form9>());
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_TRUE(fakes.messages.shown[0].prompt.contains("param.txt"));
    EXPECT_TRUE(fakes.messages.shown[0].prompt.contains(QString::fromUtf8("Не вдалося")));
    EXPECT_EQ(fakes.messages.shown[0].title, "Qm");
}

}  // namespace
