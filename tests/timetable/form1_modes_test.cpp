/*
 * Checks what each button of Form1's button row does to the window: its height, the layers over
 * the grid, the tab pictures, the hints and the language of the texts. The layers decide which
 * control a click reaches, so the tests ask ControlAt as well as the controls themselves. Label10
 * covers the cells in view mode, Label14 in data entry, and Label13 covers the rows beyond the
 * lessons per day. Settings, files and the language are put in place before the window is loaded,
 * unless a test is about a later change. The mode is held in Form1State and survives a reload that
 * brings the window itself back to its view layout.
 */
#include "support/case_names.h"
#include "timetable/form1.h"
#include "timetable/timetable_texts.h"
#include "timetable_fixture.h"

namespace {

using qm_cases::PrintTo;

using platform::testing::ClickAt;
using platform::testing::ControlAt;
using platform::testing::DoubleClickAt;

// Places of the button row, away from the tab captions that lie over the tabs.
struct Place {
    double x, y;
};
// The numbers are those of the Image3 buttons and of Form1State's Mode: 3 to 5 are the tabs, 6
// closes, 7 deletes all. Any other number gets the place of undo, so callers should pass just 3 to
// 8.
Place ButtonPlace(int i) {
    switch (i) {
        case 3:
            return {4100, 90};
        case 4:
            return {2180, 90};
        case 5:
            return {260, 90};
        case 6:
            return {7490, 225};
        case 7:
            return {7450, 1100};
        default:
            return {7450, 1470};
    }
}

struct ModeCase {
    const char* name;
    int button;
    double height;
    bool viewLayer;   // Label10 enabled, crosshair shown
    bool entryFrame;  // Label14 shown
    bool inputs;
    bool statisticsLine;
    int hint;  // EntryHints index shown in Label8, 0 when Label8 keeps its text
};

class Form1Modes : public TimetableTest, public ::testing::WithParamInterface<ModeCase> {};

// Starts from view mode, the state after showing, so that every difference found afterwards comes
// from the one click. The text is put in Text1 beforehand to show that hiding the boxes does not
// clear them.
TEST_P(Form1Modes, EachButtonSetsHeightLayersAndHint) {
    const ModeCase& m = GetParam();
    Form1& form = Shown();
    EXPECT_EQ(form.Height(), GridOnlyHeight);
    EXPECT_TRUE(form.Label10.Enabled());
    EXPECT_EQ(ControlAt(form, ClassX(9), RowY(9)), "Label10");
    form.Text1.SetText("ab");

    ClickAt(form, ButtonPlace(m.button).x, ButtonPlace(m.button).y);
    auto& state = program().state<Form1State>();
    EXPECT_EQ(state.Mode, m.button);
    EXPECT_EQ(form.Height(), m.height);
    EXPECT_EQ(form.Label10.Enabled(), m.viewLayer);
    EXPECT_EQ(form.Line1.Visible(), m.viewLayer);
    EXPECT_EQ(form.Line2.Visible(), m.viewLayer);
    EXPECT_EQ(form.Label14.Visible(), m.entryFrame);
    EXPECT_EQ(form.Text1.Visible(), m.inputs);
    EXPECT_EQ(form.Text2.Visible(), m.inputs);
    EXPECT_EQ(form.Text1.Text(), "ab");  // the boxes keep what they held
    EXPECT_EQ(form.Label6.Visible(), m.statisticsLine);
    if (m.statisticsLine) {
        EXPECT_EQ(form.Label6.Caption(), QStringLiteral("кликните нужную ячейку"));
    }
    if (m.hint) {
        EXPECT_EQ(form.Label8.Caption(), state.EntryHints[m.hint]);
    }
    // The pressed tab wears the picture of Image9[5] and the others that of Image11[5]. Undo is
    // button 8 and matches no tab, so all three must look unpressed.
    for (int tab = 3; tab <= 5; ++tab) {
        const auto& look = tab == m.button ? form.Image9[5].Picture() : form.Image11[5].Picture();
        EXPECT_EQ(form.Image3[tab].Picture(), look) << tab;
    }
    // What the pointer reaches over a cell in use.
    const QString expected = m.entryFrame ? "Label14" : (m.viewLayer ? "Label10" : "Label3(9)");
    // Statistics and timetable entry have neither layer over the grid, which is what lets their
    // clicks reach the cell itself.
    EXPECT_EQ(ControlAt(form, ClassX(9), RowY(9)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, Form1Modes,
    ::testing::Values(ModeCase{"statistics", 3, GridOnlyHeight, false, false, false, true, 0},
                      ModeCase{"timetable_entry", 4, GridAndPalettesHeight, false, false, false, false, 2},
                      ModeCase{"data_entry", 5, GridAndPalettesHeight, false, true, true, false, 1},
                      ModeCase{"undo", 8, GridOnlyHeight, true, false, false, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

using Form1Layers = TimetableTest;

// The captions lie over the tabs and take the click in their place, so each has to set the same
// mode as the tab beneath it.
TEST_F(Form1Layers, ATabCaptionDoesWhatItsTabDoes) {
    Form1& form = Shown();
    ASSERT_EQ(ControlAt(form, 4900, 250), "Label15(3)");
    ClickAt(form, 4900, 250);
    EXPECT_EQ(program().state<Form1State>().Mode, Form1Mode::Statistics);
    ASSERT_EQ(ControlAt(form, 1000, 250), "Label15(5)");
    ClickAt(form, 1000, 250);
    EXPECT_EQ(program().state<Form1State>().Mode, Form1Mode::DataEntry);
    EXPECT_EQ(form.Height(), GridAndPalettesHeight);
}

// After the reload Mode still says timetable entry, but the new window has the grid-only height,
// the view layer on and tab 4 unpressed. Code that reads Mode cannot take it for the layout on
// screen.
TEST_F(Form1Layers, AReloadBringsViewModeBackButKeepsModeAndLines) {
    Form1& form = Shown();
    ClickAt(form, 2180, 90);  // timetable entry
    form.Text1.SetVisible(true);
    program().unload<Form1>();
    program().CollectUnloaded();
    Form1& again = Timetable();
    EXPECT_EQ(program().state<Form1State>().Mode, Form1Mode::TimetableEntry);
    EXPECT_TRUE(again.Label10.Enabled());
    EXPECT_EQ(again.Height(), GridOnlyHeight);
    EXPECT_EQ(again.Image3[4].Picture(), again.Image11[5].Picture());
}

TEST_F(Form1Layers, TheTextsFollowTheLanguageAtEveryActivation) {
    SetLanguage(true);
    Form1& form = Shown();
    EXPECT_EQ(form.Label15[5].Caption(), QStringLiteral("запис даних"));
    EXPECT_EQ(form.Label15[4].Caption(), QStringLiteral("запис розкладу"));
    EXPECT_EQ(form.Label15[3].Caption(), QStringLiteral("статистика"));
    // The doubled spaces are part of the text and have to match exactly.
    EXPECT_EQ(program().state<Form1State>().EntryHints[1],
              QStringLiteral("наберіть  потрібний  текст  та  клікніть  комірку  призначення"));
    SetLanguage(false);
    // The language changes while the window is open; the click on undo is what makes it take the
    // new texts, with no need to close it.
    ClickAt(form, 7450, 1470);  // undo reloads
    EXPECT_EQ(form.Label15[5].Caption(), QStringLiteral("запись данных"));
    EXPECT_EQ(form.Label15[4].Caption(), QStringLiteral("запись расписания"));
    EXPECT_EQ(program().state<Form1State>().EntryHints[2],
              QStringLiteral("кликните  ячейку (ячейки: 1лівая + 1правая) с нужным текстом и укажите  ячейку "
                             "предназначения"));
}

struct ButtonTextCase {
    const char* name;
    bool ukrainian;
    const char16_t* statisticsHint;
    const char16_t* deleteAllQuestion;
};

class ButtonRowTexts : public TimetableTest, public ::testing::WithParamInterface<ButtonTextCase> {};

// The answer is set before the click because the question is asked while the click is being
// handled. Answering No is enough here, since only the wording matters.
TEST_P(ButtonRowTexts, FollowTheLanguage) {
    SetLanguage(GetParam().ukrainian);
    Form1& form = Shown();
    ClickAt(form, ButtonPlace(Form1Mode::Statistics).x, ButtonPlace(Form1Mode::Statistics).y);
    EXPECT_EQ(form.Label6.Caption(), QString::fromUtf16(GetParam().statisticsHint));
    fakes.messages.Answer(platform::MsgBox::No);
    ClickAt(form, ButtonPlace(Form1Mode::DeleteAll).x, ButtonPlace(Form1Mode::DeleteAll).y);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].prompt, QString::fromUtf16(GetParam().deleteAllQuestion));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, ButtonRowTexts,
    ::testing::Values(ButtonTextCase{"ru", false, u"кликните нужную ячейку", u"удалить все записи ?"},
                      ButtonTextCase{"uk", true, u"клікніть потрібну комірку", u"видалити усі записи ?"}),
    [](const auto& info) { return std::string(info.param.name); });

// The flag must be set before Timetable() first loads the window, as the check happens during
// loading.
TEST_F(Form1Layers, AnotherInstanceRunningEndsTheProgram) {
    fakes.instance.previous = true;
    Timetable();
    EXPECT_TRUE(program().QuitRequested());
}

// A row is 237.5 high and the grid starts at 960. Five lessons put the cover at 960 + 5 * 237.5 =
// 2147.5, with 3 * 237.5 = 712.5 for the three unused rows and 1187.5 of tint above. Cover and
// tint together always make 1900, and eight lessons leave a cover of height 0.
struct CoverCase {
    const char* name;
    int lessons;
    double coverTop, coverHeight, tintHeight;
};

class GreyRows : public TimetableTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(GreyRows, CoversTheRowsBeyondTheLessonsPerDay) {
    module().DaySettings.LessonsPerDay = GetParam().lessons;
    Form1& form = Timetable();
    EXPECT_DOUBLE_EQ(form.Label13.Top(), GetParam().coverTop);
    EXPECT_DOUBLE_EQ(form.Label13.Height(), GetParam().coverHeight);
    EXPECT_DOUBLE_EQ(form.Shape1.Top(), GetParam().coverTop);
    EXPECT_DOUBLE_EQ(form.Shape1.Height(), GetParam().coverHeight);
    EXPECT_DOUBLE_EQ(form.Shape7.Top(), 960);
    EXPECT_DOUBLE_EQ(form.Shape7.Height(), GetParam().tintHeight);
}

INSTANTIATE_TEST_SUITE_P(Lessons, GreyRows,
                         ::testing::Values(CoverCase{"eight", 8, 2860, 0, 1900},
                                           CoverCase{"five", 5, 2147.5, 712.5, 1187.5},
                                           CoverCase{"one", 1, 1197.5, 1662.5, 237.5}),
                         [](const auto& info) { return std::string(info.param.name); });

// The first call has to load the window without showing it; the second finds it loaded and must
// still move the cover, from three rows down to six.
TEST_F(Form1Layers, TheStructureWindowsCallLoadsTheTimetableHiddenAndAppliesANewCount) {
    module().DaySettings.LessonsPerDay = 3;
    GreyOutUnusedRows(program());
    ASSERT_TRUE(program().isLoaded<Form1>());
    EXPECT_FALSE(Timetable().isVisible());
    module().DaySettings.LessonsPerDay = 6;
    GreyOutUnusedRows(program());
    EXPECT_DOUBLE_EQ(Timetable().Label13.Top(), 960 + 237.5 * 6);
}

// Through the window at the cell's place: the grey rows never take a click, whatever the mode.
struct GreyClickCase {
    const char* name;
    int button;  // the button pressed first
};

class GreyRowClicks : public TimetableTest, public ::testing::WithParamInterface<GreyClickCase> {};

TEST_P(GreyRowClicks, TakeNoClicksInAnyMode) {
    module().DaySettings.LessonsPerDay = 5;
    std::map<int, QByteArray> texts{{81, "A"}, {91, "B"}};
    // With five lessons a day, cells 5, 6 and 7 are the grey rows of the first day and 13 is the
    // first grey one of the second. Their texts differ from the slots' "A" and "B", so an
    // overwritten cell would show.
    for (int c : {5, 6, 7, 13}) texts[c + 1] = "X", texts[c + 41] = "Y";
    WriteProgramFile("r.bzd", TimetableBytes(texts));
    Form1& form = Shown();
    fakes.messages.Answer(platform::MsgBox::No);  // delete all keeps the texts
    const Place b = ButtonPlace(GetParam().button);
    ClickAt(form, b.x, b.y);
    auto& state = program().state<Form1State>();
    // Slot 1 is chosen on both sides directly in the state, so that in timetable entry a click
    // that got through would have something to write.
    state.SelectedLeft = 1;
    state.SelectedRight = 1;
    const double markerTop = form.Shape3.Top();

    for (int c : {5, 7, 13}) {
        // In data entry Label14 lies above the grey cover and is the control found; in the other
        // modes the cover itself is on top.
        const bool framed = GetParam().button == Form1Mode::DataEntry;
        EXPECT_EQ(ControlAt(form, ClassX(c), RowY(c)), framed ? "Label14" : "Label13") << c;
        ClickAt(form, ClassX(c), RowY(c));
        DoubleClickAt(form, SubjectX(c), RowY(c));
        EXPECT_EQ(GetTimetableCell(program(), c), (TimetableCell{"X", "Y"})) << c;
    }
    EXPECT_EQ(form.Shape3.Top(), markerTop);
    EXPECT_NE(form.Label6.Caption().left(5), QStringLiteral("итого"));
    // The last row in use still takes them where cells take clicks at all.
    if (GetParam().button == Form1Mode::TimetableEntry) {
        // Cell 4 is the fifth lesson of the first day, the last row above the cover, and takes "A"
        // from class slot 1. This proves that the clicks above failed because of the cover and not
        // for want of a chosen slot.
        ClickAt(form, ClassX(4), RowY(4));
        EXPECT_EQ(GetTimetableCell(program(), 4).ClassText, "A");
    }
}

// Undo stands for view mode, the layout it leaves behind. Delete all is answered with No, so the
// texts checked afterwards are still there.
INSTANTIATE_TEST_SUITE_P(Modes, GreyRowClicks,
                         ::testing::Values(GreyClickCase{"view", Form1Mode::Undo},
                                           GreyClickCase{"statistics", Form1Mode::Statistics},
                                           GreyClickCase{"timetable_entry", Form1Mode::TimetableEntry},
                                           GreyClickCase{"data_entry", Form1Mode::DataEntry},
                                           GreyClickCase{"after_delete_all", Form1Mode::DeleteAll}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
