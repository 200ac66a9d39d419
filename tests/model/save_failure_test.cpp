/*
 * Checks how failed saves and damaged files are told to the user: as a message box, or on standard
 * error when the program is quiet or has quit. Reports made inside a SaveBatch are collected and
 * told together when the outermost batch ends or when Quit is called, whichever comes first. A
 * damaged file is copied aside at once, while its message waits for the event loop,
 * TellPendingReports or the end of a batch. The fixture's fake boxes record each prompt, so the
 * tests can check the wording, the number and the moment.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>

#include "model/quiet_message_boxes.h"
#include "model/save_failure.h"
#include "support/case_names.h"
#include "support/qm_test.h"

namespace {

using qm_cases::PrintTo;

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

class SaveFailureReports : public QmTest {
protected:
    // Lists the prompts in the order shown, so one comparison checks their number, order and text.
    std::vector<QString> Prompts() const {
        std::vector<QString> prompts;
        for (const auto& box : fakes.messages.shown) prompts.push_back(box.prompt);
        return prompts;
    }
};

TEST_F(SaveFailureReports, OutsideABatchAFailureIsToldAtOnceInTheCurrentLanguage) {
    UseLanguage(0);
    ReportSaveFailure(program(), "rr.bzd");
    // An ASSERT, because the lines below index the first box.
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].prompt,
              QString::fromUtf8("Не вдалося зберегти файл rr.bzd. Зміни не записані."));
    EXPECT_EQ(fakes.messages.shown[0].title, "Qm");
}

TEST_F(SaveFailureReports, ABatchTellsEveryFailureOnceAfterItsLastSave) {
    UseLanguage(1);
    {
        // Batches nest: the end of the inner one shows nothing, and the end of this one tells all
        // the names gathered in both.
        SaveBatch exit(program());
        ReportSaveFailure(program(), "r.bzd");
        {
            SaveBatch unload(program());
            ReportSaveFailure(program(), "rr.bzd");
        }
        // The second report of r.bzd adds nothing; the message names each file once, in the order
        // of first report: r.bzd, rr.bzd, param.txt.
        ReportSaveFailure(program(), "r.bzd");
        ReportSaveFailure(program(), "param.txt");
        EXPECT_TRUE(fakes.messages.shown.empty());
    }
    EXPECT_EQ(Prompts(), std::vector<QString>{QString::fromUtf8(
                             "Не удалось сохранить файлы r.bzd, rr.bzd, param.txt. Изменения не записаны.")});
}

TEST_F(SaveFailureReports, QuitTellsWhatIsPendingBeforeTheEventLoopIsToldToEnd) {
    // 99 is a count that cannot come up here, so a handler that never ran is not mistaken for one
    // that saw no box.
    std::size_t boxesAtQuit = 99;
    program().OnQuit = [&] { boxesAtQuit = fakes.messages.shown.size(); };
    {
        SaveBatch exit(program());
        ReportSaveFailure(program(), "rr.bzd");
        // Called while the batch is still open: the pending box must be shown before OnQuit runs.
        program().Quit();
    }
    EXPECT_EQ(boxesAtQuit, 1u);
    // Still one box after the batch has closed, so its end did not tell the same failure again.
    EXPECT_EQ(fakes.messages.shown.size(), 1u);
}

TEST_F(SaveFailureReports, AQuietProgramShowsNoBoxAndWritesTheFailureToStandardError) {
    program().SetQuiet(true);
    CaptureStderr();
    ReportSaveFailure(program(), "param.txt");
    const std::string err = GetCapturedStderr();
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_NE(err.find("Qm: "), std::string::npos);
    EXPECT_NE(err.find("param.txt"), std::string::npos);
}

TEST_F(SaveFailureReports, AfterQuitNothingIsShownAnyMore) {
    // No SetQuiet here: having quit is enough to send the later report to standard error.
    program().Quit();
    CaptureStderr();
    ReportSaveFailure(program(), "r.bzd");
    const std::string err = GetCapturedStderr();
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_NE(err.find("r.bzd"), std::string::npos);
}

struct QuietAnswerCase {
    const char* name;
    int flags;
    int answer;
};

void PrintTo(const QuietAnswerCase& c, std::ostream* out) {
    *out << c.name;
}

class QuietBoxes : public ::testing::TestWithParam<QuietAnswerCase> {};

// Nobody answers a quiet box: it takes the answer that deletes and changes nothing.
TEST_P(QuietBoxes, AnswerAsNothingWereChosen) {
    // Stands behind the quiet boxes and records what is passed on to it; it must stay empty.
    platform::testing::FakeMessageBoxes shown;
    QuietMessageBoxes boxes(shown);
    boxes.quiet = true;
    CaptureStderr();
    EXPECT_EQ(boxes.Show("delete?", GetParam().flags, "Qm"), GetParam().answer);
    EXPECT_EQ(GetCapturedStderr(), "Qm: delete?\n");
    EXPECT_TRUE(shown.shown.empty());
}

// The answer follows from the buttons: Cancel where there is one, even beside No; otherwise No;
// and Ok when it is the only button.
INSTANTIATE_TEST_SUITE_P(
    Buttons, QuietBoxes,
    ::testing::Values(
        QuietAnswerCase{"ok_only", platform::MsgBox::OkOnly, platform::MsgBox::Ok},
        QuietAnswerCase{"yes_no", platform::MsgBox::YesNo | platform::MsgBox::Question, platform::MsgBox::No},
        QuietAnswerCase{"yes_no_default_yes", platform::MsgBox::YesNo, platform::MsgBox::No},
        QuietAnswerCase{"ok_cancel", platform::MsgBox::OkCancel, platform::MsgBox::Cancel},
        QuietAnswerCase{"yes_no_cancel", platform::MsgBox::YesNoCancel, platform::MsgBox::Cancel}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Damaged files

TEST_F(SaveFailureReports, ADamagedFileIsKeptAsideAtOnceAndToldOnceWhenTheHandlerHasReturned) {
    UseLanguage(1);
    WriteProgramFile("rr.bzd", "bad bytes");
    ReportDamagedFile(program(), ProgramFile("rr.bzd"), QByteArray("bad bytes"));
    // The same damage reported twice before the event loop runs must still give one message.
    ReportDamagedFile(program(), ProgramFile("rr.bzd"), QByteArray("bad bytes"));
    // The copy exists before any event is processed, so the original can be overwritten right
    // after the report without losing the bytes.
    EXPECT_EQ(ReadProgramFile("rr.bzd.damaged"), "bad bytes");
    EXPECT_TRUE(fakes.messages.shown.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(Prompts(), std::vector<QString>{QString::fromUtf8(
                             "Файл rr.bzd повреждён: вместо неверных данных использованы значения по "
                             "умолчанию. Копия повреждённого файла сохранена как rr.bzd.damaged.")});
    // A second round shows that the message was taken off the queue when it was told.
    QCoreApplication::processEvents();
    EXPECT_EQ(fakes.messages.shown.size(), 1u);
}

TEST_F(SaveFailureReports, APipeHasNoBytesToKeepAndIsToldWithoutACopy) {
    UseLanguage(0);
    // nullopt means there were no bytes to read, unlike an empty array. No copy is made, and the
    // message leaves out the sentence about one.
    ReportDamagedFile(program(), ProgramFile("cl.bzd"), std::nullopt);
    // Tells the waiting message directly, without a turn of the event loop.
    TellPendingReports(program());
    EXPECT_FALSE(QFile::exists(ProgramFile("cl.bzd.damaged")));
    EXPECT_EQ(Prompts(), std::vector<QString>{QString::fromUtf8(
                             "Файл cl.bzd пошкоджено: замість хибних даних використано значення за "
                             "замовчуванням.")});
}

TEST_F(SaveFailureReports, ADamagedFileFoundDuringTheExitIsToldWithItsFailuresAndQuietlyOnASignal) {
    UseLanguage(1);
    program().SetQuiet(true);
    CaptureStderr();
    {
        SaveBatch exit(program());
        ReportDamagedFile(program(), ProgramFile("r.bzd"), QByteArray("x"));
        ReportSaveFailure(program(), "r.bzd");
        // Quit comes before the batch ends, so both the damage and the failed save are told here,
        // and quietly, as SetQuiet was called first.
        program().Quit();
    }
    const std::string err = GetCapturedStderr();
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_NE(err.find(QString::fromUtf8("Файл r.bzd повреждён").toStdString()), std::string::npos);
    EXPECT_NE(err.find("r.bzd."), std::string::npos);
}

}  // namespace
