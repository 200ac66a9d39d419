/*
 * Checks how the program object loads, shows, unloads and reloads its windows, and the functions
 * that set opacity, drag a window, read text box lines and load the language flag. Counted is the
 * probe: its handlers count into a CounterState that the program keeps, so the numbers can be read
 * after the window is unloaded. Form_Load runs at the first reference or show, Form_Unload at an
 * unload or close, and the next reference loads the window anew.
 */
#include <gtest/gtest.h>

#include "mainwindow/form5.h"
#include "model/module1.h"
#include "platform/controls.h"
#include "support/case_names.h"
#include "support/qm_test.h"

namespace {

using qm_cases::PrintTo;

// Window and test reach the same object through state<CounterState>(), which is why counts made by
// the handlers show up in counts().
struct CounterState {
    int loads = 0;
    int unloads = 0;
    int activations = 0;
    QString remembered;
};

// A window that counts its lifecycle in its window-level variables.
class Counted : public platform::Form {
public:
    explicit Counted(Program& program) : Form("Counted"), state_(program.state<CounterState>()) {
        // The design caption is set in the constructor and not in Form_Load, so a window built
        // anew starts from it.
        Caption.SetCaption("design");
        Caption.Place(this, 0, 0, 1000, 255);
    }
    void Form_Load() override { ++state_.loads; }
    void Form_Activate() override { ++state_.activations; }
    void Form_Unload() override { ++state_.unloads; }
    // A member of the window, so a changed caption is lost with the object, unlike the text in
    // CounterState.
    platform::Label Caption{"Label1"};

private:
    CounterState& state_;
};

class WindowLifecycle : public QmTest {
protected:
    CounterState& counts() { return program().state<CounterState>(); }
};

TEST_F(WindowLifecycle, AReferenceLoadsHiddenOnceAndNeverTwice) {
    // Asked before the first reference, as the question itself must not load the window.
    EXPECT_FALSE(program().isLoaded<Counted>());
    Counted& first = program().form<Counted>();
    Counted& second = program().form<Counted>();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(counts().loads, 1);
    EXPECT_FALSE(first.isVisible());
}

TEST_F(WindowLifecycle, TwoUnloadsRunUnloadOnceAndAnUnloadedWindowIsLeftAlone) {
    // Unloading a window that was never loaded must not load it first just to run its unload
    // handler.
    program().unload<Counted>();
    EXPECT_EQ(counts().unloads, 0);
    program().form<Counted>();
    program().unload<Counted>();
    program().unload<Counted>();
    EXPECT_EQ(counts().unloads, 1);
    EXPECT_FALSE(program().isLoaded<Counted>());
}

TEST_F(WindowLifecycle, WindowVariablesSurviveAReloadWhileControlsReturnToTheirDesign) {
    program().form<Counted>().Caption.SetCaption("changed");
    counts().remembered = "kept";
    program().unload<Counted>();
    // With the unloaded window collected, the next reference has to load again: loads becomes 2,
    // the caption is "design" again, and the remembered text is still there.
    program().CollectUnloaded();
    Counted& again = program().form<Counted>();
    EXPECT_EQ(again.Caption.Caption(), "design");
    EXPECT_EQ(counts().remembered, "kept");
    EXPECT_EQ(counts().loads, 2);
}

TEST_F(WindowLifecycle, ShowingLoadsFirstThenActivatesOnce) {
    Counted& shown = program().show<Counted>();
    EXPECT_TRUE(shown.isVisible());
    EXPECT_EQ(counts().loads, 1);
    EXPECT_EQ(counts().activations, 1);
    // Showing a window that is already visible does not activate it again.
    program().show<Counted>();
    EXPECT_EQ(counts().activations, 1);
}

TEST_F(WindowLifecycle, CloseRequestUnloadsAndTheObjectOutlivesTheRunningHandler) {
    Counted& window = program().show<Counted>();
    // Goes through the window's own close and not through the program's unload, yet must end in
    // the same single Form_Unload.
    window.close();
    EXPECT_EQ(counts().unloads, 1);
    EXPECT_FALSE(program().isLoaded<Counted>());
    EXPECT_EQ(window.Caption.Caption(), "design");  // still alive until the handler returns
}

TEST_F(WindowLifecycle, ClosingTheMainWindowEndsTheProgram) {
    Form5& main = program().show<Form5>();
    EXPECT_EQ(main.windowTitle(), "Qm");
    EXPECT_TRUE(main.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(main.size(), QSize(249, 400));
    main.close();
    EXPECT_TRUE(program().QuitRequested());
}

// Result 0 means applied, 1 an alpha outside 0 to 255, and 2, tested separately below, a failure
// of the platform.
struct OpacityCase {
    const char* name;
    int alpha;
    int result;
};

class WindowOpacity : public QmTest, public ::testing::WithParamInterface<OpacityCase> {};

TEST_P(WindowOpacity, RefusesAlphaOutsideTheByte) {
    platform::Form window("Window");
    EXPECT_EQ(SetWindowOpacity(program(), window, GetParam().alpha), GetParam().result);
    // A refused alpha must not reach the platform at all, so the fake has no entry for the window.
    const bool applied = fakes.windows.alpha.count(&window) != 0;
    EXPECT_EQ(applied, GetParam().result == 0);
}

INSTANTIATE_TEST_SUITE_P(Alphas, WindowOpacity,
                         ::testing::Values(OpacityCase{"above", 256, 1}, OpacityCase{"below", -1, 1},
                                           OpacityCase{"opaque", 255, 0}, OpacityCase{"clear", 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain TEST_F on a parameterised fixture: GetParam() has no value here and must not be called.
// Alpha 128 is in range, so the 2 can come only from the failing platform.
TEST_F(WindowOpacity, PlatformFailureGivesTwo) {
    fakes.windows.layeredFails = true;
    platform::Form window("Window");
    EXPECT_EQ(SetWindowOpacity(program(), window, 128), 2);
}

TEST(TextBoxLines, TypedLinesNotDisplayRows) {
    platform::Form window("Window");
    window.Resize(1500, 3000);
    platform::TextBox names("Text1", platform::TextBox::Lines::Multi);
    names.Place(&window, 0, 0, 1500, 3000);
    const QString longName = QString::fromUtf8("День захисників і захисниць України та Покрови");
    names.SetText(QString::fromUtf8("Різдво\r\n") + longName + "\r\n");
    window.show();
    // Two lines were typed, so more than two rows proves that the long name wraps;
    // GetTextBoxLine(names, 2) must still return it whole.
    EXPECT_GT(names.DisplayRowCount(), 2);
    EXPECT_EQ(GetTextBoxLine(names, 1), QString::fromUtf8("Різдво"));
    EXPECT_EQ(GetTextBoxLine(names, 2), longName);
    EXPECT_EQ(GetTextBoxLine(names, 3), "");
    EXPECT_EQ(GetTextBoxLine(names, 0), "");
}

TEST_F(WindowLifecycle, DragMovesWithTheLeftButtonOnly) {
    platform::Form window("Window");
    DragWindow(program(), window, platform::RightButton);
    EXPECT_TRUE(fakes.windows.moves.empty());
    DragWindow(program(), window, platform::LeftButton);
    EXPECT_EQ(fakes.windows.moves.size(), 1u);
}

struct LanguageCase {
    const char* name;
    QByteArray file;
    int flag;
};

class LanguageFromSettings : public QmTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageFromSettings, MissingRecordMeansRussian) {
    // A null array means that no file is written at all, which differs from writing an empty file.
    if (!GetParam().file.isNull()) WriteProgramFile("cl.bzd", GetParam().file);
    LoadLanguageFlag(program());
    EXPECT_EQ(module().LanguageFlag, GetParam().flag);
    // Holds for the missing file too: loading the flag leaves a cl.bzd behind.
    EXPECT_TRUE(QFile::exists(ProgramFile("cl.bzd")));
}

// Lays each value at the start of its 40-byte record and fills the rest with zeros. Record 4 alone
// would give 160 bytes, with records 1 to 3 zero. A value must fit in 40 bytes.
QByteArray Records(std::initializer_list<std::pair<int, QByteArray>> records) {
    QByteArray bytes;
    for (const auto& [n, value] : records) {
        // The maximum keeps a lower record given after a higher one from cutting the file short.
        bytes.resize(std::max<qsizetype>(bytes.size(), (n - 1) * 40 + 40), '\0');
        bytes.replace((n - 1) * 40, value.size(), value);
    }
    return bytes;
}

// Record 3 starts at byte 80. With records 1 and 2 only, it lies beyond the end; with record 4
// written it is a gap of zeros; both give flag 1. The language values pass their length 2, because
// a literal alone would end at its first zero byte.
INSTANTIATE_TEST_SUITE_P(
    Files, LanguageFromSettings,
    ::testing::Values(LanguageCase{"missing", QByteArray(), 1},
                      LanguageCase{"records_1_and_2",
                                   Records({{1, "\x10\x20\x30\x00"}, {2, "\x80\x00"}}).left(80), 1},
                      LanguageCase{"appearance_only",
                                   Records({{1, "\x10\x20\x30\x00"}, {2, "\x80\x00"}, {4, "\x01\x00"}}), 1},
                      LanguageCase{"ukrainian", Records({{3, QByteArray("\x01\x00", 2)}}), 0},
                      LanguageCase{"russian", Records({{3, QByteArray("\x00\x00", 2)}}), 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowLifecycle, UnreadableSettingsCountAsMissing) {
    QDir().mkpath(ProgramFile("cl.bzd"));  // a folder where the file should be
    LoadLanguageFlag(program());
    EXPECT_EQ(module().LanguageFlag, 1);
}

TEST_F(WindowLifecycle, SnapshotOfTheFirstMainWindow) {
    Form5& main = program().show<Form5>();
    const QString path = platform::testing::SaveSnapshot(main, "form5_first");
    // Only the existence of the picture is checked, not its look.
    EXPECT_TRUE(QFile::exists(path));
}

}  // namespace
