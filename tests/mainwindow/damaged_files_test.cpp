#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "calendar/calendar_bytes.h"
#include "calendar/calendar_file.h"
#include "main_window_fixture.h"
#include "model/safe_file.h"
#include "structure/record_bytes.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

using main_window_testing::MainWindowTest;
namespace rb = record_bytes;

QByteArray DayStructure(const QByteArray& schedule, const QByteArray& settings) {
    QByteArray file;
    for (int r = 1; r <= 8; ++r) file += rb::Record(schedule);
    return file + rb::Record(settings);
}

// A structure that reads well, but whose bell times, once computed, no longer fit a record: every time
// is stored as a short integer and the breaks are long texts that spell 5.
QByteArray StructureThatNeverFits() {
    QByteArray schedule;
    for (int array = 0; array < 4; ++array) {
        schedule += rb::Empty();
        for (int i = 1; i <= 8; ++i) schedule += rb::Integer(0);
    }
    schedule += rb::Empty();
    for (int i = 1; i <= 7; ++i) schedule += rb::Text("0000000000000000005");
    schedule += rb::Integer(5);
    schedule += rb::Join({rb::Empty(), rb::Text("10"), rb::Text("10"), rb::Text("25")});
    return DayStructure(schedule, rb::Join({rb::Integer(9), rb::Text("00"), rb::Double(45), rb::Le16(8)}));
}

QByteArray TimetableWithAnUnknownKind() {
    QByteArray bytes(100 * 30, '\0');
    bytes.replace(0, 4, QByteArray("\x63\x00\x01\x02", 4));
    return bytes;
}

QByteArray SettingsWithLanguage(int stored) {
    QByteArray bytes(160, '\0');
    bytes[80] = char(stored);
    return bytes;
}

QByteArray CalendarWith(const char* firstDate, std::initializer_list<QByteArray> holidays = {}) {
    std::array<QByteArray, 8> dates = calendar_bytes::kYear2025;
    dates[0] = firstDate;
    return calendar_bytes::File(dates, holidays);
}

struct DamagedCase {
    const char* name;
    const char* file;
    QByteArray bytes;  // empty: a FIFO stands in the file's place
    // cl.bzd is written by the appearance window and the language switch only, not at every exit.
    bool savedAtExit = true;
};

void PrintTo(const DamagedCase& c, std::ostream* out) {
    *out << c.name;
}

// The start-up on a school Monday with one damaged file: the windows take their defaults, the file is
// kept aside before the exit writes over it, and the user is told once, in the current language.
class DamagedFileAtStart : public MainWindowTest, public ::testing::WithParamInterface<DamagedCase> {
protected:
    void SetUp() override {
        // A read that waits on the pipe would hold the test for ever: it ends it instead.
        ::alarm(60);
        if (Fifo()) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(ProgramFile(GetParam().file)).constData(), 0600), 0);
        } else {
            WriteProgramFile(GetParam().file, GetParam().bytes);
        }
    }
    void TearDown() override { ::alarm(0); }
    bool Fifo() const { return GetParam().bytes.isEmpty(); }
    QString DamagedNotice() const {
        return QString::fromUtf8("Файл %1 повреждён").arg(QFileInfo(GetParam().file).fileName());
    }
};

TEST_P(DamagedFileAtStart, IsKeptAsideAndToldOnceAndTheExitSavesTheDefaults) {
    fakes.clock.Set(SchoolMonday(), QTime(10, 0));
    Form5& main = program().form<Form5>();
    TellPendingReports(program());
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_TRUE(fakes.messages.shown[0].prompt.startsWith(DamagedNotice())) << GetParam().file;
    EXPECT_EQ(module().LanguageFlag, 1);
    const QString copy = ProgramFile(QString(GetParam().file) + ".damaged");
    if (Fifo()) {
        EXPECT_FALSE(QFileInfo::exists(copy));
    } else {
        EXPECT_TRUE(fakes.messages.shown[0].prompt.contains(QFileInfo(copy).fileName()));
        EXPECT_EQ(ReadProgramFile(QString(GetParam().file) + ".damaged"), GetParam().bytes);
    }

    main.ExitProgram();
    // A pipe is never replaced: its save fails and says so. A damaged file is written whole.
    if (Fifo() && GetParam().savedAtExit) {
        ASSERT_EQ(fakes.messages.shown.size(), 2u);
        EXPECT_TRUE(fakes.messages.shown[1].prompt.contains(QFileInfo(GetParam().file).fileName()));
        EXPECT_EQ(KindOfPath(ProgramFile(GetParam().file)), PathKind::Other);
    } else {
        EXPECT_EQ(fakes.messages.shown.size(), 1u) << fakes.messages.shown.back().prompt.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileAtStart,
    ::testing::Values(
        DamagedCase{
            "structure_length_of_letters", "rr.bzd",
            DayStructure({}, rb::Join({rb::Integer(9), rb::Text("00"), rb::Text("abc"), rb::Le16(8)}))},
        DamagedCase{"structure_that_never_fits_its_records", "rr.bzd", StructureThatNeverFits()},
        DamagedCase{"timetable_of_an_unknown_kind", "r.bzd", TimetableWithAnUnknownKind()},
        DamagedCase{"settings_language_seven", "cl.bzd", SettingsWithLanguage(7), false},
        DamagedCase{"calendar_february_31", "param.txt", CalendarWith("31.02.2026")},
        DamagedCase{"calendar_holiday_of_year_one", "param.txt",
                    CalendarWith("01.09.2025", {"01.01.0001   A", "08.03.2026   B"})},
        DamagedCase{"structure_pipe", "rr.bzd", {}}, DamagedCase{"timetable_pipe", "r.bzd", {}},
        DamagedCase{"settings_pipe", "cl.bzd", {}, false}, DamagedCase{"calendar_pipe", "param.txt", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, AFirstStartWithoutAnyFileTellsNothing) {
    fakes.clock.Set(SchoolMonday(), QTime(10, 0));
    program().form<Form5>().ExitProgram();
    TellPendingReports(program());
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_TRUE(QDir(fakes.folders.ProgramFolder()).entryList({"*.damaged"}).isEmpty());
}

TEST_F(MainWindowTest, AHolidayOfAYearTheCalendarCannotHoldIsDroppedWithItsNameAndNeverSaved) {
    WriteProgramFile("param.txt", CalendarWith("01.09.2025", {"01.01.0001   A", "08.03.2026   B"}));
    Form9& calendar = program().form<Form9>();
    EXPECT_EQ(module().PublicHolidayDates, (std::vector<QDate>{QDate(2026, 3, 8), QDate()}));
    EXPECT_EQ(module().PublicHolidayNames, (std::vector<QString>{"B", ""}));
    calendar.SaveCalendar();
    const QByteArray saved = ReadProgramFile("param.txt");
    EXPECT_FALSE(saved.contains("1601"));
    EXPECT_FALSE(saved.contains("0001"));
    EXPECT_TRUE(saved.contains("08.03.2026   B"));
}

}  // namespace
