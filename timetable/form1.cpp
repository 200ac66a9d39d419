/*
 * Builds the timetable window and lets other code read its cells. The constructor binds state that
 * the program keeps, sets the frame and size, places the controls at fixed positions and then
 * wires the handlers. The grid's labels double as the working copy of the week: editing changes
 * their captions, Cell() reads them back and saving collects them. The two free functions reach
 * the window through the program and pass the call on. Stacking matters, because covers and
 * transparent layers lie over the cells.
 */
#include "timetable/form1.h"

#include "model/program.h"
#include "timetable/grid_layout.h"
#include "timetable/timetable_pictures.h"
#include "timetable/timetable_texts.h"

using namespace platform;
using namespace timetable;

namespace {
constexpr Colour kGrey = RGB(128, 128, 128);
constexpr Colour kOlive = RGB(128, 128, 0);
constexpr Colour kGreen = RGB(0, 255, 0);
constexpr Colour kLightGreen = RGB(192, 255, 192);
constexpr Colour kCrosshair = RGB(0, 0, 192);
constexpr int kDotted = 3;

// The labels of the window keep their text on one line, cut at their edges.
void Transparent(Label& label, int alignment = AlignLeft) {
    label.SetBackStyle(0);
    label.SetAlignment(alignment);
    label.SetWordWrap(false);
}

// The draw mode mixes the fill with what lies beneath, so covered text can stay readable. MaskPen
// with light green (192, 255, 192) turns white to light green and leaves black text black.
void Filled(Shape& shape, Colour colour, int drawMode) {
    shape.SetBackStyle(1);
    shape.SetBackColor(colour);
    shape.SetDrawMode(drawMode);
}

void HintLine(Label& label) {
    label.SetBackStyle(1);
    label.SetBackColor(kOlive);
    label.SetForeColor(kGreen);
    label.SetAlignment(AlignCenter);
    label.SetWordWrap(false);
}
}  // namespace

// state_ refers to a record owned by the program, so the mode and the chosen slots survive when
// this window is unloaded.
Form1::Form1(Program& program) : Form("Form1"), program_(program), state_(program.state<Form1State>()) {
    SetCaption(QString::fromUtf16(TimetableCaption));
    SetWindowStyle(FormBorder::None, false);
    SetBackColor(kGrey);
    // At 3225 high the window ends above the palettes, whose first row starts at 3300. PressButton
    // raises the height when an entry mode needs them.
    Resize(7860, GridOnlyHeight);
    PlaceControls();
    WireHandlers();
}

// The design, placed from the bottom of the stack to the top.
void Form1::PlaceControls() {
    Image2[3].SetStretch(true);
    Image2[3].SetPictureLater(BackgroundPicture);
    Image2[3].Place(this, 0, 0, 7860, 4575);

    Filled(Shape8, RGB(255, 255, 255), DrawMode::MaskPenNot);
    Shape8.SetBorderStyle(0);
    Shape8.Place(this, 0, 0, 8055, 4575);

    Transparent(Label12);
    Label12.Place(this, 0, 0, 7815, 1935);

    Image1.SetStretch(true);
    Image1.SetPictureLater(GridPicture);
    Image1.Place(this, 240, 630, 6900, 2295);

    Image2[1].SetStretch(true);
    Image2[1].SetPictureLater(PaletteStripPicture);
    Image2[1].Place(this, 75, 3225, 7620, 1095);
    Image2[0].SetStretch(true);
    Image2[0].SetPictureLater(TitleStripPicture);
    Image2[0].Place(this, 75, 40, 7695, 370);

    // Slots run five to a row. Slot 7 gives (7 - 1) % 5 = 1, so its left is 840 here and 3960 in
    // the subject palette, and SlotTop puts both on the second row at 3600.
    for (int k = 1; k <= PaletteSlotCount; ++k) {
        Label1[k].SetBorderStyle(1);
        Label1[k].SetBackColor(SystemColour::ThreeDLight);
        Label1[k].Place(this, ClassSlotLeft[(k - 1) % 5], SlotTop(k), ClassSlotWidth, SlotHeight);
    }
    for (int k = 1; k <= PaletteSlotCount; ++k) {
        Label2[k].SetBorderStyle(1);
        Label2[k].SetBackColor(SystemColour::ThreeDLight);
        Label2[k].Place(this, SubjectSlotLeft[(k - 1) % 5], SlotTop(k), SubjectSlotWidth, SlotHeight);
    }
    // Cells run down a day before moving to the next. Cell 10 has 10 / 8 = 1 and 10 % 8 = 2, so it
    // stands in the second day's column at left 2190 and in the third row at top 960 + 2 * 240 =
    // 1440.
    for (int c = 0; c < CellCount; ++c) {
        Transparent(Label3[c], AlignCenter);
        // This colour shows only after StyleCell has set the back style to 1; until then the label
        // is transparent.
        Label3[c].SetBackColor(SystemColour::WindowBackground);
        Label3[c].SetForeColor(SystemColour::WindowText);
        Label3[c].Place(this, ClassPartLeft[c / 8], CellRowTop(c), ClassPartWidth, CellPartHeight);
    }
    for (int c = 0; c < CellCount; ++c) {
        Transparent(Label4[c], AlignCenter);
        Label4[c].SetBackColor(SystemColour::WindowBackground);
        Label4[c].SetForeColor(SystemColour::WindowText);
        Label4[c].Place(this, SubjectPartLeft[c / 8], CellRowTop(c), SubjectPartWidth, CellPartHeight);
    }

    Filled(Shape4, kLightGreen, DrawMode::MaskPen);
    Shape4.Place(this, ClassSlotLeft[0], SlotTop(1), ClassSlotWidth, SlotHeight);
    Filled(Shape5, kLightGreen, DrawMode::MaskPen);
    Shape5.Place(this, SubjectSlotLeft[0], SlotTop(1), 735, SlotHeight);
    // The marker is 1170 wide so that it spans the class and subject parts of one cell together,
    // which cover 1110 from 960 to 2070. It is moved by its left and top only.
    Filled(Shape3, RGB(0, 255, 255), DrawMode::MaskPen);
    Shape3.Place(this, 960, 1680, 1170, 210);

    // The two looks of a tab, kept out of sight below the window's area.
    Image9[5].SetStretch(true);
    Image9[5].SetPictureLater(ChosenTabPicture);
    Image9[5].Place(this, 2160, 4800, 1700, 330);
    Image11[5].SetStretch(true);
    Image11[5].SetPictureLater(NormalTabPicture);
    Image11[5].Place(this, 240, 4800, 1700, 330);

    // The counters of the statistics, out of sight.
    Label7.Place(this, 3480, 4800, 495, 255);
    Label9.Place(this, 6480, 4800, 495, 255);

    Line1.SetBorderStyle(kDotted);
    Line1.SetBorderColor(kCrosshair);
    Line1.Place(this, 840, 960, 840, 2760);
    Line2.SetBorderStyle(kDotted);
    Line2.SetBorderColor(kCrosshair);
    Line2.Place(this, 840, 960, 6720, 960);

    // This layer spans the whole grid above the cells. While enabled it takes the pointer moves
    // that drive the crosshair; PressButton disables it so that the cells can be clicked.
    Transparent(Label10);
    Label10.SetBorderStyle(1);
    Label10.Place(this, 920, 940, 6160, 1935);

    Transparent(Label11);
    Label11.SetForeColor(RGB(255, 255, 255));
    Label11.SetFont(FontSpec{.name = "MS Sans Serif", .size = 8.25, .bold = true});
    Label11.Place(this, 6120, 135, 975, 255);

    HintLine(Label6);
    Label6.SetVisible(false);
    Label6.Place(this, 360, 2910, 6615, 210);

    // Frames a whole day column. It stays hidden until HighlightToday finds a school day and moves
    // it there.
    Filled(Shape2, RGB(255, 255, 128), DrawMode::NotMaskPen);
    Shape2.SetBorderStyle(kDotted);
    Shape2.SetBorderColor(RGB(255, 0, 0));
    Shape2.SetVisible(false);
    Shape2.Place(this, 960, 675, 1215, 2220);

    // The indexes run from right to left: 5 is the leftmost tab and 3 the rightmost. They match
    // the Form1Mode values and the Label15 captions, so one index serves picture, caption and
    // mode.
    Image3[3].Place(this, 4080, 75, 1695, 330);
    Image3[4].Place(this, 2160, 75, 1695, 330);
    Image3[5].Place(this, 240, 70, 1700, 330);
    for (int i = 3; i <= 5; ++i) {
        Image3[i].SetStretch(true);
        Image3[i].SetPictureLater(NormalTab());
    }

    HintLine(Label8);
    Label8.Place(this, 120, 4320, 7575, 180);

    Transparent(Label13);
    // Starts at 960 + 1900 = 2860 with no height, just below the eighth row, so no lesson row is
    // covered until GreyOutUnusedRows moves it together with Shape1.
    Label13.Place(this, 920, FirstRowTop + GridCoverHeight, 6160, 0);

    // Same rectangle as Label10, but shown only in data entry, where it lies over the cells while
    // the palettes are being filled.
    Transparent(Label14);
    Label14.SetBorderStyle(1);
    Label14.SetVisible(false);
    Label14.Place(this, 920, 940, 6160, 1935);

    Filled(Shape1, kGrey, DrawMode::NotMaskPen);
    Shape1.Place(this, 915, FirstRowTop + GridCoverHeight, 6165, 0);

    Filled(Shape7, RGB(255, 255, 255), DrawMode::MaskPenNot);
    Shape7.SetBorderColor(kGrey);
    Shape7.Place(this, 915, FirstRowTop, 6165, GridCoverHeight);

    Shape6[0].SetBorderWidth(2);
    Shape6[0].Place(this, 0, 0, 7815, 3135);
    Shape6[1].SetBorderWidth(2);
    Shape6[1].Place(this, 0, 3170, 7815, 1370);

    Label15[5].Place(this, 360, 120, 1455, 255);
    Label15[4].Place(this, 2160, 120, 1695, 255);
    Label15[3].Place(this, 4200, 120, 1455, 255);
    // Starting captions only; ApplyLanguageTexts replaces them on each refresh.
    Label15[5].SetCaption(DataEntryTab.ukrainian);
    Label15[4].SetCaption(TimetableEntryTab.ukrainian);
    Label15[3].SetCaption(StatisticsTab.ukrainian);
    for (int i = 3; i <= 5; ++i) Transparent(Label15[i], AlignCenter);

    Image3[6].SetStretch(true);
    Image3[6].SetPictureLater(ClosePicture);
    Image3[6].Place(this, 7320, 75, 345, 300);
    Image3[7].SetStretch(true);
    Image3[7].SetPictureLater(EraserPicture);
    Image3[7].Place(this, 7300, 960, 315, 300);
    Image3[8].SetStretch(true);
    Image3[8].SetPictureLater(UndoPicture);
    Image3[8].SetToolTipText(QString::fromUtf16(UndoToolTip));
    Image3[8].Place(this, 7300, 1320, 315, 300);

    for (TextBox* box : {&Text1, &Text2}) {
        box->SetBackColor(SystemColour::MenuBar);
        box->SetVisible(false);
    }
    // Typed text reaches a palette slot first and a cell from there, so limiting it here to 4 and
    // 5 characters bounds what typing can put into both.
    Text1.SetMaxLength(ClassTextLength);
    Text1.Place(this, 360, 3960, 1095, 285);
    Text2.SetMaxLength(SubjectTextLength);
    Text2.Place(this, 3120, 3960, 1815, 285);
}

// The index must be 0..39, the range Label3 and Label4 are declared with.
TimetableCell Form1::Cell(int c) const {
    return {Label3[c].Caption(), Label4[c].Caption()};
}

TimetableCell GetTimetableCell(Program& program, int c) {
    return program.form<Form1>().Cell(c);
}

// Shares its name with the method but does not call itself: the inner call goes to the window's
// own GreyOutUnusedRows.
void GreyOutUnusedRows(Program& program) {
    program.form<Form1>().GreyOutUnusedRows();
}
