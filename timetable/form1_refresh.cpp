// The timetable window's load, activation and unload, and the operations other windows call on it.
#include "mainwindow/form5.h"
#include "mainwindow/main_window_theme.h"
#include "model/program.h"
#include "model/safe_file.h"
#include "model/save_failure.h"
#include "timetable/form1.h"
#include "timetable/grid_layout.h"
#include "timetable/timetable_file.h"
#include "timetable/timetable_texts.h"

using namespace platform;
using namespace timetable;

namespace {
constexpr char kTimetableFileName[] = "r.bzd";

// The lesson number the main window shows; empty, 0 and anything beyond the last lesson mean row 1.
int MarkedLesson(Program& program) {
    const Form5* main = program.loaded<Form5>();
    const QString shown = main ? main->CurrentLessonNumber() : QString();
    const double n = TaggedValue::Text(shown).number();
    // A fraction is cut off, so 3.7 gives 3, while 9 gives 1. The result stays within 1..8, which
    // HighlightToday needs to index a row.
    return n >= 1 && n <= MaxLessonsPerDay ? int(n) : 1;
}
}  // namespace

void StyleCell(Label& label, bool flag, Colour colour, int style) {
    // Starting from the label's own font keeps its name and size; only bold and underline change.
    FontSpec font = label.Font();
    font.bold = flag;
    font.underline = flag;
    label.SetFont(font);
    label.SetForeColor(colour);
    label.SetBackStyle(style);
    label.SetBorderStyle(style);
}

void Form1::Form_Load() {
    RefreshTimetableWindow();
}

// Each activation returns to view mode with the cells read from r.bzd again, and then applies the
// main window's theme to the background.
void Form1::Form_Activate() {
    RefreshTimetableWindow();
    ApplyMainWindowTheme(program_, {&Shape8}, {&Image2[3]});
}

// Closing the window is what makes edits lasting, including a deleted week.
void Form1::Form_Unload() {
    SaveTimetable();
}

void Form1::Form_Save() {
    SaveTimetable();
}

void Form1::RefreshTimetableWindow() {
    // Checked before any file is read, so a second running instance quits without touching the
    // timetable.
    if (program_.services().instance.PreviousInstance()) {
        program_.Quit();
        return;
    }
    // The flag must be loaded first, because ApplyLanguageTexts picks its texts by it.
    LoadLanguageFlag(program_);
    ApplyLanguageTexts();
    for (int i = 3; i <= 5; ++i) Image3[i].SetPictureLater(NormalTab());
    LoadTimetable();

    // View mode: the view layer catches the pointer over the grid and the crosshair follows it.
    Label10.SetEnabled(true);
    Line1.SetVisible(true);
    Line2.SetVisible(true);
    SetHeight(GridOnlyHeight);
    for (int c = 0; c < CellCount; ++c) {
        StyleCell(Label3[c], false, RGB(0, 0, 0), 0);
        StyleCell(Label4[c], false, RGB(0, 0, 0), 0);
    }
    // Hidden first, since HighlightToday shows it again only on a school day; on other days it
    // stays hidden.
    Shape2.SetVisible(false);
    const QDate today = program_.services().clock.Today();
    Label11.SetCaption(program_.services().regional.ShortDate(today));
    HighlightToday();
    GreyOutUnusedRows();
}

void Form1::ApplyLanguageTexts() {
    const std::int16_t flag = program_.module().LanguageFlag;
    // The hints are only stored here; PressButton puts them into Label8 when an entry mode starts.
    state_.EntryHints[1] = EntryHint1.pickNonZero(flag);
    state_.EntryHints[2] = EntryHint2.pickNonZero(flag);
    Label15[5].SetCaption(DataEntryTab.pickNonZero(flag));
    Label15[4].SetCaption(TimetableEntryTab.pickNonZero(flag));
    Label15[3].SetCaption(StatisticsTab.pickNonZero(flag));
}

void Form1::HighlightToday() {
    const int w = program_.services().regional.Weekday(program_.services().clock.Today());
    // Day 6 would give cell index 40, one past the last cell.
    if (w > SchoolDaysPerWeek) return;
    // The day's first cell supplies the column's left edge: day 3 gives 8 * 2 = 16, whose left is
    // 3420.
    const int column = CellIndex(w, 1);
    Shape2.SetVisible(true);
    Shape2.SetLeft(Label3[column].Left());
    Shape3.SetLeft(Label3[column].Left());
    // The first day's cells supply the row's top, as a row has the same top in each column.
    Shape3.SetTop(Label3[MarkedLesson(program_) - 1].Top());
}

// Label13 blocks the pointer and Shape1 paints the same area, while Shape7 spans the rows in use.
// With 6 lessons the cover starts at 960 + 6 * 237.5 = 2385, between the sixth row's end at 2375
// and the seventh's start at 2400, and is 1900 - 1425 = 475 high. From 8 lessons on its height is
// 0.
void Form1::GreyOutUnusedRows() {
    const double n = program_.module().DaySettings.LessonsPerDay;
    const double coverTop = FirstRowTop + RowCoverPitch * n;
    const double coverHeight = std::max(0.0, GridCoverHeight - RowCoverPitch * n);
    Label13.Move(Label13.Left(), coverTop, Label13.Width(), coverHeight);
    Shape1.Move(Shape1.Left(), coverTop, Shape1.Width(), coverHeight);
    Shape7.SetHeight(std::max(0.0, RowCoverPitch * n));
}

void Form1::SaveTimetable() {
    TimetableContents contents;
    for (int c = 0; c < CellCount; ++c) contents.Cells[c] = Cell(c);
    for (int k = 1; k <= PaletteSlotCount; ++k) {
        contents.ClassPalette[k - 1] = Label1[k].Caption();
        contents.SubjectPalette[k - 1] = Label2[k].Caption();
    }
    const TimetableFile file(program_.services().folders.ProgramFile(kTimetableFileName));
    // A status other than Ok can also mean that one pair was too long for its records; the other
    // pairs may still have been written.
    if (file.Save(contents) != RecordStatus::Ok) ReportSaveFailure(program_, kTimetableFileName);
}

void Form1::LoadTimetable() {
    const QString path = program_.services().folders.ProgramFile(kTimetableFileName);
    bool damaged = false;
    const TimetableContents contents = TimetableFile(path).Load(&damaged);
    // Reported before the next save can replace the file. Values that could not be read arrive
    // empty, and the readable ones are still shown.
    if (damaged) ReportDamagedFile(program_, path, ReadRegularFile(path));
    // Overwrites each caption, so unsaved edits are lost; undo relies on this.
    for (int c = 0; c < CellCount; ++c) {
        Label3[c].SetCaption(contents.Cells[c].ClassText);
        Label4[c].SetCaption(contents.Cells[c].SubjectText);
    }
    for (int k = 1; k <= PaletteSlotCount; ++k) {
        Label1[k].SetCaption(contents.ClassPalette[k - 1]);
        Label2[k].SetCaption(contents.SubjectPalette[k - 1]);
    }
}
