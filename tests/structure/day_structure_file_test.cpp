/*
 * Checks that the day structure survives in rr.bzd and that an unusable file does no harm. The
 * file holds eight records of 450 bytes with the bell schedule and a ninth with the settings.
 * Loading the window reads it and closing the window writes it, while the structure itself lives
 * on in the module between the two. Restart is therefore called where a value has to come from the
 * file, and left out where the value in memory has to win. Some tests compare raw bytes, others
 * the captions, whose index 0 is lesson 1.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "record_bytes.h"
#include "structure/day_structure.h"
#include "structure/day_structure_file.h"
#include "structure/form4.h"
#include "support/case_names.h"
#include "support/qm_test.h"

namespace {

using qm_cases::PrintTo;

namespace rb = record_bytes;

// The bell schedule of a first run: all lesson times are doubles but the minutes 0 and 5, which are
// texts; the breaks and the parts are the first run's texts.
QByteArray FirstRunSchedule() {
    // The four lists hold lessons 1 to 8; the unused element 0 is written separately before each
    // of them.
    const int startHour[] = {9, 9, 10, 11, 12, 13, 14, 14};
    const int startMinute[] = {0, 50, 40, 30, 20, 10, 0, 50};
    const int endHour[] = {9, 10, 11, 12, 13, 13, 14, 15};
    const int endMinute[] = {45, 35, 25, 15, 5, 55, 45, 35};
    const auto minute = [](int m) {
        // The minutes 0 and 5 are texts of two digits, and every other minute is a double, just as
        // the computation leaves them.
        return m == 0 ? rb::Text("00") : m == 5 ? rb::Text("05") : rb::Double(m);
    };
    QByteArray out;
    out += rb::Empty();
    for (int h : startHour) out += rb::Double(h);
    out += rb::Empty();
    for (int m : startMinute) out += minute(m);
    out += rb::Empty();
    for (int h : endHour) out += rb::Double(h);
    out += rb::Empty();
    for (int m : endMinute) out += minute(m);
    out += rb::Empty();
    // Seven breaks only: the element after lesson 8 is written as an empty value in the next line.
    for (int i = 1; i <= 7; ++i) out += rb::Text("5");
    out += rb::Empty();
    // The unused element 0 and the three parts, which add up to the 45 minutes of a lesson.
    out += rb::Join({rb::Empty(), rb::Text("10"), rb::Text("10"), rb::Text("25")});
    return out;
}

// Repeats one schedule eight times, so the settings begin at byte 8 * 450 = 3600.
QByteArray FileOf(const QByteArray& schedule, const QByteArray& settings) {
    QByteArray file;
    for (int r = 1; r <= 8; ++r) file += rb::Record(schedule);
    return file + rb::Record(settings);
}

class DayStructureFile : public QmTest {
protected:
    // The first call after a start or a close loads the window and with it the file.
    Form4& Load() { return program().form<Form4>(); }
    void Close() {
        // The save happens on the way out, so a test may look at the file only after Close.
        program().unload<Form4>();
        program().CollectUnloaded();
    }
};

TEST_F(DayStructureFile, AFirstRunClosedWritesEightSchedulesAndTheSettings) {
    Load();
    Close();
    // The three settings carry a tag that tells their kind, but the lesson count is a bare 16-bit
    // number. The length is a double here and the hour an integer, so a change of kind shows up as
    // different bytes.
    const QByteArray settings = rb::Join({rb::Integer(9), rb::Text("00"), rb::Double(45), rb::Le16(8)});
    // Hex text makes a failure show which bytes differ.
    EXPECT_EQ(ReadProgramFile("rr.bzd").toHex(' '), FileOf(FirstRunSchedule(), settings).toHex(' '));
}

TEST_F(DayStructureFile, ASaveAndALoadGiveBackEveryValueWithItsKind) {
    Form4& form = Load();
    form.Picture5_MouseMove({1, 0, 320, 50});   // 8:15, single
    form.Picture2_MouseMove({1, 0, 1000, 50});  // 40 minutes, single
    form.Picture3_MouseMove(0, {1, 0, 300, 50});
    form.Picture1_MouseMove({1, 0, 1000, 50});  // 5 lessons
    form.Picture4_MouseMove({1, 0, 1000, 50});
    // These are copies, so neither the close nor the restart can change what the loaded values are
    // compared with.
    const DaySettingsRecord day = module().DaySettings;
    const BellScheduleRecord bells = module().BellSchedule;
    Close();
    // Without the restart the module would still hold the edited values, and the test would pass
    // even if nothing came from the file.
    Restart();
    Load();
    const auto same = [](const auto& a, const auto& b) {
        // Goes through every element, the unused first one included, and names the index when a
        // value differs.
        for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << "element " << i;
    };
    EXPECT_EQ(module().DaySettings.StartHour, day.StartHour);
    EXPECT_EQ(module().DaySettings.StartMinute, day.StartMinute);
    EXPECT_EQ(module().DaySettings.LessonLength, day.LessonLength);
    EXPECT_EQ(module().DaySettings.LessonsPerDay, 5);
    same(module().BellSchedule.LessonStartHour, bells.LessonStartHour);
    same(module().BellSchedule.LessonStartMinute, bells.LessonStartMinute);
    same(module().BellSchedule.LessonEndHour, bells.LessonEndHour);
    same(module().BellSchedule.LessonEndMinute, bells.LessonEndMinute);
    same(module().BellSchedule.BreakAfter, bells.BreakAfter);
    same(module().BellSchedule.PartMinutes, bells.PartMinutes);
}

// The minute must not come back as the number 0, which would no longer be the two-digit text that
// the window set.
TEST_F(DayStructureFile, TheStartMinuteZeroStaysTheTextAcrossASaveAndALoad) {
    Load().Picture5_MouseMove({1, 0, 250, 50});  // 8:00
    EXPECT_EQ(module().DaySettings.StartMinute, TaggedValue::Text("00"));
    Close();
    Restart();
    Load();
    EXPECT_EQ(module().DaySettings.StartMinute, TaggedValue::Text("00"));
    EXPECT_EQ(module().DaySettings.StartHour, TaggedValue::Single(8));
    EXPECT_EQ(module().BellSchedule.LessonStartMinute[1], TaggedValue::Text("00"));
}

TEST_F(DayStructureFile, AStartMinuteOfFiveIsWrittenWithTheTextTag) {
    Form4& form = Load();
    form.Picture5_MouseMove({1, 0, 320, 50});     // 8:15
    form.Picture2_MouseMove({1, 0, 1000, 50});    // 40 minutes
    // The break makes lesson 2 start at 8:15 + 40 + 10 minutes, which is 9:05, the minute this
    // test needs.
    form.Picture3_MouseMove(0, {1, 0, 300, 50});  // 10 minutes after lesson 1
    EXPECT_EQ(form.Label15[1].Caption(), "9:05");
    Close();
    // Lesson 2's start minute follows the nine start hours and the start minutes of 0 and 1.
    const QByteArray record = ReadProgramFile("rr.bzd").left(450);
    const QByteArray hours = rb::Join({rb::Empty(), rb::Single(8), rb::Single(9)});
    // The position found below means something only if the record begins with these hours.
    ASSERT_TRUE(record.startsWith(hours));
    RecordReader reader(record);
    // Tagged values differ in length, so the place cannot be calculated as a fixed offset; the
    // reader has to step over nine hours and two minutes.
    for (int i = 0; i < 11; ++i) reader.tagged();
    EXPECT_EQ(record.mid(reader.position(), 6).toHex(' '), rb::Text("05").toHex(' '));
}

TEST_F(DayStructureFile, LessonsPerDayIsReadAsAPlainIntegerAfterTextsOfDifferentLengths) {
    // The texts have two, one and three characters, so the lesson count is found only if each text
    // is read by its own length. The zero bytes before them serve as a schedule without values,
    // and the settings are accepted though they do not fill a whole record.
    WriteProgramFile("rr.bzd", QByteArray(8 * 450, '\0') +
                                   rb::Join({rb::Text("10"), rb::Text("5"), rb::Text("045"), rb::Le16(3)}));
    Form4& form = Load();
    EXPECT_EQ(module().DaySettings.LessonsPerDay, 3);
    EXPECT_EQ(form.Label1.Caption(), "3");
    // The settings are shown as they were stored, while the lesson times are computed and get the
    // two-digit minute: "5" becomes 10:05, and "045" counts as 45 minutes, which gives 10:50.
    EXPECT_EQ(form.Label13.Caption(), "10:5");
    EXPECT_EQ(form.Label15[0].Caption(), "10:05");
    EXPECT_EQ(form.Label16[0].Caption(), "10:50");
}

TEST_F(DayStructureFile, OnlyTheEighthScheduleRecordCounts) {
    const auto schedule = [](int breakMinutes) {
        QByteArray out;
        // Four lists of nine lesson times, left empty because they are computed anew on loading.
        for (int i = 0; i < 36; ++i) out += rb::Empty();
        out += rb::Empty();
        for (int i = 1; i <= 8; ++i) out += rb::Integer(breakMinutes);
        return out + rb::Join({rb::Empty(), rb::Integer(10), rb::Integer(10), rb::Integer(25)});
    };
    QByteArray file;
    for (int r = 1; r <= 7; ++r) file += rb::Record(schedule(30));
    // Only this record has breaks of 15, so the result tells which one was used.
    file += rb::Record(schedule(15));
    file += rb::Join({rb::Integer(8), rb::Text("00"), rb::Integer(45), rb::Le16(8)});
    WriteProgramFile("rr.bzd", file);
    Form4& form = Load();
    EXPECT_EQ(form.Label4[0].Caption(), "15");
    // 8:00 and 45 minutes and 15 give 9:00; a break of 30 from the other records would give 9:15.
    EXPECT_EQ(form.Label15[1].Caption(), "9:00");
}

TEST_F(DayStructureFile, AFileWithoutTheSettingsRecordIsAFirstRun) {
    // Cuts the file after the eighth schedule, at 3600 bytes, so that no settings are left to
    // read.
    WriteProgramFile("rr.bzd", FileOf(FirstRunSchedule(), {}).left(8 * 450));
    Form4& form = Load();
    EXPECT_EQ(module().DaySettings.LessonLength, TaggedValue::Double(45));
    EXPECT_EQ(form.Label16[7].Caption(), "15:35");
}

struct BadFileCase {
    const char* name;
    // Only the settings vary; the test puts eight schedules of zero bytes before them.
    QByteArray settings;
};
// The fixture already is a test class, so the parameter comes from the interface alone;
// TestWithParam would bring in a second test base.
class UnusableDayStructureFile : public DayStructureFile,
                                 public ::testing::WithParamInterface<BadFileCase> {};

TEST_P(UnusableDayStructureFile, GivesTheFirstRunAtStartAndKeepsTheStructureInMemoryLater) {
    const QByteArray bad = QByteArray(8 * 450, '\0') + GetParam().settings;
    WriteProgramFile("rr.bzd", bad);
    Form4& first = Load();
    // Nothing is in memory yet, so the defaults take the place of the refused file.
    EXPECT_EQ(first.Label16[7].Caption(), "15:35");
    // An edit that differs from the defaults, so the second load can tell the structure in memory
    // from a new first run.
    first.Picture1_MouseMove({1, 0, 700, 50});  // 4 lessons
    Close();
    WriteProgramFile("rr.bzd", bad);
    // There is no restart before this load: the file is refused again, but the module still holds
    // the four lessons and keeps them.
    Form4& again = Load();
    EXPECT_EQ(module().DaySettings.LessonsPerDay, 4);
    EXPECT_EQ(again.Label1.Caption(), "4");
    // Index 4 is the fifth lesson, which is hidden when the day has four.
    EXPECT_FALSE(again.Label15[4].isVisibleTo(&again));
    // The damaged file was kept aside before the first save over it, and the user told once.
    EXPECT_EQ(ReadProgramFile("rr.bzd.damaged"), bad);
    // The bad file was loaded twice but only one message is allowed. The check stops the test
    // here, since the next lines read the first message.
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_TRUE(fakes.messages.shown[0].prompt.startsWith(QString::fromUtf8("Файл rr.bzd повреждён")));
    EXPECT_TRUE(fakes.messages.shown[0].prompt.contains("rr.bzd.damaged"));
}

// Each case spoils one value and leaves the others as in a first run, so the refusal can only come
// from that value. The hour and the length must spell numbers, the length must not be zero, and
// neither 0 nor 100 is accepted as a lesson count.
INSTANTIATE_TEST_SUITE_P(
    Values, UnusableDayStructureFile,
    ::testing::Values(
        BadFileCase{"length_of_letters",
                    rb::Join({rb::Integer(9), rb::Text("00"), rb::Text("abc"), rb::Le16(8)})},
        BadFileCase{"length_zero", rb::Join({rb::Integer(9), rb::Text("00"), rb::Integer(0), rb::Le16(8)})},
        BadFileCase{"hour_of_letters",
                    rb::Join({rb::Text("x"), rb::Text("00"), rb::Double(45), rb::Le16(8)})},
        BadFileCase{"hundred_lessons",
                    rb::Join({rb::Integer(9), rb::Text("00"), rb::Double(45), rb::Le16(100)})},
        BadFileCase{"no_lessons", rb::Join({rb::Integer(9), rb::Text("00"), rb::Double(45), rb::Le16(0)})}),
    [](const auto& info) { return std::string(info.param.name); });

// A structure whose values, once the bell times are computed, make a record longer than 450 bytes could
// never be saved again: it is not taken, and the exit saves the first run's structure.
struct TooLongCase {
    const char* name;
    QByteArray schedule;
    // Left empty, it gives a file with no usable settings, and loading then falls back to the
    // first run.
    QByteArray settings;
};
class DayStructureTooLongToSave : public DayStructureFile,
                                  public ::testing::WithParamInterface<TooLongCase> {};

TEST_P(DayStructureTooLongToSave, IsNotTakenAndTheFirstRunIsSaved) {
    const QByteArray bad = FileOf(GetParam().schedule, GetParam().settings);
    WriteProgramFile("rr.bzd", bad);
    Form4& form = Load();
    // 15:35 is the end of lesson 8 in a first run; the 8:00 start of the last case would end an
    // hour earlier, so the structure in the file was not used.
    EXPECT_EQ(form.Label16[7].Caption(), "15:35");
    Close();
    // Told once, as damaged, and kept aside; the save itself succeeds.
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_TRUE(fakes.messages.shown[0].prompt.startsWith(QString::fromUtf8("Файл rr.bzd повреждён")));
    EXPECT_EQ(ReadProgramFile("rr.bzd.damaged"), bad);
    // All nine records were written, so the save did not stop at one that was too long.
    EXPECT_EQ(ReadProgramFile("rr.bzd").size(), 9 * 450);
    const DayStructureRead saved = ReadDayStructureFile(RecordFile(ProgramFile("rr.bzd"), 450));
    // Reads the saved file back and applies the usability check to it: what is saved on exit has
    // to be accepted at the next start.
    EXPECT_TRUE(HoldsUsableStructure(saved.settings, saved.bells));
}

// Builds a schedule where only the unused element of the parts and the breaks vary.
QByteArray ScheduleWith(const QByteArray& unusedPart, const QByteArray& breakValue) {
    QByteArray schedule;
    // The times are short integers, so the record has room for the long texts until computed times
    // take their place.
    for (int i = 0; i < 36; ++i) schedule += rb::Integer(10);
    schedule += rb::Empty();
    // Sets the break after lesson 8 as well, which a first run leaves empty.
    for (int i = 1; i <= 8; ++i) schedule += breakValue;
    return schedule + rb::Join({unusedPart, rb::Integer(10), rb::Integer(10), rb::Integer(25)});
}

INSTANTIATE_TEST_SUITE_P(
    Values, DayStructureTooLongToSave,
    ::testing::Values(
        // The first run keeps the unused element, which the defaults' wider lesson times push out.
        TooLongCase{"first_run_with_a_long_unused_element",
                    ScheduleWith(rb::Text(QByteArray(150, 'x').constData()), rb::Integer(5)),
                    {}},
        // The first run keeps the break after lesson 8: an empty text there would be saved and refused at
        // the next start, and every edit with it.
        TooLongCase{"first_run_with_a_break_of_no_number", ScheduleWith(rb::Empty(), rb::Text("")), {}},
        // Breaks that spell numbers in long texts, and lesson times that become doubles.
        TooLongCase{"long_texts_that_spell_breaks",
                    ScheduleWith(rb::Empty(), rb::Text("00000000000000000000005")),
                    rb::Join({rb::Integer(8), rb::Text("00"), rb::Double(45), rb::Le16(8)})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DayStructureFile, LessonTimesThatSpellNoNumberAreComputedAnewAndTheStructureStays) {
    // The text stands at the start hour of lesson 1. It does no harm there, because the lesson
    // times are overwritten by the computation, whereas a break or a setting is its input.
    QByteArray schedule = rb::Join({rb::Empty(), rb::Text("zz")});
    for (int i = 2; i < 36; ++i) schedule += rb::Empty();
    for (int i = 0; i < 9; ++i) schedule += rb::Integer(10);
    schedule += rb::Join({rb::Empty(), rb::Integer(10), rb::Integer(10), rb::Integer(25)});
    WriteProgramFile(
        "rr.bzd", FileOf(schedule, rb::Join({rb::Integer(8), rb::Text("00"), rb::Integer(45), rb::Le16(6)})));
    Form4& form = Load();
    EXPECT_EQ(module().DaySettings.LessonsPerDay, 6);
    // The integer hour and the text minute give a double, as in a first run.
    EXPECT_EQ(module().BellSchedule.LessonStartHour[1], TaggedValue::Double(8));
    // Lesson 6 starts 5 * (45 + 10) = 275 minutes after 8:00 and ends 45 minutes later, at 13:20.
    EXPECT_EQ(form.Label16[5].Caption(), "13:20");
}

TEST_F(DayStructureFile, AFileThatCannotBeOpenedNeverEndsTheProgramAndAFailedSaveIsReported) {
    // A folder under the name of the file makes both reading and writing fail.
    ASSERT_TRUE(QDir().mkpath(ProgramFile("rr.bzd")));
    // The language is chosen before anything can be reported, because the wording of the message
    // is checked below.
    UseLanguage(0);
    Form4& form = Load();
    EXPECT_EQ(form.Label16[7].Caption(), "15:35");
    form.Picture2_MouseMove({1, 0, 1000, 50});  // 40 minutes
    Close();
    // One message for the whole run: the failed save is reported, the failed load is not.
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_TRUE(fakes.messages.shown[0].prompt.contains("rr.bzd"));
    EXPECT_TRUE(fakes.messages.shown[0].prompt.contains(QString::fromUtf8("Не вдалося")));

    // The file becomes writable again: the next load keeps the structure that was never saved, and
    // the next close saves it.
    ASSERT_TRUE(QDir(ProgramFile("rr.bzd")).removeRecursively());
    // No restart here either: the 40 minutes exist only in memory, and a file that is not there
    // must not replace them with the defaults.
    Form4& again = Load();
    EXPECT_EQ(again.Label3.Caption(), "40");
    EXPECT_EQ(module().DaySettings.LessonLength, TaggedValue::Single(40));
    Close();
    // The count is still one, so the second save went through without a message.
    EXPECT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(ReadProgramFile("rr.bzd").size(), 9 * 450);
    const DayStructureRead saved = ReadDayStructureFile(RecordFile(ProgramFile("rr.bzd"), 450));
    EXPECT_TRUE(HoldsUsableStructure(saved.settings, saved.bells));
}

}  // namespace

namespace {

TEST(DayStructureFit,
     TheFirstRunAndTheLongestValuesTheWindowGivesFitButLongTextsThatWouldOutgrowARecordDoNot) {
    DaySettingsRecord day;
    BellScheduleRecord bells;
    ApplyFirstRunDefaults(day, bells);
    EXPECT_TRUE(FitsDayStructureFile(day, bells));
    // Every break and part a double: the longest numbers there are.
    for (int i = 1; i <= 8; ++i) bells.BreakAfter[i] = TaggedValue::Double(40);
    // The unused elements stay as they are; only the elements in use are widened.
    for (int i = 1; i <= 3; ++i) bells.PartMinutes[i] = TaggedValue::Double(15);
    EXPECT_TRUE(FitsDayStructureFile(day, bells));
    // Breaks that spell 5 with many zeros: the computed times would not leave them room.
    for (int i = 1; i <= 7; ++i) bells.BreakAfter[i] = TaggedValue::Text("0000000000000000005");
    EXPECT_FALSE(FitsDayStructureFile(day, bells));
}

}  // namespace
