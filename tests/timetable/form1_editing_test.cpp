/*
 * Drives Form1 by clicks, presses and pointer moves at window coordinates, on fake services, and
 * checks the cells, the palette slots, the markers and the bytes of r.bzd. The fixture writes
 * r.bzd before the window is first loaded, so each test starts from the same week. Edits stay in
 * the window until the close button writes them, while undo and a new activation read the file
 * again. What a click on a slot or cell does depends on the tab pressed before it, so most tests
 * here press a tab first. Form1State outlives the window and carries the chosen slots from one
 * loading to the next.
 */
#include "mainwindow/form5.h"
#include "support/case_names.h"
#include "timetable/form1.h"
#include "timetable_fixture.h"

namespace {

using qm_cases::PrintTo;

using platform::MsgBox::No;
using platform::MsgBox::Yes;
using platform::testing::ClickAt;
using platform::testing::DoubleClickAt;
using platform::testing::MoveTo;
using platform::testing::PressAt;

// Points inside the buttons and tabs, to be kept in step with the layout: a click goes to whatever
// control lies there. ButtonPlace in form1_modes_test.cpp uses the same points.
constexpr double kDeleteAllX = 7450, kDeleteAllY = 1100;
constexpr double kUndoX = 7450, kUndoY = 1470;
constexpr double kCloseX = 7490, kCloseY = 225;
constexpr double kEntryTabX = 2180, kDataTabX = 260, kTabY = 90;

// A week of two lessons and palettes with a class and a subject, stored in r.bzd.
class Form1Editing : public TimetableTest {
protected:
    // The keys are record numbers counted from 1: cell c has its class in record c + 1 and its
    // subject in c + 41, and slot k has its class in 80 + k and its subject in 90 + k. So 9 and 49
    // fill cell 8, and 82 fills class slot 2.
    Form1Editing() {
        WriteProgramFile("r.bzd", TimetableBytes({{1, "5A"},
                                                  {41, "Math"},
                                                  {9, "6B"},
                                                  {49, "Phys"},
                                                  {81, "5A"},
                                                  {82, "7C"},
                                                  {91, "Math"},
                                                  {92, "Chem"}}));
    }
    Form1State& state() { return program().state<Form1State>(); }
    // The slots lie five to a row, so slot 6 has the column of slot 1: (6 - 1) % 5 = 0. The added
    // 150 moves the point from the slot's edge to its inside.
    static double SlotX(int k, bool classSide) {
        return (classSide ? timetable::ClassSlotLeft : timetable::SubjectSlotLeft)[(k - 1) % 5] + 150;
    }
    static double SlotY(int k) { return timetable::SlotTop(k) + 120; }
};

TEST_F(Form1Editing, DeleteAllAsksThenEmptiesTheCellsUntilUndoReadsThemBack) {
    Form1& form = Shown();
    fakes.messages.Answer(No);
    ClickAt(form, kDeleteAllX, kDeleteAllY);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].prompt, QStringLiteral("удалить все записи ?"));
    EXPECT_EQ(fakes.messages.shown[0].flags, platform::MsgBox::YesNo | platform::MsgBox::Question);
    EXPECT_EQ(fakes.messages.shown[0].title, "Qm");
    EXPECT_EQ(GetTimetableCell(program(), 0), (TimetableCell{"5A", "Math"}));

    fakes.messages.Answer(Yes);
    ClickAt(form, kDeleteAllX, kDeleteAllY);
    for (int c = 0; c < CellCount; ++c) EXPECT_EQ(GetTimetableCell(program(), c), TimetableCell{}) << c;
    EXPECT_EQ(form.Label1[1].Caption(), "5A");  // the palettes stay
    EXPECT_EQ(form.Height(), GridOnlyHeight);

    ClickAt(form, kUndoX, kUndoY);
    EXPECT_EQ(GetTimetableCell(program(), 0), (TimetableCell{"5A", "Math"}));
    EXPECT_EQ(GetTimetableCell(program(), 8), (TimetableCell{"6B", "Phys"}));
    EXPECT_TRUE(form.Label10.Enabled());
}

// Here the close button makes the deletion lasting: the cell records are gone from the file and
// the four palette records remain.
TEST_F(Form1Editing, DeleteAllThenCloseStoresAnEmptyWeekWithThePalettes) {
    Form1& form = Shown();
    fakes.messages.Answer(Yes);
    ClickAt(form, kDeleteAllX, kDeleteAllY);
    ClickAt(form, kCloseX, kCloseY);
    EXPECT_FALSE(program().isLoaded<Form1>());
    EXPECT_EQ(ReadProgramFile("r.bzd"), TimetableBytes({{81, "5A"}, {82, "7C"}, {91, "Math"}, {92, "Chem"}}));
}

// The deletion has not reached r.bzd yet, so activating Form1 again after Form5 reads the stored
// week over it.
TEST_F(Form1Editing, ReturningToTheWindowDropsUnsavedEdits) {
    Form1& form = Shown();
    fakes.messages.Answer(Yes);
    ClickAt(form, kDeleteAllX, kDeleteAllY);
    EXPECT_EQ(GetTimetableCell(program(), 0), TimetableCell{});
    program().show<Form5>();
    program().show<Form1>();
    EXPECT_EQ(GetTimetableCell(program(), 0), (TimetableCell{"5A", "Math"}));
}

TEST_F(Form1Editing, ActivationTakesTheMainWindowsThemeAfterTheRefresh) {
    Form5& main = program().show<Form5>();
    main.Shape3.SetBackColor(platform::RGB(10, 200, 30));
    main.Image2[3].SetVisible(false);
    Form1& form = Shown();
    EXPECT_EQ(form.Shape8.BackColor(), platform::RGB(10, 200, 30));
    EXPECT_FALSE(form.Image2[3].Visible());
}

// A restart needs both a weekday within the school week and noLessons at 0. The first day of the
// week matters too: Friday is day 5 counted from Monday but day 6 counted from Sunday, which makes
// it a day off.
struct CloseCase {
    const char* name;
    QDate day;
    Qt::DayOfWeek firstDay;
    int noLessons;
    bool restarts;  // the main window's tracking restarts and its list of today's lessons is rebuilt
};

class CloseButton : public Form1Editing, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseButton, UnloadsAndWritesTheFileAndRestartsTheMainWindowOnlyOnASchoolDay) {
    const CloseCase& t = GetParam();
    fakes.clock.Set(t.day, QTime(9, 0));
    fakes.regional.firstDay = t.firstDay;
    Form5& main = program().show<Form5>();
    Form1& form = Shown();
    module().NoLessonsToday = t.noLessons;
    // The lone item and the running timer are there to reveal a restart, which replaces the list
    // and stops the timer; without one both stay as set here.
    main.Combo1.Clear();
    main.Combo1.AddItem("untouched");
    main.Timer1.SetEnabled(true);
    // Lesson 2 of today's column (of the first column on a day off).
    const int weekday = program().services().regional.Weekday(t.day);
    const int cell = CellIndex(weekday <= SchoolDaysPerWeek ? weekday : 1, 2);
    form.Label3[cell].SetCaption("9Z");

    ClickAt(form, kCloseX, kCloseY);
    EXPECT_FALSE(program().isLoaded<Form1>());
    EXPECT_TRUE(program().isLoaded<Form5>());
    EXPECT_FALSE(program().QuitRequested());
    // A record takes 30 bytes, so the class text of a cell has its record at cell * 30. The six
    // bytes are four ahead of the text and the two characters of "9Z"; the explicit length is
    // needed because the literal contains zero bytes.
    EXPECT_EQ(ReadProgramFile("r.bzd").mid(cell * 30, 6), QByteArray("\x08\x00\x02\x00"
                                                                     "9Z",
                                                                     6));
    if (t.restarts) {
        // The list is rebuilt from the cells as they were when the button was pressed.
        ASSERT_GE(main.Combo1.ListCount(), 3);
        EXPECT_TRUE(main.Combo1.List(2).contains("9Z")) << main.Combo1.List(2).toStdString();
        EXPECT_FALSE(main.Timer1.Enabled());
    } else {
        ASSERT_EQ(main.Combo1.ListCount(), 1);
        EXPECT_EQ(main.Combo1.List(0), "untouched");
        EXPECT_TRUE(main.Timer1.Enabled());
    }
}

// 2026-12-21 is a Monday.
INSTANTIATE_TEST_SUITE_P(
    Days, CloseButton,
    ::testing::Values(CloseCase{"school_day", QDate(2026, 12, 21), Qt::Monday, 0, true},
                      CloseCase{"friday", QDate(2026, 12, 25), Qt::Monday, 0, true},
                      CloseCase{"day_without_lessons", QDate(2026, 12, 22), Qt::Monday, 1, false},
                      CloseCase{"saturday", QDate(2026, 12, 26), Qt::Monday, 0, false},
                      CloseCase{"sunday", QDate(2026, 12, 27), Qt::Monday, 0, false},
                      CloseCase{"friday_sixth_day_from_sunday", QDate(2026, 12, 25), Qt::Sunday, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// In data entry a click on a slot stores the text of the input box there and chooses the slot. A
// text that a slot of the same side already has is refused with a message, even when it is the
// clicked slot's own. After a refusal the marker stands on the clicked slot while SelectedLeft
// keeps the last accepted one, here 6 against 2.
TEST_F(Form1Editing, ADuplicateSlotTextIsRefusedWhileTheMarkerMoves) {
    Form1& form = Shown();
    ClickAt(form, kDataTabX, kTabY);
    ClickAt(form, SlotX(2, true), SlotY(2));  // choose slot 2, keeping "7C" (the box is empty)...
    EXPECT_EQ(form.Label1[2].Caption(), "");  // ...no: an empty box empties the slot
    EXPECT_EQ(state().SelectedLeft, 2);
    EXPECT_TRUE(fakes.messages.shown.empty());

    form.Text1.SetText("5A");
    ClickAt(form, SlotX(1, true), SlotY(1));  // the clicked slot itself holds it
    ClickAt(form, SlotX(6, true), SlotY(6));  // another slot holds it
    ASSERT_EQ(fakes.messages.shown.size(), 2u);
    EXPECT_EQ(fakes.messages.shown[1].prompt, QStringLiteral("такая запись уже есть"));
    EXPECT_EQ(fakes.messages.shown[1].flags, platform::MsgBox::OkOnly);
    EXPECT_EQ(fakes.messages.shown[1].title, "Qm");
    EXPECT_EQ(form.Label1[6].Caption(), "");
    EXPECT_EQ(state().SelectedLeft, 2);
    EXPECT_EQ(form.Shape4.Left(), form.Label1[6].Left());
    EXPECT_EQ(form.Shape4.Top(), form.Label1[6].Top());

    form.Text1.SetText("5a");  // case matters
    ClickAt(form, SlotX(6, true), SlotY(6));
    EXPECT_EQ(form.Label1[6].Caption(), "5a");
    EXPECT_EQ(state().SelectedLeft, 6);

    // The subject side follows the same rule with its own selection: "Math" is in slot 1, so slot
    // 3 stays empty and SelectedRight is still 0 until "Bio" is accepted.
    form.Text2.SetText("Math");
    ClickAt(form, SlotX(3, false), SlotY(3));
    EXPECT_EQ(form.Label2[3].Caption(), "");
    EXPECT_EQ(state().SelectedRight, 0);
    form.Text2.SetText("Bio");
    ClickAt(form, SlotX(3, false), SlotY(3));
    EXPECT_EQ(form.Label2[3].Caption(), "Bio");
    EXPECT_EQ(state().SelectedRight, 3);
    EXPECT_EQ(form.Shape5.Left(), form.Label2[3].Left());
}

TEST_F(Form1Editing, UkrainianRefusal) {
    SetLanguage(true);
    Form1& form = Shown();
    ClickAt(form, kDataTabX, kTabY);
    form.Text2.SetText("Chem");
    ClickAt(form, SlotX(2, false), SlotY(2));
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].prompt, QStringLiteral("такий запис уже є"));
}

// The class half of a cell takes the text of the chosen class slot and the subject half that of
// the chosen subject slot. A double click empties just the half it hits, even though slot 2 is
// still chosen on both sides.
TEST_F(Form1Editing, TimetableEntryFillsEachPartFromItsSlotAndADoubleClickEmptiesIt) {
    Form1& form = Shown();
    ClickAt(form, kEntryTabX, kTabY);
    ClickAt(form, SlotX(2, true), SlotY(2));  // outside data entry a slot click only chooses
    ClickAt(form, SlotX(2, false), SlotY(2));
    EXPECT_EQ(form.Label1[2].Caption(), "7C");
    ClickAt(form, ClassX(3), RowY(3));
    EXPECT_EQ(GetTimetableCell(program(), 3), (TimetableCell{"7C", ""}));
    EXPECT_EQ(form.Shape3.Top(), form.Label3[3].Top());
    ClickAt(form, SubjectX(3), RowY(3));
    EXPECT_EQ(GetTimetableCell(program(), 3), (TimetableCell{"7C", "Chem"}));
    EXPECT_EQ(form.Shape3.Left(), form.Label3[3].Left());  // the marker covers the whole cell

    DoubleClickAt(form, SubjectX(0), RowY(0));
    EXPECT_EQ(GetTimetableCell(program(), 0), (TimetableCell{"5A", ""}));
    DoubleClickAt(form, ClassX(3), RowY(3));
    EXPECT_EQ(GetTimetableCell(program(), 3), (TimetableCell{"", "Chem"}));
}

// Clicking the input box resets the selection to 0, which stands for no slot, so the later click
// on cell 5 has nothing to enter.
TEST_F(Form1Editing, AClickOnAnInputBoxLeavesNoSlotChosen) {
    Form1& form = Shown();
    ClickAt(form, kDataTabX, kTabY);
    ClickAt(form, SlotX(2, true), SlotY(2));
    form.Text1.Click();
    EXPECT_EQ(state().SelectedLeft, 0);
    ClickAt(form, kEntryTabX, kTabY);
    ClickAt(form, ClassX(5), RowY(5));
    EXPECT_EQ(GetTimetableCell(program(), 5).ClassText, "");
    EXPECT_EQ(form.Shape4.Left(), form.Label1[2].Left());  // the marker stays on the last slot
}

// The selection is in Form1State and is still 7 after the reload, whereas the marker belongs to
// the new window and starts at slot 1. The next cell click therefore uses slot 7, not the slot
// under the marker.
TEST_F(Form1Editing, TheChoicesSurviveACloseWhileTheMarkersGoBackToSlotOne) {
    Form1& form = Shown();
    ClickAt(form, kEntryTabX, kTabY);
    ClickAt(form, SlotX(7, true), SlotY(7));
    ClickAt(form, kCloseX, kCloseY);
    program().CollectUnloaded();
    Form1& again = Shown();
    EXPECT_EQ(state().SelectedLeft, 7);
    EXPECT_EQ(again.Shape4.Left(), again.Label1[1].Left());
    EXPECT_EQ(again.Shape4.Top(), again.Label1[1].Top());
    ClickAt(again, kEntryTabX, kTabY);
    ClickAt(again, ClassX(1), RowY(1));
    EXPECT_EQ(GetTimetableCell(program(), 1).ClassText, "");  // slot 7 is empty
}

// The limits count characters, not bytes: a longer text is cut at its end, so five Cyrillic
// letters become four in Text1.
TEST_F(Form1Editing, TheInputBoxesTakeFourAndFiveCharacters) {
    Form1& form = Timetable();
    EXPECT_EQ(form.Text1.MaxLength(), 4);
    EXPECT_EQ(form.Text2.MaxLength(), 5);
    form.Text1.SetText(QStringLiteral("абвгд"));
    form.Text2.SetText(QStringLiteral("абвгде"));
    EXPECT_EQ(form.Text1.Text(), QStringLiteral("абвг"));
    EXPECT_EQ(form.Text2.Text(), QStringLiteral("абвгд"));
}

// One frame is shown at a time, on the button whose number is in HoverIndex; a strip without
// buttons sets it to 0 and clears the frame.
TEST_F(Form1Editing, HoverFramesFollowThePointerOverButtonsAndGoOverTheStrips) {
    Form1& form = Shown();
    MoveTo(form, kDeleteAllX, kDeleteAllY);
    EXPECT_EQ(state().HoverIndex, 7);
    EXPECT_EQ(form.Image3[7].BorderStyle(), 1);
    MoveTo(form, 4900, 250);  // the statistics caption frames its tab
    EXPECT_EQ(state().HoverIndex, 3);
    EXPECT_EQ(form.Image3[3].BorderStyle(), 1);
    EXPECT_EQ(form.Image3[7].BorderStyle(), 0);
    MoveTo(form, 6000, 300);  // the title strip
    EXPECT_EQ(state().HoverIndex, 0);
    for (int i = 3; i <= 8; ++i) EXPECT_EQ(form.Image3[i].BorderStyle(), 0) << i;
}

// The click on cell 7 leaves 7 in HoverIndex, the field that also names the framed button. Moving
// on to button 7 then finds its number already there, and no frame appears.
TEST_F(Form1Editing, AStatisticsClickOnCellSevenHidesTheFrameOfButtonSeven) {
    Form1& form = Shown();
    ClickAt(form, 4100, 90);
    ClickAt(form, ClassX(7), RowY(7));
    EXPECT_EQ(state().HoverIndex, 7);
    MoveTo(form, kDeleteAllX, kDeleteAllY);
    EXPECT_EQ(form.Image3[7].BorderStyle(), 0);
}

// The pointer position is relative to Label10. Each line lies 960 beyond it and ends 1300 beyond
// it, 340 past the crossing: x = 1000.5 gives 1960.5 for the upright line and 2300.5 as the end of
// the level one. The starts stay fixed at 960 from the top and 840 from the left.
TEST_F(Form1Editing, TheCrosshairRunsFromTheGridEdgesToJustBeyondThePointer) {
    Form1& form = Timetable();
    form.Label10.MouseMove(platform::MouseEvent{.x = 1000.5, .y = 500.25});
    EXPECT_DOUBLE_EQ(form.Line1.X1(), 1960.5);
    EXPECT_DOUBLE_EQ(form.Line1.X2(), 1960.5);
    EXPECT_DOUBLE_EQ(form.Line1.Y1(), 960);
    EXPECT_DOUBLE_EQ(form.Line1.Y2(), 1800.25);
    EXPECT_DOUBLE_EQ(form.Line2.X1(), 840);
    EXPECT_DOUBLE_EQ(form.Line2.X2(), 2300.5);
    EXPECT_DOUBLE_EQ(form.Line2.Y1(), 1460.25);
    EXPECT_DOUBLE_EQ(form.Line2.Y2(), 1460.25);
}

// Cells are numbered down the days, eight to a day. With four lessons the height of cell 6 is a
// grey row, and moving there in the column of cell 10 must leave the line at the first day's x.
TEST_F(Form1Editing, TheCrosshairStaysOverTheGreyRows) {
    module().DaySettings.LessonsPerDay = 4;
    Form1& form = Shown();
    MoveTo(form, ClassX(1), RowY(1));
    const double x = form.Line1.X1();
    MoveTo(form, ClassX(10), RowY(6));
    EXPECT_EQ(form.Line1.X1(), x);
}

struct DragCase {
    const char* name;
    double x, y;
    Qt::MouseButton button;
    size_t moves;
};

class Dragging : public TimetableTest, public ::testing::WithParamInterface<DragCase> {};

// A press starts a move only with the left button and only off the grid; the fake window service
// records each move, so the count tells whether one began.
TEST_P(Dragging, TheLeftButtonMovesTheWindowFromItsDragSurfaces) {
    Form1& form = Shown();
    PressAt(form, GetParam().x, GetParam().y, GetParam().button);
    EXPECT_EQ(fakes.windows.moves.size(), GetParam().moves);
}

INSTANTIATE_TEST_SUITE_P(Surfaces, Dragging,
                         ::testing::Values(DragCase{"title_strip", 6000, 300, Qt::LeftButton, 1},
                                           DragCase{"upper_area", 7300, 700, Qt::LeftButton, 1},
                                           DragCase{"background", 7820, 1000, Qt::LeftButton, 1},
                                           DragCase{"right_button", 6000, 300, Qt::RightButton, 0},
                                           DragCase{"grid", 500, 1500, Qt::LeftButton, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
