#pragma once

#include <QString>
#include <array>
#include <functional>

#include "platform/controls.h"
#include "timetable/timetable_cell.h"

class Program;

// The window-level variables of the timetable window; they outlive its unloads within one run.
struct Form1State {
    // The last button of the row pressed (3 statistics, 4 timetable entry, 5 data entry; 6..8 allow no
    // editing); 0 until a button is pressed.
    int Mode = 0;
    // The chosen class and subject palette slots, 1..10; 0 for none.
    int SelectedLeft = 0;
    int SelectedRight = 0;
    // The button under the pointer (3..8, 0 for none); a statistics click leaves the cell's index here.
    int HoverIndex = 0;
    // (1) the hint of data entry, (2) the hint of timetable entry, in the language of the last load.
    std::array<QString, 3> EntryHints;
};

namespace Form1Mode {
constexpr int Statistics = 3;
constexpr int TimetableEntry = 4;
constexpr int DataEntry = 5;
constexpr int Close = 6;
constexpr int DeleteAll = 7;
constexpr int Undo = 8;
}  // namespace Form1Mode

// Heights of the window: the grid alone, and the grid with the palette area.
constexpr double GridOnlyHeight = 3225;
constexpr double GridAndPalettesHeight = 4560;

// Plain (false, black, 0) or highlighted (true, red, 1): bold and underline, the text colour, and both
// the background and the border style.
void StyleCell(platform::Label& label, bool flag, platform::Colour colour, int style);

// The timetable window: the week's 40 cells and the two palettes, kept in r.bzd.
class Form1 : public platform::Form {
public:
    explicit Form1(Program& program);

    // The cell as the window shows it now, unsaved edits included.
    TimetableCell Cell(int c) const;

    void RefreshTimetableWindow();
    void HighlightToday();
    // Covers the rows beyond the lessons per day: they look grey and take no pointer events.
    void GreyOutUnusedRows();
    void SaveTimetable();
    void LoadTimetable();
    // Highlights the cells of the clicked pair in the rows in use and shows the week's counts.
    void ShowWeeklyCount(const QString& classText, const QString& subjectText);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    void Form_Save() override;

    // Listed from the bottom of the stack to the top.
    platform::ControlArray<platform::Image> Image2{"Image2", {0, 1, 3}};
    platform::Shape Shape8{"Shape8"};
    platform::Label Label12{"Label12"};
    platform::Image Image1{"Image1"};
    platform::ControlArray<platform::Label> Label1{"Label1", 1, PaletteSlotCount};
    platform::ControlArray<platform::Label> Label2{"Label2", 1, PaletteSlotCount};
    platform::ControlArray<platform::Label> Label3{"Label3", 0, CellCount - 1};
    platform::ControlArray<platform::Label> Label4{"Label4", 0, CellCount - 1};
    platform::Shape Shape4{"Shape4"};
    platform::Shape Shape5{"Shape5"};
    platform::Shape Shape3{"Shape3"};
    platform::ControlArray<platform::Image> Image9{"Image9", {5}};
    platform::ControlArray<platform::Image> Image11{"Image11", {5}};
    platform::Label Label7{"Label7"};
    platform::Label Label9{"Label9"};
    platform::Line Line1{"Line1"};
    platform::Line Line2{"Line2"};
    platform::Label Label10{"Label10"};
    platform::Label Label11{"Label11"};
    platform::Label Label6{"Label6"};
    platform::Shape Shape2{"Shape2"};
    platform::ControlArray<platform::Image> Image3{"Image3", 3, 8};
    platform::Label Label8{"Label8"};
    platform::Label Label13{"Label13"};
    platform::Label Label14{"Label14"};
    platform::Shape Shape1{"Shape1"};
    platform::Shape Shape7{"Shape7"};
    platform::ControlArray<platform::Shape> Shape6{"Shape6", 0, 1};
    platform::ControlArray<platform::Label> Label15{"Label15", 3, 5};
    platform::TextBox Text1{"Text1"};
    platform::TextBox Text2{"Text2"};

private:
    // The button row's tab pictures, read from their holders only when a button is drawn.
    std::function<QImage()> NormalTab() const {
        return [this] { return Image11[5].Picture(); };
    }
    std::function<QImage()> ChosenTab() const {
        return [this] { return Image9[5].Picture(); };
    }
    void PlaceControls();
    void WireHandlers();
    void ApplyLanguageTexts();

    // Editing: the button row, the palettes, the cells, the hover frames, the crosshair and dragging.
    void PressButton(int i);
    void DeleteAll();
    void PaletteSlotClicked(int k, bool classSide);
    void CellClicked(int c, bool classSide);
    void CellDoubleClicked(int c, bool classSide);
    void HoverOverButton(int i);
    void HoverOff();
    void MoveCrosshair(const platform::MouseEvent& e);
    void Drag(const platform::MouseEvent& e);

    Program& program_;
    Form1State& state_;
};

// The cell as the timetable window shows it; loads the window hidden when it is not loaded.
TimetableCell GetTimetableCell(Program& program, int c);
// Applies the lessons per day to the timetable grid; loads the window hidden when it is not loaded.
void GreyOutUnusedRows(Program& program);
