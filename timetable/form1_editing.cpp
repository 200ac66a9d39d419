// How the user works in the timetable window: the button row, the palettes, the cells, the hover frames,
// the crosshair and dragging the borderless window.
#include "mainwindow/form5.h"
#include "model/program.h"
#include "timetable/form1.h"
#include "timetable/timetable_texts.h"

using namespace platform;
using namespace timetable;

// Tab captions lie over their pictures, so both controls get the same handlers with the same
// index. The background controls get the handlers that end hovering, since the pointer crosses
// them after leaving a button.
void Form1::WireHandlers() {
    Image3.Click = [this](int i) { PressButton(i); };
    Label15.Click = [this](int i) { PressButton(i); };
    Image3.MouseMove = [this](int i, const MouseEvent&) { HoverOverButton(i); };
    Label15.MouseMove = [this](int i, const MouseEvent&) { HoverOverButton(i); };

    Label1.Click = [this](int k) { PaletteSlotClicked(k, true); };
    Label2.Click = [this](int k) { PaletteSlotClicked(k, false); };
    // Clicking into an input box drops the slot chosen on that side, so CellClicked copies nothing
    // from it until a slot is clicked again.
    Text1.Click = [this] { state_.SelectedLeft = 0; };
    Text2.Click = [this] { state_.SelectedRight = 0; };

    Label3.Click = [this](int c) { CellClicked(c, true); };
    Label4.Click = [this](int c) { CellClicked(c, false); };
    Label3.DblClick = [this](int c) { CellDoubleClicked(c, true); };
    Label4.DblClick = [this](int c) { CellDoubleClicked(c, false); };

    Label10.MouseMove = [this](const MouseEvent& e) { MoveCrosshair(e); };

    // The window has no border or title bar to hold, so its surface and the background controls
    // covering it all start a drag.
    MouseDown = [this](const MouseEvent& e) { Drag(e); };
    Image2.MouseDown = [this](int, const MouseEvent& e) { Drag(e); };
    Label12.MouseDown = [this](const MouseEvent& e) { Drag(e); };
    Image2.MouseMove = [this](int, const MouseEvent&) { HoverOff(); };
    Label12.MouseMove = [this](const MouseEvent&) { HoverOff(); };
}

// First undoes what view mode or the previous button left on screen, then sets up the new mode.
// Statistics and the two entry modes set their own height; delete all keeps the present one, and
// undo returns to view mode through the refresh.
void Form1::PressButton(int i) {
    Label10.SetEnabled(false);
    Line1.SetVisible(false);
    Line2.SetVisible(false);
    // All three tabs go back to the normal look before one gets the chosen look, so at most one
    // stands out. Buttons 6..8 leave none chosen.
    for (int tab = 3; tab <= 5; ++tab) Image3[tab].SetPictureLater(NormalTab());
    if (i >= Form1Mode::Statistics && i <= Form1Mode::DataEntry) Image3[i].SetPictureLater(ChosenTab());
    state_.Mode = i;
    Label6.SetVisible(false);
    Text1.SetVisible(false);
    Text2.SetVisible(false);
    Label14.SetVisible(i == Form1Mode::DataEntry);

    const std::int16_t flag = program_.module().LanguageFlag;
    switch (i) {
        case Form1Mode::Statistics:
            SetHeight(GridOnlyHeight);
            Label6.SetCaption(StatisticsHint.pick(flag));
            Label6.SetVisible(true);
            break;
        case Form1Mode::TimetableEntry:
            SetHeight(GridAndPalettesHeight);
            // Clears the red highlighting that a statistics click may have left on the cells.
            for (int c = 0; c < CellCount; ++c) {
                StyleCell(Label3[c], false, RGB(0, 0, 0), 0);
                StyleCell(Label4[c], false, RGB(0, 0, 0), 0);
            }
            Label8.SetCaption(state_.EntryHints[2]);
            break;
        case Form1Mode::DataEntry:
            SetHeight(GridAndPalettesHeight);
            Text1.SetVisible(true);
            Text2.SetVisible(true);
            Label8.SetCaption(state_.EntryHints[1]);
            break;
        // The main window is updated before the unload, while this window still holds the current
        // cells; asking for a cell afterwards would load the window again. On days outside 1..5,
        // or when the main window is not loaded, only the unload happens.
        case Form1Mode::Close: {
            const int today = program_.services().regional.Weekday(program_.services().clock.Today());
            Form5* main = program_.loaded<Form5>();
            if (main && program_.module().NoLessonsToday != 1 && today >= 1 && today <= SchoolDaysPerWeek) {
                main->RestartLessonTracking();
                main->ListTodaysLessons();
            }
            program_.Unload(*this);
            break;
        }
        case Form1Mode::DeleteAll:
            DeleteAll();
            break;
        // Undo is not stepwise: the refresh reads r.bzd again, which drops all cell and palette
        // changes since the last save.
        case Form1Mode::Undo:
            RefreshTimetableWindow();
            break;
        default:
            break;
    }
}

// Any answer but Yes leaves the cells alone. The palettes are kept either way, and closing the
// window afterwards saves the emptied week.
void Form1::DeleteAll() {
    Module1& m = program_.module();
    m.MessageText = DeleteAllQuestion.pick(m.LanguageFlag);
    const int answer =
        program_.services().messages.Show(m.MessageText, MsgBox::YesNo | MsgBox::Question, "Qm");
    if (answer != MsgBox::Yes) return;
    // Only the cells: r.bzd keeps the week until the window closes, so undo can bring it back.
    for (int c = 0; c < CellCount; ++c) {
        Label3[c].SetCaption(QString());
        Label4[c].SetCaption(QString());
    }
}

// Serves both palettes. In data entry it writes the typed text into slot k and selects it; in
// other modes it only selects.
void Form1::PaletteSlotClicked(int k, bool classSide) {
    auto& palette = classSide ? Label1 : Label2;
    Shape& marker = classSide ? Shape4 : Shape5;
    const TextBox& input = classSide ? Text1 : Text2;
    int& selected = classSide ? state_.SelectedLeft : state_.SelectedRight;

    marker.SetLeft(palette[k].Left());
    marker.SetTop(palette[k].Top());
    if (state_.Mode == Form1Mode::DataEntry) {
        const QString t = input.Text();
        bool held = false;
        // The search includes slot k itself, so text already held anywhere in this palette is
        // refused and the earlier selection stays. Empty text passes, which lets the user clear
        // several slots.
        for (int slot = 1; slot <= PaletteSlotCount; ++slot) held = held || palette[slot].Caption() == t;
        if (!t.isEmpty() && held) {
            Module1& m = program_.module();
            m.MessageText = DuplicateSlotMessage.pick(m.LanguageFlag);
            program_.services().messages.Show(m.MessageText, MsgBox::OkOnly, "Qm");
            return;
        }
        palette[k].SetCaption(t);
    }
    selected = k;
}

void Form1::CellClicked(int c, bool classSide) {
    // The marker takes the class part's position whichever half was clicked, because it frames the
    // whole cell.
    Shape3.SetLeft(Label3[c].Left());
    Shape3.SetTop(Label3[c].Top());
    if (state_.Mode == Form1Mode::Statistics) {
        // Must be set before the call: ShowWeeklyCount takes the clicked cell for its text line
        // from HoverIndex.
        state_.HoverIndex = c;
        ShowWeeklyCount(Label3[c].Caption(), Label4[c].Caption());
        return;
    }
    if (state_.Mode != Form1Mode::TimetableEntry) return;
    const int selected = classSide ? state_.SelectedLeft : state_.SelectedRight;
    // 0 means no slot is chosen; the check also keeps the index within the palette's 1..10.
    if (selected < 1 || selected > PaletteSlotCount) return;
    Label& part = classSide ? Label3[c] : Label4[c];
    // Only the clicked half changes. With SelectedLeft = 2, a click on the class half of cell 10
    // copies Label1[2] into Label3[10] and leaves Label4[10] as it was.
    part.SetCaption((classSide ? Label1 : Label2)[selected].Caption());
}

// Empties only the half that was hit, including anything a single click just before it has filled
// in.
void Form1::CellDoubleClicked(int c, bool classSide) {
    if (state_.Mode != Form1Mode::TimetableEntry) return;
    (classSide ? Label3 : Label4)[c].SetCaption(QString());
}

void Form1::HoverOverButton(int i) {
    // Pointer moves arrive in a stream, so the frames are redrawn only when the button changes.
    if (state_.HoverIndex == i) return;
    for (int b = 3; b <= 8; ++b) Image3[b].SetBorderStyle(0);
    state_.HoverIndex = i;
    Image3[i].SetBorderStyle(1);
}

void Form1::HoverOff() {
    if (state_.HoverIndex == 0) return;
    for (int b = 3; b <= 8; ++b) Image3[b].SetBorderStyle(0);
    state_.HoverIndex = 0;
}

// The pointer position is relative to Label10, which lies at 920, 940, so the lines cross 40 right
// of and 20 below the pointer. For e.x = 1000 and e.y = 500 they cross at 1960, 1460, and each
// runs 340 past the crossing, to 1800 down and 2300 across.
void Form1::MoveCrosshair(const MouseEvent& e) {
    Line1.SetEnds(e.x + 960, 960, e.x + 960, e.y + 1300);
    Line2.SetEnds(840, e.y + 960, e.x + 1300, e.y + 960);
}

void Form1::Drag(const MouseEvent& e) {
    DragWindow(program_, *this, e.button);
}
