// The exports played on a real LibreOffice. The test starts its own office on a private X display,
// with a private profile and pipe, and ends it; the exports reach it through qm-office as qm does.
// Without qm-office or an office the tests are skipped, unless QM_REQUIRE_OFFICE is set (the project's
// test script sets it after installing the office).
#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>
#include <memory>

#include "calendar/calendar_bytes.h"
#include "dailytools/plan_name.h"
#include "model/ansi_text.h"
#include "model/program.h"
#include "platform/office_automation.h"
#include "platform/testing/fakes.h"
#include "reports/form3.h"
#include "reports/office_export.h"
#include "support/case_names.h"
#include "timetable/form1.h"
#include "timetable/timetable_cell.h"

namespace {

using qm_cases::PrintTo;

#ifdef QM_OFFICE_HELPER
// The build supplies the helper's path through a macro. The tests check this constant before they
// rely on it, so a build without the helper still compiles this file.
constexpr const char* kHelper = QM_OFFICE_HELPER;
#else
constexpr const char* kHelper = "";
#endif

// The default exit code of -1 stands for a helper that gave no usable code: it did not start, ran
// out of time or crashed.
struct HelperRun {
    int exitCode = -1;
    QByteArray output;
};

// Runs the helper and blocks until it ends or the time is up. Only standard output is returned,
// because the callers parse it as JSON or search it.
HelperRun RunHelper(const QStringList& arguments, int timeoutMs = 60000) {
    QProcess process;
    process.start(QString::fromUtf8(kHelper), arguments);
    // With its input closed, a helper that reads standard input sees the end of it at once and
    // does not wait for data.
    process.closeWriteChannel();
    if (!process.waitForFinished(timeoutMs)) {
        // The second wait lets the killed process be collected before the QProcess goes out of
        // scope. The empty result then carries exit code -1, so a timeout fails every check for 0.
        process.kill();
        process.waitForFinished();
        return {};
    }
    // QProcess gives a meaningful exit code only after a normal exit, so a crash is turned into
    // -1. What the helper had printed until then is still returned.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput()};
}

// An X display of its own (the office shows its windows as for a user) and an office on it.
class TestOffice {
public:
    // Gives the reason why the tests cannot run, or a null string when all three programs are
    // there. The checks run in order and the first one that fails decides the text.
    static QString Missing() {
        if (QString::fromUtf8(kHelper).isEmpty()) return "qm-office was not built";
        if (QStandardPaths::findExecutable("soffice").isEmpty()) return "no soffice on PATH";
        if (QStandardPaths::findExecutable("Xvfb").isEmpty()) return "no Xvfb on PATH";
        return {};
    }

    // Starts Xvfb and learns its display number. It must succeed before Launch or Environment is
    // used, because both depend on displayName_.
    bool StartDisplay() {
        display_.setProgram(QStandardPaths::findExecutable("Xvfb"));
        // With -displayfd 1 the server picks a free display number and writes it to its standard
        // output, so parallel runs do not collide over a fixed number. For this reason only
        // standard error is discarded below.
        display_.setArguments({"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
        display_.setStandardErrorFile(QProcess::nullDevice());
        display_.start();
        if (!display_.waitForStarted(10000)) return false;
        // The number may arrive in pieces, so reading goes on until the newline. Without that, the
        // "9" of "99\n" could be taken for the whole number.
        QByteArray number;
        while (!number.contains('\n') && display_.waitForReadyRead(20000)) number += display_.readAll();
        if (!number.contains('\n')) return false;
        // For example, "99\n" is trimmed and becomes ":99", the form that DISPLAY expects.
        displayName_ = ":" + QString::fromLatin1(number.trimmed());
        return true;
    }

    // The environment for an office on this display. It starts from the test's own environment, so
    // PATH and HOME stay as they are.
    QProcessEnvironment Environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", displayName_);
        // Selects LibreOffice's plain X11 backend, so the result does not depend on which desktop
        // toolkits are installed.
        environment.insert("SAL_USE_VCLPLUGIN", "gen");
        // A platform chosen for the test's own Qt, such as offscreen, must not reach the office or
        // the helper.
        environment.remove("QT_QPA_PLATFORM");
        return environment;
    }

    // LibreOffice wants the profile as a URL, not as a path. Each name gives a separate profile
    // inside the temporary folder, and offices with different profiles run as separate instances.
    QString ProfileArgument(const QString& name) const {
        return "-env:UserInstallation=" + QUrl::fromLocalFile(folder_.filePath(name)).toString();
    }

    // Starts the office with an acceptor on the pipe and waits until it answers there.
    bool StartOffice(const QString& pipe) {
        // Launch reports only that the launcher process has started. The pipe may open much later,
        // which is why the loop below polls it.
        if (!Launch({"--accept=pipe,name=" + pipe + ";urp;StarOffice.ComponentContext"})) return false;
        // Set before the polling, so that the destructor can try to end the office through the
        // pipe even if it did not answer in time.
        pipe_ = pipe;
        // 240 rounds with pauses of 250 ms make at least 60 seconds, plus the time that each
        // helper run takes.
        for (int i = 0; i < 240; ++i) {
            if (RunHelper({"--pipe", pipe, "--dump"}).exitCode == 0) {
                NoteOfficeProcesses();
                return true;
            }
            QThread::msleep(250);
        }
        return false;
    }

    // Starts the office as a user does, without an acceptor, and waits until it holds its profile.
    bool StartOfficeWithoutAcceptor() {
        // Here pipe_ stays empty. Until EndThrough names a pipe, the destructor has to end this
        // office by waiting, by killing and by process id.
        if (!Launch({})) return false;
        for (int i = 0; i < 240; ++i) {
            // The office creates this lock file when it claims the profile. From then on, a second
            // start with the same profile is handed to the running instance.
            if (QFileInfo::exists(folder_.filePath("profile/.lock"))) {
                NoteOfficeProcesses();
                return true;
            }
            QThread::msleep(250);
        }
        return false;
    }

    // Ends the office through the pipe that it was given later.
    void EndThrough(const QString& pipe) { pipe_ = pipe; }

    bool OfficeEnded(int milliseconds) { return office_.waitForFinished(milliseconds); }

    // Ends an office on the pipe and waits until it no longer answers.
    // (A connection that comes while the office shuts down can hold its shutdown: the polls keep apart.)
    static bool EndOffice(const QString& pipe) {
        // The request itself can fail, for instance when nothing listens on the pipe. Polling
        // would then prove nothing, so the result is false at once.
        if (RunHelper({"--pipe", pipe, "--terminate"}, 20000).exitCode != 0) return false;
        for (int i = 0; i < 20; ++i) {
            QThread::msleep(1000);
            // A dump that fails means that the office is gone from the pipe. After 20 polls that
            // still succeed, the caller gets false.
            if (RunHelper({"--pipe", pipe, "--dump"}).exitCode != 0) return true;
        }
        return false;
    }

    // Goes from the gentle way to the hard one: a request through the pipe, ten seconds of
    // waiting, a kill of the launcher, then the noted processes by id. The display is stopped
    // after the office, which is its client. The profile's permissions come last, when nothing
    // should be writing there any more.
    ~TestOffice() {
        if (!pipe_.isEmpty() && office_.state() != QProcess::NotRunning) {
            RunHelper({"--pipe", pipe_, "--terminate"}, 20000);
        }
        if (office_.state() != QProcess::NotRunning && !office_.waitForFinished(10000)) {
            office_.kill();
            office_.waitForFinished();
        }
        // An office that hangs in its shutdown is ended by its id.
        for (const pid_t id : officeProcesses_) {
            // Signal 0 delivers nothing and only tells whether the process exists. Each process
            // gets up to 20 times 250 ms, five seconds, to go by itself before SIGKILL.
            for (int i = 0; i < 20 && ::kill(id, 0) == 0; ++i) QThread::msleep(250);
            if (::kill(id, 0) == 0) ::kill(id, SIGKILL);
        }
        if (display_.state() != QProcess::NotRunning) {
            display_.terminate();
            if (!display_.waitForFinished(5000)) display_.kill();
            display_.waitForFinished();
        }
        // The office keeps some files of its profile read-only.
        QDirIterator entries(folder_.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                             QDirIterator::Subdirectories);
        // The temporary folder is removed by the destructor of folder_, which runs after this
        // body. The owner needs write permission to delete entries from a directory and execute
        // permission to enter it, so both are added to whatever is set.
        while (entries.hasNext()) {
            const QString entry = entries.next();
            QFile::setPermissions(entry, QFile::permissions(entry) | QFile::WriteOwner | QFile::ExeOwner);
        }
    }

    const QString& pipe() const { return pipe_; }

private:
    // The office proper runs as a child of its launcher, started from one of the launcher's threads.
    static std::vector<pid_t> ChildrenOf(qint64 pid) {
        // Linux lists children per thread, in /proc/PID/task/TID/children. Reading only the main
        // thread's file would miss an office started from another thread, so all tasks are walked.
        std::vector<pid_t> found;
        QDirIterator tasks(QStringLiteral("/proc/%1/task").arg(pid), QDir::Dirs | QDir::NoDotAndDotDot);
        while (tasks.hasNext()) {
            QFile children(tasks.next() + "/children");
            // A thread may end between the listing and the open; its file is then passed over.
            if (!children.open(QIODevice::ReadOnly)) continue;
            for (const QByteArray& child : children.readAll().simplified().split(' ')) {
                // "412 413 " is simplified and split into 412 and 413. An empty file yields one
                // empty piece, which converts to 0 and is dropped, so that kill is not later
                // called with 0, which would mean the whole process group.
                if (const int id = child.toInt(); id > 1) found.push_back(pid_t(id));
            }
        }
        return found;
    }

    // Remembers the office proper, so that it is ended by its id even when its launcher is gone.
    void NoteOfficeProcesses() {
        // Must run while the launcher is alive and after the office has come up, since the child
        // does not exist earlier. Both start methods call it once their wait has succeeded.
        for (const pid_t child : ChildrenOf(office_.processId())) officeProcesses_.push_back(child);
    }

    // Starts soffice on this display with the profile named "profile". True means that the process
    // runs, not that the office is ready for work.
    bool Launch(const QStringList& arguments) {
        office_.setProcessEnvironment(Environment());
        office_.setProgram(QStandardPaths::findExecutable("soffice"));
        // The switches keep recovery dialogs, the splash screen and the initial empty window away.
        // Any of them could block the test or add something that it did not open.
        office_.setArguments(
            QStringList{"--norestore", "--nologo", "--nodefault", ProfileArgument("profile")} + arguments);
        office_.setStandardOutputFile(QProcess::nullDevice());
        office_.setStandardErrorFile(QProcess::nullDevice());
        office_.start();
        return office_.waitForStarted(10000);
    }

    // Declared first and therefore destroyed last, so the profile folder outlives the process
    // objects that work in it.
    QTemporaryDir folder_;
    QProcess display_;
    QProcess office_;
    QString displayName_;
    QString pipe_;
    // Ids of the launcher's children, filled by NoteOfficeProcesses and used only in the
    // destructor.
    std::vector<pid_t> officeProcesses_;
};

// Shares one running office among the tests of a suite, because starting it is slow. The derived
// fixtures inherit the suite functions, so each suite starts its own office and drops it at its
// end. Tests read their results from the office's JSON dump, not from the automation.
class RealOffice : public ::testing::Test {
protected:
    // Reports nothing itself. A missing program is named by SetUp, and a failed start leaves
    // office_ null, which SetUp turns into a failure of each test.
    static void SetUpTestSuite() {
        if (!TestOffice::Missing().isEmpty()) return;
        office_ = std::make_unique<TestOffice>();
        // The process id keeps test programs that run at the same time on different pipes.
        const QString pipe = QStringLiteral("qm_test_%1").arg(QCoreApplication::applicationPid());
        if (!office_->StartDisplay() || !office_->StartOffice(pipe)) office_.reset();
    }

    static void TearDownTestSuite() { office_.reset(); }

    void SetUp() override {
        const QString missing = TestOffice::Missing();
        if (!missing.isEmpty()) {
            // FAIL and GTEST_SKIP both return from SetUp here, so the checks below are reached
            // only when everything is installed.
            if (qEnvironmentVariableIsSet("QM_REQUIRE_OFFICE")) FAIL() << missing.toStdString();
            GTEST_SKIP() << missing.toStdString();
        }
        ASSERT_NE(office_, nullptr) << "the test's office did not start";
        // Closes what the previous test left open. The tests count documents by kind, so a
        // leftover one would break them.
        ASSERT_EQ(RunHelper({"--pipe", office_->pipe(), "--close-documents"}).exitCode, 0);
    }

    // Settings that lead the automation to the fixture's office. It already answers on its pipe,
    // so the start wait is set to zero.
    platform::OfficeHelper Helper() const {
        platform::OfficeHelper helper;
        helper.program = QString::fromUtf8(kHelper);
        helper.arguments = {"--pipe", office_->pipe(), "--start-wait-ms", "0"};
        helper.timeoutMs = 60000;
        return helper;
    }

    // Runs one export as the window would and waits until the office has played it.
    template <typename Export>
    void Play(Export&& run) {
        // A new automation for each export, so LastOutcome can only belong to this run. A failed
        // ASSERT here leaves Play but not the test that called it; the checks in the test still
        // run.
        platform::OfficeAutomation automation(Helper());
        run(automation);
        ASSERT_TRUE(automation.WaitUntilIdle(60000));
        ASSERT_TRUE(automation.LastOutcome().has_value());
        EXPECT_EQ(automation.LastOutcome()->exitCode, 0) << automation.LastOutcome()->output.toStdString();
        // Failed steps are reported in the output, so an empty output means that each step was
        // carried out.
        EXPECT_TRUE(automation.LastOutcome()->output.isEmpty())
            << automation.LastOutcome()->output.toStdString();
    }

    // Picks the documents of one kind out of a fresh dump. If the dump fails, the parsed object is
    // empty and so is the result, next to the recorded failure.
    QJsonArray Documents(const char* kind) const {
        const HelperRun dump = RunHelper({"--pipe", office_->pipe(), "--dump"});
        EXPECT_EQ(dump.exitCode, 0);
        QJsonArray found;
        for (const QJsonValue& document :
             QJsonDocument::fromJson(dump.output).object().value("documents").toArray()) {
            if (document.toObject().value("kind") == QLatin1String(kind)) found.append(document);
        }
        return found;
    }

    // Expects exactly one spreadsheet to be open. Without any it returns an empty object, so the
    // caller's lookups fail as checks and do not index an empty array.
    QJsonObject Sheet() const {
        const QJsonArray sheets = Documents("spreadsheet");
        EXPECT_EQ(sheets.size(), 1);
        return sheets.isEmpty() ? QJsonObject() : sheets[0].toObject();
    }

    // Looks a cell up by row and column, both counted from 1. A cell that the dump does not
    // contain gives an empty object, whose fields read as 0 or as empty text through toInt and
    // toString.
    static QJsonObject Cell(const QJsonObject& sheet, int row, int column) {
        for (const QJsonValue& cell : sheet.value("cells").toArray()) {
            const QJsonObject c = cell.toObject();
            if (c.value("row").toInt() == row && c.value("column").toInt() == column) return c;
        }
        return {};
    }

    // Null when the suite's office is not running. It belongs to the base class, so the derived
    // suites use it one after another.
    static inline std::unique_ptr<TestOffice> office_;
};

// The office's own numbers: CellHoriJustify CENTER, BorderLineStyle SOLID / DASH_DOT / NONE.
constexpr int kCentred = 2;
constexpr int kSolid = 0;
constexpr int kDashDot = 16;
constexpr int kNoLine = 32767;

// One number per side of the cell. The width decides first: a border of width 0 with style 0 would
// otherwise count as solid, but gives 32767. A cell without border data gives an empty list, which
// matches none of the four-sided expectations.
std::vector<int> BorderStyles(const QJsonObject& cell) {
    std::vector<int> styles;
    for (const QJsonValue& border : cell.value("borders").toArray()) {
        const QJsonObject b = border.toObject();
        styles.push_back(b.value("width").toInt() == 0 ? kNoLine : b.value("style").toInt());
    }
    return styles;
}

// Builds the lines of one pair: its name, then dates two days apart, each with a leading space. A
// count of 2 gives " 01.09" and " 03.09"; a count of 0 leaves only the name.
QStringList PairWithDates(int count) {
    QStringList lines{"7-А  алгебра"};
    for (int i = 0; i < count; ++i) lines << QDate(2026, 9, 1).addDays(2 * i).toString(" dd.MM");
    return lines;
}

TEST_F(RealOffice, TheWordProcessorExportInsertsTheTextIntoANewDocument) {
    // The text separates paragraphs with a carriage return, while the dump shows line feeds. The
    // doubled one must survive as an empty paragraph.
    const QString text = QStringLiteral("Звіт за період\rУроків: 12\r\rдописано вчителем");
    QString returned;
    Play([&](platform::Automation& automation) { returned = ExportToWordProcessor(automation, text); });
    EXPECT_EQ(returned, text);
    const QJsonArray documents = Documents("text");
    ASSERT_EQ(documents.size(), 1);
    EXPECT_EQ(documents[0].toObject().value("text").toString(),
              QStringLiteral("Звіт за період\nУроків: 12\n\nдописано вчителем"));
}

TEST_F(RealOffice, EachWordProcessorExportOpensItsOwnDocumentAndAnEmptyViewGivesAnEmptyOne) {
    Play([](platform::Automation& automation) { ExportToWordProcessor(automation, "перший"); });
    Play([](platform::Automation& automation) { ExportToWordProcessor(automation, QString()); });
    QStringList texts;
    for (const QJsonValue& document : Documents("text"))
        texts << document.toObject().value("text").toString();
    // Sorted so that the test does not depend on the order in which the office lists its
    // documents.
    texts.sort();
    EXPECT_EQ(texts, (QStringList{"", "перший"}));
}

TEST_F(RealOffice, TheSpreadsheetTemplateHasItsWidthsCellsCommentsAndFormats) {
    Play([](platform::Automation& automation) { ExportPlanTemplate(automation, PairWithDates(2), '.'); });
    const QJsonObject sheet = Sheet();

    // Widths in the character units of the default font, a digit of Liberation Sans 10 pt, as the office
    // rounds them to its own grid.
    const double unit = 0.556 * 10 * 2540 / 72;
    const QJsonArray widths = sheet.value("columns").toArray();
    // Widths in characters. One character is 0.556 of 10 pt, and 2540/72 turns points into
    // hundredths of a millimetre, so the unit is about 196.1. Seven characters make about 1373 and
    // 75 about 14711; two hundredths are allowed for rounding.
    const int expected[] = {7, 7, 75, 25, 10};
    for (int c = 0; c < 5; ++c) EXPECT_NEAR(widths[c].toInt(), expected[c] * unit, 2.0) << "column " << c + 1;

    const QJsonObject title = Cell(sheet, 1, 3);
    EXPECT_EQ(title.value("text"), "7-А  алгебра");
    EXPECT_EQ(title.value("background").toInt(), 0xC0C0C0);
    EXPECT_EQ(title.value("horizontal").toInt(), kCentred);
    EXPECT_EQ(title.value("height").toDouble(), 14);
    EXPECT_EQ(BorderStyles(title), std::vector<int>(4, kSolid));

    QJsonArray comments = sheet.value("comments").toArray();
    ASSERT_EQ(comments.size(), 2);
    // Finds a comment by its row, so the order in the dump does not matter. Without a match the
    // column reads as 0 and the check fails.
    const auto comment = [&comments](int row) {
        for (const QJsonValue& c : comments) {
            if (c.toObject().value("row").toInt() == row) return c.toObject();
        }
        return QJsonObject();
    };
    EXPECT_EQ(comment(1).value("column").toInt(), 2);
    EXPECT_EQ(comment(1).value("text").toString(), QString::fromUtf8(kPlanPrintHint));
    EXPECT_TRUE(comment(1).value("visible").toBool());
    EXPECT_EQ(comment(2).value("column").toInt(), 2);
    EXPECT_EQ(comment(2).value("text").toString(), PlanSaveInstructions());
    EXPECT_FALSE(comment(2).value("visible").toBool());

    const char* headings[] = {"урок №", "дата", "тема", "Д.Р.", "прим."};
    for (int c = 1; c <= 5; ++c) {
        const QJsonObject heading = Cell(sheet, 3, c);
        EXPECT_EQ(heading.value("text").toString(), QString::fromUtf8(headings[c - 1]));
        EXPECT_EQ(heading.value("horizontal").toInt(), kCentred);
        EXPECT_EQ(BorderStyles(heading), std::vector<int>(4, kDashDot)) << "heading " << c;
    }

    // The title is in row 1 and the headings in row 3, so lesson number i stands in row i + 3.
    EXPECT_EQ(Cell(sheet, 4, 1).value("text"), "№  1");
    // The first dot is the separator passed to the export; the last one is part of the cell's
    // text. With '/' as separator the same date would read "/01.09.".
    EXPECT_EQ(Cell(sheet, 4, 2).value("text"), ".01.09.");
    EXPECT_EQ(Cell(sheet, 5, 2).value("text"), ".03.09.");
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(BorderStyles(Cell(sheet, 5, c)), std::vector<int>(4, kSolid)) << "lesson cell " << c;
        // Only the number and date columns are centred. 0 is the office's standard alignment.
        EXPECT_EQ(Cell(sheet, 5, c).value("horizontal").toInt(), c <= 2 ? kCentred : 0);
    }
    // Column 6 lies just outside the table, so the borders must stop at column 5.
    EXPECT_EQ(BorderStyles(Cell(sheet, 5, 6)), std::vector<int>(4, kNoLine));
    // The two comments hang on these cells, but their text must not end up in the cells
    // themselves.
    EXPECT_EQ(Cell(sheet, 1, 2).value("text"), "");
    EXPECT_EQ(Cell(sheet, 2, 2).value("text"), "");
}

// A step the office cannot carry out is skipped, with the steps on objects it should have made, and
// the steps after it still run in order.
TEST_F(RealOffice, AFailingStepIsSkippedAndTheNextOnesRun) {
    platform::OfficeAutomation automation(Helper());
    {
        // Steps are counted from the creation of the object: 1 creates, 2 inserts, 3 opens a
        // document, 4 inserts again. Step 2 fails because no document is open yet.
        const auto word = automation.CreateObject("Word.Basic");
        word->Call("Insert", {QStringLiteral("before any document")});
        word->Call("FileNew");
        word->Call("Insert", {QStringLiteral("в документі")});
    }
    ASSERT_TRUE(automation.WaitUntilIdle(60000));
    // Exit code 1 tells that some step failed, although the later steps were carried out, as the
    // document text below shows.
    EXPECT_EQ(automation.LastOutcome()->exitCode, 1);
    EXPECT_TRUE(automation.LastOutcome()->output.startsWith("step 2 call Insert"))
        << automation.LastOutcome()->output.toStdString();
    {
        // The count starts again with this object. Creation, Workbooks, Add and Worksheets are
        // steps 1 to 4, and the first Cells is step 5, so setting NoSuchProperty is step 6.
        const auto application = automation.CreateObject("Excel.Application");
        const auto sheet = application->Object("Workbooks")->Object("Add")->Object("Worksheets", {1});
        sheet->Object("Cells", {1, 1})->Set("NoSuchProperty", 1);
        sheet->Object("Cells", {1, 1})->Set("Value", QStringLiteral("after"));
        // The cell has no comment, so step 10 fails to get one and step 11 fails with it, because
        // it needs that object.
        sheet->Object("Cells", {2, 2})->Object("Comment")->Set("Visible", false);
        // Excel's palette ends at index 56, so 99 names no colour. Cells is step 12 and Interior
        // step 13, which succeed; only step 14 is reported.
        sheet->Object("Cells", {2, 2})->Object("Interior")->Set("ColorIndex", 99);
        sheet->Object("Cells", {3, 3})->Set("Value", QStringLiteral("last"));
    }
    ASSERT_TRUE(automation.WaitUntilIdle(60000));
    const auto outcome = automation.LastOutcome();
    EXPECT_EQ(outcome->exitCode, 1);
    const QList<QByteArray> failures = outcome->output.trimmed().split('\n');
    ASSERT_EQ(failures.size(), 4) << outcome->output.toStdString();
    EXPECT_TRUE(failures[0].startsWith("step 6 set NoSuchProperty")) << failures[0].toStdString();
    EXPECT_TRUE(failures[1].startsWith("step 10 object Comment")) << failures[1].toStdString();
    EXPECT_TRUE(failures[2].startsWith("step 11 set Visible")) << failures[2].toStdString();
    EXPECT_TRUE(failures[3].startsWith("step 14 set ColorIndex")) << failures[3].toStdString();

    const QJsonArray texts = Documents("text");
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0].toObject().value("text").toString(), QStringLiteral("в документі"));
    const QJsonObject sheet = Sheet();
    EXPECT_EQ(Cell(sheet, 1, 1).value("text"), "after");
    EXPECT_EQ(Cell(sheet, 3, 3).value("text"), "last");
    // -1 is the office's value for a cell without a fill, so the refused colour changed nothing.
    EXPECT_EQ(Cell(sheet, 2, 2).value("background").toInt(), -1);
    EXPECT_TRUE(sheet.value("comments").toArray().isEmpty());
}

// The name becomes the end of the test's name, where googletest accepts only letters, digits and
// underscores.
struct RowsCase {
    const char* name;
    int dates;
};

class RealOfficeRows : public RealOffice, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(RealOfficeRows, OneNumberedAndBorderedRowPerDateAndNothingBelow) {
    const int dates = GetParam().dates;
    Play([dates](platform::Automation& automation) {
        ExportPlanTemplate(automation, PairWithDates(dates), '.');
    });
    const QJsonObject sheet = Sheet();
    EXPECT_EQ(Cell(sheet, 1, 3).value("text"), "7-А  алгебра");
    EXPECT_EQ(sheet.value("comments").toArray().size(), 2);
    EXPECT_EQ(Cell(sheet, 3, 1).value("text"), "урок №");
    // With 12 dates the last lesson is in row 15 and reads ".23.09.", 22 days after the first of
    // September. With no dates the loop does not run.
    for (int i = 1; i <= dates; ++i) {
        EXPECT_EQ(Cell(sheet, i + 3, 1).value("text").toString(), QStringLiteral("№  %1").arg(i));
        EXPECT_EQ(Cell(sheet, i + 3, 2).value("text").toString(),
                  QDate(2026, 9, 1).addDays(2 * (i - 1)).toString(".dd.MM."));
    }
    // Below the last lesson (or the headings) the sheet is untouched.
    const int below = dates + 4;
    // Without dates this is row 4, right under the headings; with twelve it is row 16. Both the
    // text and the borders must be absent there.
    for (int c = 1; c <= 5; ++c) {
        EXPECT_EQ(Cell(sheet, below, c).value("text"), "") << "row " << below;
        EXPECT_EQ(BorderStyles(Cell(sheet, below, c)), std::vector<int>(4, kNoLine)) << "row " << below;
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, RealOfficeRows,
                         ::testing::Values(RowsCase{"without_lessons", 0}, RowsCase{"twelve_dates", 12}),
                         [](const auto& info) { return std::string(info.param.name); });

// The plan reader's rule: the lesson number begins at character 4 (spaces and tabs skipped), and the
// "dd.mm" date is found at character 7, one further for a two-digit number, two for a three-digit one.
struct ReadPlanLine {
    int number = 0;
    QString date;
};

// Follows the reader's rule by position. In "№  1" TAB ".01.09." the three characters from index 3
// are "1", TAB and a dot, so the number is 1 and the date is taken from index 6. In "№  12" TAB
// ".23.09." the number is 12 and everything after it moves by one, so the date is taken from index
// 7.
ReadPlanLine ReadLikeThePlanReader(const QString& line) {
    ReadPlanLine read;
    QString digits;
    for (const QChar c : line.mid(3, 3)) {
        if (c == ' ' || c == '\t') continue;
        // The separator follows the TAB and ends the number. If the scan went on after it, digits
        // of the date could be added.
        if (!c.isDigit()) break;
        digits += c;
    }
    read.number = digits.toInt();
    const int k = read.number < 10 ? 0 : read.number < 100 ? 1 : 2;
    read.date = line.mid(6 + k, 5);
    return read;
}

TEST_F(RealOffice, TheTemplateSavedAsTabSeparatedTextOverThePlanFileHoldsPlanLines) {
    QTemporaryDir program;
    ASSERT_TRUE(QDir(program.path()).mkdir(kPlanFolder));
    const QString planName = QStringLiteral("7-А  алгебра");
    const QString planFile = QDir(program.path()).filePath(PlanFileName(planName));
    {
        QFile empty(planFile);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        // The plan file exists beforehand with other content, so the save has to replace a file
        // and not just create one.
        empty.write("\"\"\r\n");
    }
    const QStringList lines = PairWithDates(12);
    Play([&lines](platform::Automation& automation) { ExportPlanTemplate(automation, lines, '.'); });
    ASSERT_EQ(RunHelper({"--pipe", office_->pipe(), "--save-sheet-as-text", planFile}).exitCode, 0);

    QFile saved(planFile);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_TRUE(bytes.contains("\xB9  1\t")) << "the numero sign is byte B9 of Windows-1251";
    QStringList planLines;
    // Splitting at the line feed leaves the carriage return at the end of each line; it is removed
    // before the exact comparison.
    for (QString line : FromAnsi(bytes).split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        // Keeps the lesson lines only. The heading line also contains the sign, but not at its
        // start, and the title line does not have it.
        if (line.startsWith(QStringLiteral("№"))) planLines << line;
    }
    ASSERT_EQ(planLines.size(), 12);
    for (int i = 1; i <= 12; ++i) {
        const QString& line = planLines[i - 1];
        // Entry 0 of the list is the pair's name, so entry i is the date of lesson i. Trimming
        // removes its leading space.
        const QString date = lines[i].trimmed();
        // "№", two spaces, the number, TAB, the separator, "dd.mm", a dot, TAB and the user's three columns.
        EXPECT_EQ(line, QStringLiteral("№  %1\t.%2.\t\t\t").arg(i).arg(date));
        const ReadPlanLine read = ReadLikeThePlanReader(line);
        EXPECT_EQ(read.number, i);
        EXPECT_EQ(read.date, date);
    }
}

TEST_F(RealOffice, TheHelperStartsAnOfficeWhenNoneListensAndLeavesItRunning) {
    // A second office, started by the helper on its own pipe and profile.
    TestOffice display;
    ASSERT_TRUE(display.StartDisplay());
    const QString pipe = QStringLiteral("qm_test_started_%1").arg(QCoreApplication::applicationPid());
    platform::OfficeHelper helper;
    helper.program = QString::fromUtf8(kHelper);
    // The extra arguments are meant for the office that the helper starts: a profile of its own
    // keeps it from being handed to the suite's office.
    helper.arguments = {"--pipe",       pipe,         "--office-arg", display.ProfileArgument("started"),
                        "--office-arg", "--norestore"};
    helper.environment = display.Environment();
    platform::OfficeAutomation automation(helper);
    ExportToWordProcessor(automation, "відкрито");
    // Longer than the other waits, because this run includes the start of an office with a new
    // profile.
    ASSERT_TRUE(automation.WaitUntilIdle(90000));
    EXPECT_EQ(automation.LastOutcome()->exitCode, 0) << automation.LastOutcome()->output.toStdString();
    // The helper has ended; the office it started is still there with the document open.
    const HelperRun dump = RunHelper({"--pipe", pipe, "--dump"});
    EXPECT_EQ(dump.exitCode, 0);
    EXPECT_TRUE(dump.output.contains("відкрито"));
    // Ended explicitly, because the local TestOffice started only the display. Its destructor
    // knows neither this office's process nor its pipe.
    EXPECT_TRUE(TestOffice::EndOffice(pipe));
}

TEST_F(RealOffice, TheHelperReachesTheUsersRunningOfficeThatHadNoAcceptor) {
    // The user's office runs without an acceptor; the helper's start hands the acceptor to it.
    TestOffice user;
    ASSERT_TRUE(user.StartDisplay());
    ASSERT_TRUE(user.StartOfficeWithoutAcceptor());
    const QString pipe = QStringLiteral("qm_test_user_%1").arg(QCoreApplication::applicationPid());
    // Tells the destructor the pipe before the helper runs, so that it can ask the office to end
    // if the test stops early.
    user.EndThrough(pipe);
    platform::OfficeHelper helper;
    helper.program = QString::fromUtf8(kHelper);
    // The same profile as in Launch. With another profile the start would bring up a second office
    // and not reach the one that is running.
    helper.arguments = {"--pipe", pipe, "--office-arg", user.ProfileArgument("profile")};
    helper.environment = user.Environment();
    platform::OfficeAutomation automation(helper);
    ExportToWordProcessor(automation, "у відкритому");
    ASSERT_TRUE(automation.WaitUntilIdle(90000));
    EXPECT_EQ(automation.LastOutcome()->exitCode, 0) << automation.LastOutcome()->output.toStdString();
    EXPECT_TRUE(RunHelper({"--pipe", pipe, "--dump"}).output.contains("у відкритому"));
    // The office on the pipe is the user's own: ending it ends the office the test started.
    EXPECT_TRUE(TestOffice::EndOffice(pipe));
    // The launcher started by the test has ended too, which shows that the pipe led to the user's
    // office and not to a second one.
    EXPECT_TRUE(user.OfficeEnded(20000));
}

// No office on the machine: the helper finds none and ends at once; nothing hangs.
TEST(OfficeMissing, TheExportsEndQuietlyWhenNoOfficeCanBeFound) {
    // An installed office is not needed here, only the helper, so the fixture with its suite-wide
    // start is not used.
    if (QString::fromUtf8(kHelper).isEmpty()) GTEST_SKIP() << "qm-office was not built";
    platform::OfficeHelper helper;
    helper.program = QString::fromUtf8(kHelper);
    helper.arguments = {"--pipe", QStringLiteral("qm_test_none_%1").arg(QCoreApplication::applicationPid())};
    // A search path that leads nowhere keeps the helper from finding an office that is installed
    // on the machine.
    helper.environment.insert("PATH", "/nonexistent");
    platform::OfficeAutomation automation(helper);
    // The export returns its text at once, whether or not an office can play it.
    EXPECT_EQ(ExportToWordProcessor(automation, "текст"), "текст");
    ExportPlanTemplate(automation, PairWithDates(3), '.');
    ASSERT_TRUE(automation.WaitUntilIdle(30000));
    ASSERT_TRUE(automation.LastOutcome().has_value());
    // The helper itself did start and ended in an orderly way. Its code 2 is distinct from code 1,
    // which the failing-step test gets from an office that was reached.
    EXPECT_TRUE(automation.LastOutcome()->started);
    EXPECT_FALSE(automation.LastOutcome()->crashed);
    EXPECT_EQ(automation.LastOutcome()->exitCode, 2);
}

// A program whose automation is the real one, through the given helper, on Sunday 14 September 2025,
// with the pair (7-А, алгебра) on Mondays and Wednesdays, first lesson.
struct ReportProgram {
    // Puts the real automation among fake services, then prepares the date, the calendar file, the
    // plan folder and the timetable. All of this is in place before Built or PairShown first asks
    // for the report window.
    explicit ReportProgram(platform::OfficeHelper helper) : automation(std::move(helper)) {
        const platform::Services fake = fakes.services();
        program = std::make_unique<Program>(platform::Services{fake.clock, fake.regional, fake.messages,
                                                               fake.sound, fake.screen, fake.instance,
                                                               automation, fake.folders, fake.windows});
        // The clock bounds the report: the Excel test expects lessons only up to this date.
        fakes.clock.Set(QDate(2025, 9, 14), QTime(10, 0));
        program->module().DaySettings.LessonsPerDay = 5;
        QFile calendar(fakes.folders.ProgramFile("param.txt"));
        if (calendar.open(QIODevice::WriteOnly))
            calendar.write(calendar_bytes::File(calendar_bytes::kYear2025, {}));
        QDir(fakes.folders.ProgramFolder()).mkpath("pl");
        Form1& timetable = program->form<Form1>();
        // Days count from Monday as 1, so 1 and 3 are Monday and Wednesday. The same cell index is
        // used for the class and for the subject, which makes them one pair.
        for (int day : {1, 3}) {
            timetable.Label3[CellIndex(day, 1)].SetCaption(QStringLiteral("7-А"));
            timetable.Label4[CellIndex(day, 1)].SetCaption(QStringLiteral("алгебра"));
        }
    }

    // Fires the window's timer by hand, so the test does not have to wait for it before it reads
    // the view.
    Form3& Built() {
        Form3& window = program->form<Form3>();
        window.Timer1.Fire();
        return window;
    }

    // The filter on and the pair chosen in it, as the user chooses them.
    Form3& PairShown() {
        // The filter mode comes first and the pair second, since the pair is chosen within the
        // filter. Each choice sets the index and then clicks, as separate calls.
        Form3& window = Built();
        window.Combo2.SetListIndex(ReportKind::FilterMode);
        window.Combo2.Click();
        window.Combo1.SetListIndex(1);
        window.Combo1.Click();
        return window;
    }

    // Declared first, so that the fakes outlive the automation and the program, which was given
    // their services.
    platform::testing::FakeServices fakes;
    platform::OfficeAutomation automation;
    // Gone before the automation that it uses.
    std::unique_ptr<Program> program;
};

// The report window's buttons as the user presses them, and the documents that they leave in the
// test's office.
class RealOfficeReportWindow : public RealOffice {
protected:
    void SetUp() override {
        RealOffice::SetUp();
        // A skip or a fatal failure returns only from the base class's SetUp. Without this check
        // Helper would dereference office_ while it may be null.
        if (IsSkipped() || HasFatalFailure()) return;
        report_ = std::make_unique<ReportProgram>(Helper());
    }

    // Each test gets a new program. It is released here, before the suite ends the office that its
    // automation talks to.
    void TearDown() override { report_.reset(); }

    // The window goes on at once; the office plays the export meanwhile.
    void WaitForTheOffice() {
        // The same checks as in Play, but on the automation that the program keeps, because a
        // button started the export.
        platform::OfficeAutomation& automation = report_->automation;
        ASSERT_TRUE(automation.WaitUntilIdle(60000));
        ASSERT_TRUE(automation.LastOutcome().has_value());
        EXPECT_EQ(automation.LastOutcome()->exitCode, 0) << automation.LastOutcome()->output.toStdString();
        EXPECT_TRUE(automation.LastOutcome()->output.isEmpty())
            << automation.LastOutcome()->output.toStdString();
    }

    std::unique_ptr<ReportProgram> report_;
};

TEST_F(RealOfficeReportWindow, TheWordButtonPutsTheEditedViewIntoANewDocument) {
    Form3& window = report_->Built();
    ASSERT_TRUE(window.RichTextBox1.Text().contains(QStringLiteral("7-А")));
    window.Label4.Click();
    // The addition exists only in the view, so finding it in the document shows that the edited
    // text was exported and not the report as built.
    const QString edited = window.RichTextBox1.Text() + QStringLiteral("\rдописано вчителем");
    window.RichTextBox1.SetText(edited);
    window.Label2.Click();
    // The click has returned while the office still plays the export.
    EXPECT_TRUE(report_->automation.Busy());
    EXPECT_EQ(window.RichTextBox1.Text(), edited);
    WaitForTheOffice();
    const QJsonArray documents = Documents("text");
    ASSERT_EQ(documents.size(), 1);
    EXPECT_EQ(documents[0].toObject().value("text").toString(), QString(edited).replace('\r', '\n'));
}

TEST_F(RealOfficeReportWindow, TheExcelButtonBuildsThePlanOfThePairChosenInTheFilter) {
    // Set before the window is built and different from the dot used elsewhere, so the cells below
    // show that the separator comes from the regional settings.
    report_->fakes.regional.dateSeparator = QLatin1Char('/');
    Form3& window = report_->PairShown();
    // Five entries agree with what the sheet must show below: the pair's name and four lessons.
    ASSERT_EQ(window.List3.ListCount(), 5);
    window.Label7.Click();
    EXPECT_TRUE(report_->automation.Busy());
    EXPECT_TRUE(report_->fakes.messages.shown.empty());
    WaitForTheOffice();
    const QJsonObject sheet = Sheet();
    EXPECT_EQ(Cell(sheet, 1, 3).value("text"), "7-А  алгебра");
    EXPECT_EQ(Cell(sheet, 3, 2).value("text"), "дата");
    // The Mondays and Wednesdays from 1 September 2025 up to the fake date, Sunday the 14th. The
    // next lesson would be on the 15th, so row 8 has to stay empty.
    const char* dates[] = {"/01.09.", "/03.09.", "/08.09.", "/10.09."};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(Cell(sheet, i + 3, 1).value("text").toString(), QStringLiteral("№  %1").arg(i));
        EXPECT_EQ(Cell(sheet, i + 3, 2).value("text").toString(), QString::fromUtf8(dates[i - 1]));
    }
    EXPECT_EQ(Cell(sheet, 8, 1).value("text").toString(), "");
}

// No office to be found: both buttons return at once, show nothing, and the helper ends by itself.
TEST(OfficeMissing, TheReportWindowsButtonsGoOnQuietly) {
    if (QString::fromUtf8(kHelper).isEmpty()) GTEST_SKIP() << "qm-office was not built";
    platform::OfficeHelper helper;
    helper.program = QString::fromUtf8(kHelper);
    helper.arguments = {"--pipe", QStringLiteral("qm_test_none_%1").arg(QCoreApplication::applicationPid())};
    helper.environment.insert("PATH", "/nonexistent");
    ReportProgram report(helper);
    Form3& window = report.PairShown();
    const QString view = window.RichTextBox1.Text();
    // The second button is pressed without waiting for the first export, so neither click may
    // depend on the other's outcome.
    window.Label2.Click();
    window.Label7.Click();
    EXPECT_EQ(window.RichTextBox1.Text(), view);
    // The wait covers both exports. The outcome read afterwards is the last one.
    ASSERT_TRUE(report.automation.WaitUntilIdle(30000));
    ASSERT_TRUE(report.automation.LastOutcome().has_value());
    EXPECT_FALSE(report.automation.LastOutcome()->crashed);
    EXPECT_EQ(report.automation.LastOutcome()->exitCode, 2);
    // A missing office must not bring up a message box: the fake collects messages, and none may
    // have arrived.
    EXPECT_TRUE(report.fakes.messages.shown.empty());
}

}  // namespace
