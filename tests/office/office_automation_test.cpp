/*
 * Runs OfficeAutomation against a shell script in place of the real helper program. Calls on the
 * automation objects are gathered into one JSON batch, which goes to the script's standard input
 * once the last object of the export is gone. The script leaves its process id, arguments and
 * batch as files in a temporary folder, and the tests read them back after WaitUntilIdle. Files
 * that a test puts there beforehand make the script hang, crash or return another exit code.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "platform/office_automation.h"
#include "reports/office_export.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

using platform::OfficeAutomation;
using platform::OfficeHelper;

// A stand-in for qm-office: a script that keeps its arguments and the batch it was given, and that
// hangs, fails or crashes when a file of its folder tells it to.
class FakeHelper : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        const QString script = folder_.filePath("qm-office");
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The process id is written first, so it is there even when the script hangs, and `exec`
        // lets sleep keep that id instead of running as a child. `hang-once` is removed before the
        // sleep, so only one run hangs. The batch number is the count of batch files already
        // present: the first run that gets so far writes batch0, the next batch1. A run that hangs
        // or crashes writes none.
        file.write(
            "#!/bin/sh\n"
            "d=$(dirname \"$0\")\n"
            "echo $$ > \"$d/pid\"\n"
            "printf '%s\\n' \"$@\" > \"$d/arguments\"\n"
            "if [ -e \"$d/hang-once\" ]; then rm \"$d/hang-once\"; exec sleep 60; fi\n"
            "if [ -e \"$d/crash\" ]; then kill -SEGV $$; fi\n"
            "n=$(ls \"$d\" | grep -c '^batch')\n"
            "cat > \"$d/batch$n\"\n"
            "echo 'step 3 object Add: no office'\n"
            "exit $(cat \"$d/exit\" 2>/dev/null || echo 0)\n");
        // Closing flushes the buffered text, so that the whole script is on disk before it is run.
        file.close();
        // The script is started as a program itself, so its owner needs the right to execute it.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        helper_.program = script;
        // Longer than the 20 seconds the tests wait at most, so a test that hangs the script has
        // to end it itself. The arguments test expects this same number.
        helper_.timeoutMs = 45000;
        helper_.arguments = {"--pipe", "test_pipe"};
    }

    // Creates the file or empties an existing one. Without bytes it is a mere flag, which the
    // script looks for by name. A failed ASSERT leaves only this function, not the test that
    // called it.
    void Touch(const QString& name, const QByteArray& bytes = {}) {
        QFile file(folder_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray Read(const QString& name) const {
        QFile file(folder_.filePath(name));
        // A missing file reads as empty, the same as a file without content.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A missing or unreadable batch gives an empty array, which is why tests assert the size
    // before they index the steps.
    QJsonArray Steps(const QString& name = "batch0") const {
        return QJsonDocument::fromJson(Read(name)).object().value("steps").toArray();
    }

    QTemporaryDir folder_;
    OfficeHelper helper_;
};

TEST_F(FakeHelper, TheBatchGoesOnlyWhenTheLastObjectOfTheExportIsGone) {
    OfficeAutomation automation(helper_);
    auto application = automation.CreateObject("Excel.Application");
    ASSERT_NE(application, nullptr);
    // The objects in between are temporaries and are gone after this line; `sheet` alone then
    // keeps the export open once `application` is reset.
    auto sheet = application->Object("Workbooks")->Object("Add")->Object("Worksheets", {1});
    application.reset();
    EXPECT_FALSE(automation.Busy()) << "a chained object still holds the export";
    sheet->Object("Cells", {1, 3})->Set("Value", QStringLiteral("7-А  алгебра"));
    sheet.reset();
    EXPECT_TRUE(automation.Busy());
    ASSERT_TRUE(automation.WaitUntilIdle(20000));

    const QJsonArray steps = Steps();
    // One create, four object steps (Workbooks, Add, Worksheets, Cells) and one set. Results are
    // numbered in the order of the calls from 1, so Cells is object 5, the one that the last step
    // names.
    ASSERT_EQ(steps.size(), 6);
    EXPECT_EQ(steps[0].toObject(),
              (QJsonObject{{"op", "create"}, {"class", "Excel.Application"}, {"result", 1}}));
    EXPECT_EQ(steps[1].toObject(), (QJsonObject{{"op", "object"},
                                                {"object", 1},
                                                {"member", "Workbooks"},
                                                {"args", QJsonArray{}},
                                                {"result", 2}}));
    EXPECT_EQ(steps[3].toObject().value("args").toArray(), QJsonArray{1});
    EXPECT_EQ(steps[4].toObject().value("args").toArray(), (QJsonArray{1, 3}));
    EXPECT_EQ(steps[5].toObject(),
              (QJsonObject{
                  {"op", "set"}, {"object", 5}, {"member", "Value"}, {"args", QJsonArray{"7-А  алгебра"}}}));
    const auto outcome = automation.LastOutcome();
    ASSERT_TRUE(outcome.has_value());
    EXPECT_TRUE(outcome->started);
    EXPECT_EQ(outcome->exitCode, 0);
    // The script prints this line in each run that reads its batch, so the output is kept even
    // when the exit code is 0.
    EXPECT_EQ(outcome->output, "step 3 object Add: no office\n");
}

TEST_F(FakeHelper, TheHelperGetsItsBoundAndTheGivenArguments) {
    OfficeAutomation automation(helper_);
    ExportToWordProcessor(automation, "a");
    ASSERT_TRUE(automation.WaitUntilIdle(20000));
    // The time limit comes first, then the arguments of the helper settings in their order; the
    // script writes one on each line.
    EXPECT_EQ(Read("arguments"), "--deadline-ms\n45000\n--pipe\ntest_pipe\n");
}

TEST_F(FakeHelper, AWordProcessorExportIsOneBatchWithTheTextAndItsCarriageReturns) {
    OfficeAutomation automation(helper_);
    ExportToWordProcessor(automation, "перший\rдругий");
    ASSERT_TRUE(automation.WaitUntilIdle(20000));
    const QJsonArray steps = Steps();
    ASSERT_EQ(steps.size(), 4);
    EXPECT_EQ(steps[1].toObject().value("member"), "AppShow");
    EXPECT_EQ(steps[2].toObject().value("member"), "FileNew");
    // The carriage return between the paragraphs has to pass through the JSON unchanged.
    EXPECT_EQ(steps[3].toObject().value("args").toArray(), QJsonArray{"перший\rдругий"});
}

// An empty program path means that there is no helper: CreateObject returns null, the exports cope
// with that, and no outcome is recorded because nothing was run.
TEST_F(FakeHelper, WithoutTheHelperNoApplicationStarts) {
    helper_.program.clear();
    OfficeAutomation automation(helper_);
    EXPECT_EQ(automation.CreateObject("Word.Basic"), nullptr);
    EXPECT_EQ(ExportToWordProcessor(automation, "текст"), "текст");
    ExportPlanTemplate(automation, {"7-А  алгебра", " 01.09"}, QLatin1Char('.'));
    EXPECT_FALSE(automation.Busy());
    EXPECT_FALSE(automation.LastOutcome().has_value());
}

// Here a path is set but nothing lies there. Unlike the case without a helper, an outcome is
// recorded, with `started` false.
TEST_F(FakeHelper, AHelperThatCannotStartEndsTheExportQuietly) {
    helper_.program = folder_.filePath("missing/qm-office");
    OfficeAutomation automation(helper_);
    ExportToWordProcessor(automation, "текст");
    ASSERT_TRUE(automation.WaitUntilIdle(20000));
    ASSERT_TRUE(automation.LastOutcome().has_value());
    EXPECT_FALSE(automation.LastOutcome()->started);
}

TEST_F(FakeHelper, AHangingExportIsEndedAndTheNextOneRuns) {
    Touch("hang-once");
    OfficeAutomation automation(helper_);
    ExportToWordProcessor(automation, "first");
    ExportToWordProcessor(automation, "second");
    // Shows that the export still runs, and also gives the script time to remove `hang-once`;
    // ended before that, it would leave the flag for the second export to hang on.
    EXPECT_FALSE(automation.WaitUntilIdle(300));
    automation.EndRunningExport();
    ASSERT_TRUE(automation.WaitUntilIdle(20000));
    const QJsonArray steps = Steps();
    ASSERT_EQ(steps.size(), 4);
    // The first export hung before it wrote a batch, so the second one finds none and writes
    // batch0.
    EXPECT_EQ(steps[3].toObject().value("args").toArray(), QJsonArray{"second"});
    EXPECT_TRUE(Read("batch1").isEmpty()) << "the hanging export is not run again";
    EXPECT_EQ(automation.LastOutcome()->exitCode, 0);
}

TEST_F(FakeHelper, TheTimedOutExportIsToldAsSuch) {
    Touch("hang-once");
    OfficeAutomation automation(helper_);
    ExportToWordProcessor(automation, "first");
    EXPECT_FALSE(automation.WaitUntilIdle(300));
    automation.EndRunningExport();
    ASSERT_TRUE(automation.WaitUntilIdle(20000));
    // An export stopped through EndRunningExport counts as timed out, not as crashed.
    EXPECT_TRUE(automation.LastOutcome()->timedOut);
    EXPECT_FALSE(automation.LastOutcome()->crashed);
}

TEST_F(FakeHelper, ClosingTheProgramEndsAHangingHelperAtOnce) {
    Touch("hang-once");
    {
        OfficeAutomation automation(helper_);
        ExportToWordProcessor(automation, "first");
        EXPECT_FALSE(automation.WaitUntilIdle(300));
    }
    const pid_t pid = Read("pid").trimmed().toInt();
    // A missing or broken pid file reads as 0, and kill with 0 would ask about the test's own
    // process group.
    ASSERT_GT(pid, 0);
    // Signal 0 sends nothing and only asks whether the process exists. One that has ended but was
    // not waited for still exists, so the destructor has to collect it too.
    EXPECT_NE(kill(pid, 0), 0) << "the helper outlived the program";
}

struct EndCase {
    const char* name;
    // The file whose presence or contents make the script end in this way.
    const char* file;
    QByteArray contents;
    bool crashed;
    // Not compared when `crashed` is true.
    int exitCode;
};

// FakeHelper is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class HelperEnds : public FakeHelper, public ::testing::WithParamInterface<EndCase> {};

TEST_P(HelperEnds, TheProgramGoesOnAndTheNextExportRuns) {
    Touch(GetParam().file, GetParam().contents);
    OfficeAutomation automation(helper_);
    ExportToWordProcessor(automation, "first");
    ASSERT_TRUE(automation.WaitUntilIdle(20000));
    EXPECT_EQ(automation.LastOutcome()->crashed, GetParam().crashed);
    if (!GetParam().crashed) {
        EXPECT_EQ(automation.LastOutcome()->exitCode, GetParam().exitCode);
    }
    // With the trigger gone the next run ends normally, so the checks below show that the earlier
    // failure leaves nothing behind.
    QFile::remove(folder_.filePath(GetParam().file));
    ExportToWordProcessor(automation, "second");
    ASSERT_TRUE(automation.WaitUntilIdle(20000));
    EXPECT_EQ(automation.LastOutcome()->exitCode, 0);
    EXPECT_FALSE(automation.LastOutcome()->crashed);
}

// In the first two rows the script reads its batch and then exits with the number held in the file
// `exit`. In the crash row it kills itself before it reads the batch.
INSTANTIATE_TEST_SUITE_P(Outcomes, HelperEnds,
                         ::testing::Values(EndCase{"steps_failed", "exit", "1", false, 1},
                                           EndCase{"no_office", "exit", "2", false, 2},
                                           EndCase{"crash", "crash", "", true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
