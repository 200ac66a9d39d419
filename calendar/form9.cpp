/*
 * Builds the calendar window in its constructor: first the look and place of the controls, then
 * the handlers that lead into the checks, the public-holiday editing and the file menu. No
 * calendar is read here. The pickers start on a fixed date, and Form_Load, which runs afterwards,
 * puts the file's dates over it and publishes the result. Controls are placed from the bottom of
 * the stack upwards, so moving a Place call can change what covers what.
 */
#include "calendar/form9.h"

#include "calendar/calendar_pictures.h"
#include "model/program.h"

using namespace platform;

namespace {

// ShowCalendarLines skips a picker for which the file gives no date, so a period picker then keeps
// this one and PublishCalendar hands it on.
const QDate kCreatedDate(2008, 9, 24);

void DesignPicker(DatePicker& picker) {
    picker.SetMinDate(QDate(1601, 1, 1));
    picker.SetMaxDate(QDate(9999, 12, 31));
    picker.SetValue(kCreatedDate);
}

// A bar is painted once with its raster operation: a second pass (back colour, border) would undo it.
void DesignBar(Shape& bar, Colour colour, int drawMode) {
    bar.SetBackStyle(0);
    bar.SetBorderStyle(0);
    bar.SetFillStyle(0);
    bar.SetFillColor(colour);
    bar.SetDrawMode(drawMode);
}

}  // namespace

Form9::Form9(Program& program) : Form("Form9"), program_(program), state_(program.state<Form9State>()) {
    SetCaption("=");
    SetWindowStyle(FormBorder::FixedToolWindow, false);
    Resize(6255, 4005);

    const FontSpec large{.size = 9.75};
    for (Label* caption : {&Label1, &Label2, &Label7}) {
        caption->SetBorderStyle(1);
        caption->SetFont(large);
    }
    Label2.SetForeColor(RGB(64, 0, 64));
    // The blocks end at 620, 1770 and 4005, the last being the window's bottom edge; the dotted
    // lines at 640 and 1800 run in the gaps between them.
    Label1.Place(this, 0, 245, 6255, 375);
    Label2.Place(this, 0, 675, 6255, 1095);
    Label7.Place(this, 0, 1830, 6255, 2175);

    // The holiday rows: autumn, winter, spring.
    Label5.SetBackColor(RGB(255, 192, 128));
    Label4.SetBackColor(SystemColour::MenuBar);
    Label3.SetBackColor(RGB(128, 255, 128));
    for (Label* row : {&Label5, &Label4, &Label3}) row->SetBorderStyle(1);
    Label5.Place(this, 2040, 720, 3975, 255);

    for (int i : {0, 1}) {
        Line2[i].SetBorderColor(RGB(255, 0, 0));
        Line2[i].SetBorderStyle(3);
    }
    Line2[0].Place(this, 0, 640, 6255, 640);
    Line2[1].Place(this, 0, 1800, 6255, 1800);

    // The bars tint the starts of the three blocks through what lies beneath them.
    DesignBar(Shape4, RGB(255, 255, 192), DrawMode::MaskPen);
    // Worked over white: MaskPen keeps the bits both share, giving the fill colour itself;
    // NotMaskPen inverts that, so (255, 128, 255) becomes (0, 127, 0); MergePenNot joins the fill
    // with the inverted ground, leaving red.
    DesignBar(Shape3, RGB(255, 128, 255), DrawMode::NotMaskPen);
    DesignBar(Shape2, RGB(255, 0, 0), DrawMode::MergePenNot);
    Shape4.Place(this, 45, 270, 3015, 285);
    Shape3.Place(this, 45, 720, 1455, 285);
    Shape2.Place(this, 45, 1875, 1935, 285);

    // Over the large captions and the autumn row, under the rows below it and the menu.
    Label11.SetBackStyle(0);
    Label11.Place(this, 0, 0, 2775, 1575);

    Label4.Place(this, 2040, 960, 4095, 255);
    Label3.Place(this, 2040, 1200, 4095, 255);

    for (int k : {0, 1}) DesignPicker(DTPicker1[k]);
    DTPicker1[0].Place(this, 3360, 277, 1215, 255);
    DTPicker1[1].Place(this, 4920, 277, 1215, 255);
    for (int k = 0; k <= 5; ++k) {
        DesignPicker(DTPicker2[k]);
        // Even k is a from-date on the left, odd k a to-date on the right, and k / 2 is the row: k
        // = 3 gives 4800 and 720 + 240 = 960, the top of the winter row.
        DTPicker2[k].Place(this, k % 2 == 0 ? 3000 : 4800, 720 + 240 * (k / 2), 1335, 255);
    }

    for (Label* heading : {&Label8, &Label9}) {
        heading->SetBorderStyle(1);
        heading->SetAlignment(AlignCenter);
    }
    Label8.Place(this, 2400, 1875, 1335, 255);
    Label9.Place(this, 4320, 1875, 1815, 255);
    DesignPicker(DTPicker3);
    DTPicker3.Place(this, 1680, 2160, 1335, 255);

    List1.SetBackColor(RGB(255, 255, 192));
    List1.SetForeColor(RGB(255, 0, 0));
    List1.Place(this, 3000, 2160, 1335, 1785);
    // No scroll bars: a name wider than the box wraps onto the next row and stays one typed line.
    Text1.SetScrollBars(0);
    Text1.SetBackColor(RGB(255, 255, 192));
    Text1.SetForeColor(RGB(255, 0, 0));
    Text1.Place(this, 4320, 2160, 1815, 1785);
    List2.Place(this, 6600, 960, 1455, 2595);

    // The file menu, closed: only its header shows.
    Frame1.SetBorderStyle(0);
    Frame1.Place(this, 30, 20, 2415, kMenuClosedHeight);
    Label6.SetBackStyle(0);
    Label6.SetCaption(QString::fromUtf8("   файл"));
    Label6.Place(&Frame1, 0, 0, 2415, 180);
    for (int k = 0; k <= 3; ++k) {
        Label10[k].SetBackStyle(0);
        // Without effect until HighlightMenuItem makes the item's background opaque.
        Label10[k].SetBackColor(SystemColour::ScrollBars);
        // Tops run from 360 to 1080: beyond the closed height of 195, inside the open one of 1395
        // (1080 + 255 = 1335).
        Label10[k].Place(&Frame1, 0, 360 + 240 * k, 4775, 255);
    }
    for (int i : {0, 1}) Line1[i].SetBorderColor(RGB(192, 192, 192));
    Line1[0].Place(&Frame1, 0, 240, 2415, 240);
    Line1[1].Place(&Frame1, 0, 1320, 2415, 1320);

    Image2.SetStretch(true);
    Image2.SetPictureLater(WarningIconPicture);
    Image2.Place(this, 5760, -75, 360, 360);
    Image2.SetVisible(false);

    for (int k : {0, 1}) DTPicker1[k].CloseUp = [this, k] { CheckSchoolYearPick(k); };
    for (int k = 0; k <= 5; ++k) DTPicker2[k].CloseUp = [this, k] { CheckHolidayPeriodPick(k); };
    DTPicker3.CloseUp = [this] { AddPublicHoliday(); };
    List1.DblClick = [this] { RemovePublicHoliday(); };
    Image2.Click = [this] { WarningClicked(); };
    // A click into the names dismisses the icon silently, while a click on the icon itself also
    // shows the message.
    Text1.Click = [this] { ShowWarning(false); };
    Label6.Click = [this] { ToggleCalendarMenu(); };
    Label10.MouseMove = [this](int k, const MouseEvent&) { HighlightMenuItem(k); };
    Label10.Click = [this](int k) { RunCalendarMenuCommand(k); };
    Label11.MouseMove = [this](const MouseEvent&) { CloseMenu(); };
}
