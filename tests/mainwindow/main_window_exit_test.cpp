/*
 * Checks how the program ends: by the user, by a signal, or after a session manager's save
 * request. A user's exit saves the windows first and then shows all failed files in one box, while
 * a signal or a save request shows no box and writes the failures to standard error. Folders
 * standing where r.bzd and rr.bzd belong make those saves fail, and param.txt stays writable to
 * show that the saving went on past them. The main differences checked are whether the windows
 * stay loaded, whether a quit is requested and where the failure text goes.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include "dailytools/form2.h"
#include "dailytools/form7.h"
#include "dailytools/note_file.h"
#include "main_window_fixture.h"
#include "mainwindow/program_end.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

using main_window_testing::MainWindowTest;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Message boxes that note, as each box comes, whether the last file of the exit was written by then.
class ProbeBoxes : public platform::MessageBoxes {
public:
    explicit ProbeBoxes(QString lastFile) : lastFile_(std::move(lastFile)) {}
    int Show(const QString& prompt, int, const QString&) override {
        // Both vectors grow by one entry per box, so index n in each describes the same box.
        prompts.push_back(prompt);
        lastFileWritten.push_back(QFileInfo(lastFile_).isFile());
        return platform::MsgBox::Ok;
    }
    std::vector<QString> prompts;
    std::vector<bool> lastFileWritten;

private:
    QString lastFile_;
};

// r.bzd and rr.bzd cannot be written (folders stand in their place); param.txt, saved last, can.
class ExitWithFailingSaves : public MainWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(QDir().mkpath(ProgramFile("r.bzd")));
        ASSERT_TRUE(QDir().mkpath(ProgramFile("rr.bzd")));
        UseLanguage(1);
    }
};

struct ExitWay {
    const char* name;
    void (*close)(Form5&);
};

class UserExitWithFailingSaves : public ExitWithFailingSaves,
                                 public ::testing::WithParamInterface<ExitWay> {};

TEST_P(UserExitWithFailingSaves, EveryWindowSavesFirstAndTheFailuresComeInOneBoxBeforeTheEnd) {
    ProbeBoxes boxes(ProgramFile("param.txt"));
    auto services = fakes.services();
    // A second program on the same fakes, with only the message boxes replaced. It refers to
    // boxes, which is declared first and so destroyed after it.
    Program run(platform::Services{services.clock, services.regional, boxes, services.sound, services.screen,
                                   services.instance, services.automation, services.folders,
                                   services.windows});
    // 99 is a count the test cannot reach, so the last check also fails if OnQuit never runs.
    std::size_t boxesAtQuit = 99;
    // Samples the number of boxes at the moment of quitting; a box shown after the quit would
    // leave 0 here.
    run.OnQuit = [&] { boxesAtQuit = boxes.prompts.size(); };
    fakes.clock.Set(SchoolMonday(), QTime(10, 0));
    Form5& main = run.form<Form5>();
    // The load must show nothing, or the count of one after the close would not belong to the exit
    // alone.
    ASSERT_TRUE(boxes.prompts.empty());

    GetParam().close(main);
    EXPECT_TRUE(run.QuitRequested());
    ASSERT_EQ(boxes.prompts.size(), 1u);
    EXPECT_EQ(boxes.prompts[0],
              QString::fromUtf8("Не удалось сохранить файлы r.bzd, rr.bzd. Изменения не записаны."));
    // param.txt is saved last, so finding it on disk when the box comes means that the saves
    // before it had been tried too.
    EXPECT_TRUE(boxes.lastFileWritten[0]) << "the box came before the calendar was saved";
    EXPECT_EQ(boxesAtQuit, 1u);
}

INSTANTIATE_TEST_SUITE_P(Ways, UserExitWithFailingSaves,
                         ::testing::Values(ExitWay{"exit_button", [](Form5& main) { main.ExitProgram(); }},
                                           ExitWay{"window_closed", [](Form5& main) { main.close(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExitWithFailingSaves, ASignalEndsWithoutAnyBoxAndTellsTheFailuresOnStandardError) {
    LoadSchoolDay(QTime(10, 0));
    // Capturing starts after the load, so err holds only what the ending itself writes.
    CaptureStderr();
    EndProgramQuietly(program());
    const std::string err = GetCapturedStderr();
    EXPECT_TRUE(program().QuitRequested());
    EXPECT_FALSE(program().isLoaded<Form5>());
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_NE(err.find("r.bzd, rr.bzd"), std::string::npos) << err;
    // The two failed saves before it must not stop the calendar's save.
    EXPECT_TRUE(QFileInfo(ProgramFile("param.txt")).isFile());
}

TEST_F(ExitWithFailingSaves, ASignalOnADayOffShowsNotEvenTheDayOffMessage) {
    // The winter holidays of the published calendar start on 28 December, so only the weekday
    // makes the 26th a day off.
    fakes.clock.Set(QDate(2026, 12, 26), QTime(10, 0));  // a Saturday in the school year
    PublishCalendar();
    // Must come before the main window's load, which is what reports the day off; once quiet, the
    // text goes to standard error.
    program().SetQuiet(true);  // the signal came during the start-up
    CaptureStderr();
    program().form<Form5>();
    EndProgramQuietly(program());
    const std::string err = GetCapturedStderr();
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_NE(err.find(QString::fromUtf8("Выходной").toStdString()), std::string::npos) << err;
    EXPECT_TRUE(program().QuitRequested());
}

TEST_F(MainWindowTest, ASignalWhileABoxIsOpenClosesItAndEndsOnceItsHandlerHasReturned) {
    LoadSchoolDay(QTime(10, 0));
    QDialog box;
    bool loadedWhenTheBoxReturned = false;
    // A zero timer fires only when an event loop runs, here the one inside exec(), so the end is
    // asked for while the box is open.
    QTimer::singleShot(0, [&] { EndProgramQuietly(program()); });
    box.exec();  // the box of a handler; the signal comes while it waits
    // Read before control returns to an outer event loop: the handler that opened the box may
    // still use the main window, so it must not be unloaded yet.
    loadedWhenTheBoxReturned = program().isLoaded<Form5>();
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.result(), QDialog::Rejected);
    EXPECT_TRUE(loadedWhenTheBoxReturned);
    // Runs the end that was put off until the handler had returned.
    QCoreApplication::processEvents();
    EXPECT_FALSE(program().isLoaded<Form5>());
    EXPECT_TRUE(program().QuitRequested());
}

TEST_F(MainWindowTest, WithoutTheMainWindowASignalEndsTheProgramAtOnce) {
    // With no main window to close, the quit is requested within the call, with no turn of the
    // event loop.
    EndProgramQuietly(program());
    EXPECT_TRUE(program().QuitRequested());
}

// --- The session manager's save request

TEST_F(MainWindowTest, ASessionSaveRequestSavesEveryLoadedWindowAndLeavesThemLoaded) {
    LoadSchoolDay(QTime(10, 0));
    // Each window gets a change that can be looked for in its own file: 5-A in r.bzd, the date in
    // param.txt.
    program().form<Form1>().Label3[0].SetCaption("5-A");
    program().form<Form4>().Picture2_MouseMove({1, 0, 1000, 50});  // lessons of 40 minutes
    program().form<Form9>().DTPicker1[0].SetValue(QDate(2026, 9, 1));
    SaveForSessionEnd(program());

    EXPECT_TRUE(program().isLoaded<Form1>());
    EXPECT_TRUE(program().isLoaded<Form4>());
    EXPECT_TRUE(program().isLoaded<Form9>());
    EXPECT_TRUE(program().isLoaded<Form5>());
    // The session may still go on after a save request, so nothing is unloaded and no quit is
    // requested.
    EXPECT_FALSE(program().QuitRequested());
    EXPECT_TRUE(ReadProgramFile("r.bzd").contains("5-A"));
    EXPECT_EQ(ReadProgramFile("rr.bzd").size(), 9 * 450);
    EXPECT_TRUE(ReadProgramFile("param.txt").contains("01.09.2026"));
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(MainWindowTest, ASessionSaveRequestSavesTheAppearanceAndTheNoteBeingWritten) {
    LoadSchoolDay(QTime(10, 0));
    program().form<Form2>();
    Form7& notes = program().form<Form7>();
    // The picker's date names the note's file, so it is taken before the save to find that file
    // afterwards.
    const QDate tomorrow = notes.DTPicker1.Value();
    notes.Text1.SetText("Принести зошити");
    SaveForSessionEnd(program());

    EXPECT_TRUE(program().isLoaded<Form2>());
    EXPECT_TRUE(program().isLoaded<Form7>());
    EXPECT_FALSE(ReadProgramFile("cl.bzd").isEmpty());
    EXPECT_FALSE(ReadProgramFile(NoteFile(tomorrow)).isEmpty());
    EXPECT_TRUE(fakes.messages.shown.empty());
}

TEST_F(ExitWithFailingSaves, ASessionSaveRequestTellsItsFailuresOnStandardErrorOnlyWhileItRuns) {
    LoadSchoolDay(QTime(10, 0));
    CaptureStderr();
    SaveForSessionEnd(program());
    const std::string err = GetCapturedStderr();
    EXPECT_TRUE(fakes.messages.shown.empty());
    EXPECT_NE(err.find("r.bzd, rr.bzd"), std::string::npos) << err;
    EXPECT_TRUE(QFileInfo(ProgramFile("param.txt")).isFile());
    // The session goes on: a later failure is a box again.
    EXPECT_FALSE(program().Quiet());
    // rr.bzd is still blocked by its folder, so the structure window's save fails again, this time
    // with the quiet mode off.
    program().unload<Form4>();
    EXPECT_EQ(fakes.messages.shown.size(), 1u);
}

}  // namespace
