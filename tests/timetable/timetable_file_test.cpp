#include <QDir>
#include <QFile>

#include "timetable/form1.h"
#include "timetable/timetable_file.h"
#include "timetable_fixture.h"

namespace {

using FirstStart = TimetableTest;

TEST_F(FirstStart, EmptyCellsAndSlotsAnEmptyFileAndAFullFirstSave) {
    Form1& form = Timetable();
    for (int c = 0; c < CellCount; ++c) EXPECT_EQ(GetTimetableCell(program(), c), TimetableCell{}) << c;
    for (int k = 1; k <= PaletteSlotCount; ++k) {
        EXPECT_EQ(form.Label1[k].Caption(), "");
        EXPECT_EQ(form.Label2[k].Caption(), "");
    }
    ASSERT_TRUE(QFile::exists(ProgramFile("r.bzd")));
    EXPECT_EQ(QFile(ProgramFile("r.bzd")).size(), 0);

    program().unload<Form1>();
    // Every one of the 100 records holds an empty text: tag 8, length 0.
    EXPECT_EQ(ReadProgramFile("r.bzd"), TimetableBytes({}));
    EXPECT_TRUE(fakes.messages.shown.empty());
}

using TimetableStorage = TimetableTest;

// Windows-1251 bytes written out by hand.
const QByteArray k5A("\x35\x2D\xC0", 3);            // 5-А
const QByteArray kMath("\xEC\xE0\xF2", 3);          // мат
const QByteArray k11B("\x31\x31\x2D\xE1", 4);       // 11-б
const QByteArray kInfo("\xB3\xED\xF4\x2E\xE0", 5);  // інф.а
const QByteArray kLatin("Phys", 4);

TEST_F(TimetableStorage, ASaveWritesEveryRecordByTheRulesAndALoadGivesItBack) {
    Form1& form = Timetable();
    form.Label3[0].SetCaption(QStringLiteral("5-А"));
    form.Label4[0].SetCaption(QStringLiteral("мат"));
    form.Label3[39].SetCaption(QStringLiteral("11-б"));   // last cell, subject left empty
    form.Label4[17].SetCaption(QStringLiteral("інф.а"));  // subject without a class
    form.Label1[1].SetCaption(QStringLiteral("5-А"));
    form.Label1[10].SetCaption(QStringLiteral("Phys"));
    form.Label2[10].SetCaption(QStringLiteral("інф.а"));
    const QByteArray expected = TimetableBytes(
        {{1, k5A}, {41, kMath}, {40, k11B}, {58, kInfo}, {81, k5A}, {90, kLatin}, {100, kInfo}});

    program().unload<Form1>();
    ASSERT_EQ(ReadProgramFile("r.bzd"), expected);

    Restart();
    module().DaySettings.LessonsPerDay = 8;
    EXPECT_EQ(GetTimetableCell(program(), 0), (TimetableCell{QStringLiteral("5-А"), QStringLiteral("мат")}));
    EXPECT_EQ(GetTimetableCell(program(), 39), (TimetableCell{QStringLiteral("11-б"), ""}));
    EXPECT_EQ(GetTimetableCell(program(), 17), (TimetableCell{"", QStringLiteral("інф.а")}));
    EXPECT_EQ(GetTimetableCell(program(), 1), TimetableCell{});
    Form1& again = Timetable();
    EXPECT_EQ(again.Label1[1].Caption(), QStringLiteral("5-А"));
    EXPECT_EQ(again.Label1[10].Caption(), "Phys");
    EXPECT_EQ(again.Label2[10].Caption(), QStringLiteral("інф.а"));
    EXPECT_EQ(again.Label2[1].Caption(), "");
    program().unload<Form1>();
    EXPECT_EQ(ReadProgramFile("r.bzd"), expected);
}

TEST_F(TimetableStorage, ShortFilesOtherKindsAndDamagedRecordsLoadRecordByRecord) {
    QByteArray bytes = TimetableBytes({{1, k5A}, {41, kMath}});
    bytes.replace(30, 4, QByteArray("\x02\x00\x07\x00", 4));  // record 2: the integer 7
    bytes.replace(60, 4, QByteArray("\x08\x00\x60\xEA", 4));  // record 3: a text longer than a record
    bytes.replace(90, 4, QByteArray("\x63\x00\x01\x02", 4));  // record 4: a tag that does not exist
    bytes.truncate(41 * 30 + 5);                              // ends inside record 42
    WriteProgramFile("r.bzd", bytes);

    EXPECT_EQ(GetTimetableCell(program(), 0), (TimetableCell{QStringLiteral("5-А"), QStringLiteral("мат")}));
    EXPECT_EQ(GetTimetableCell(program(), 1).ClassText, "7");
    EXPECT_EQ(GetTimetableCell(program(), 2).ClassText, "");
    EXPECT_EQ(GetTimetableCell(program(), 3).ClassText, "");
    EXPECT_EQ(GetTimetableCell(program(), 1).SubjectText, "");
    EXPECT_EQ(Timetable().Label1[1].Caption(), "");
}

TEST_F(TimetableStorage, AFileThatCannotBeOpenedGivesAnEmptyWeekAndAReportedSave) {
    ASSERT_TRUE(QDir().mkpath(ProgramFile("r.bzd")));  // a folder where the file should be
    Form1& form = program().show<Form1>();
    form.Label3[0].SetCaption("5");
    EXPECT_EQ(GetTimetableCell(program(), 0).ClassText, "5");
    EXPECT_EQ(GetTimetableCell(program(), 1), TimetableCell{});

    program().unload<Form1>();
    EXPECT_FALSE(program().isLoaded<Form1>());
    EXPECT_FALSE(program().QuitRequested());
    ASSERT_EQ(fakes.messages.shown.size(), 1u);  // once, not once per record
    EXPECT_TRUE(fakes.messages.shown[0].prompt.contains("r.bzd"));
    // The report speaks the language of the window: Russian without a stored language.
    EXPECT_TRUE(fakes.messages.shown[0].prompt.startsWith(QStringLiteral("Не удалось")));
}

TEST(TimetableFileSave, APairThatDoesNotFitIsReportedAndTheOthersAreStillWritten) {
    QTemporaryDir folder;
    TimetableFile file(folder.filePath("r.bzd"));
    TimetableContents contents;
    contents.Cells[0].ClassText = QString(27, 'x');  // 31 bytes: more than a record holds
    contents.Cells[1].ClassText = "ok";
    EXPECT_EQ(file.Save(contents), RecordStatus::TooLong);
    const TimetableContents back = file.Load();
    EXPECT_EQ(back.Cells[0].ClassText, "");
    EXPECT_EQ(back.Cells[1].ClassText, "ok");
}

// A number's text can be longer than a record: what is read must be written again at the next save.
TEST(TimetableFileLoad, ANumberWhoseTextIsLongerThanARecordIsSavedAgain) {
    QTemporaryDir folder;
    const QString path = folder.filePath("r.bzd");
    QByteArray bytes = TimetableBytes({{2, "7"}});
    bytes.replace(0, 6, QByteArray("\x04\x00\x07\x00\x27\x10", 6));  // record 1: a tiny single
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();

    TimetableFile file(path);
    const TimetableContents read = file.Load();
    EXPECT_EQ(read.Cells[0].ClassText.size(), TimetableFile::TextLength);
    EXPECT_TRUE(read.Cells[0].ClassText.startsWith("0.0000"));
    EXPECT_EQ(read.Cells[1].ClassText, "7");
    EXPECT_EQ(file.Save(read), RecordStatus::Ok);
    EXPECT_EQ(file.Load(), read);
}

}  // namespace
