/*
 * Builds the report window in its constructor: first the controls are placed, then their events
 * are tied to the methods that answer them. Choices in the window lead to a build or a journal
 * view through two timers that start switched off and fire once per request. The pair list is held
 * by reference from the program, while the report lines live in list controls placed outside the
 * visible area. Code elsewhere in the class hides and shows the view, the warning icon and the
 * button marks set up here.
 */
#include "reports/form3.h"

#include "mainwindow/main_window_pictures.h"
#include "model/program.h"
#include "reports/form3_view_colours.h"
#include "reports/report_pictures.h"
#include "reports/report_texts.h"

using namespace platform;

namespace {

constexpr Colour kGrey = RGB(128, 128, 128);
constexpr Colour kFrameBorder = RGB(224, 224, 224);
constexpr Colour kExportText = RGB(192, 255, 192);

void Transparent(Label& label, int alignment = AlignLeft) {
    label.SetBackStyle(0);
    label.SetAlignment(alignment);
    label.SetWordWrap(false);
}

// Back style 0 leaves the frame unfilled. MarkExportButton sets it to 1, and only then does the
// back colour given by PlaceExportButton show.
void RoundedFrame(Shape& frame) {
    frame.SetShape(ShapeKind::RoundedRectangle);
    frame.SetBorderColor(kFrameBorder);
    frame.SetBackStyle(0);
}

void DesignPicker(DatePicker& picker) {
    picker.SetMinDate(QDate(1601, 1, 1));
    picker.SetMaxDate(QDate(9999, 12, 31));
}

// An export button: its rounded grey frame (the hover mark) and its caption over it.
void PlaceExportButton(QWidget* window, Shape& frame, Label& caption, double left, const QString& text) {
    RoundedFrame(frame);
    frame.SetBackColor(kGrey);
    // The caption sits 30 twips inside the frame at top and bottom: the frame runs from 3480 to
    // 3795, the caption from 3510 to 3765. Move both together.
    frame.Place(window, left, 3480, 1455, 315);
    Transparent(caption, AlignCenter);
    caption.SetForeColor(kExportText);
    caption.SetCaption(text);
    caption.Place(window, left, 3510, 1455, 255);
}

}  // namespace

// The handlers are wired last, so nothing done while placing the controls can reach a method that
// expects a finished window.
Form3::Form3(Program& program) : Form("Form3"), program_(program), state_(program.state<Form3State>()) {
    SetCaption(QString::fromUtf8("Звіт"));
    SetWindowStyle(FormBorder::FixedToolWindow, false);
    SetBackColor(kGrey);
    Resize(5895, 3960);
    PlaceControls();
    WireHandlers();
}

// The design, placed from the bottom of the stack to the top: the progress bar lies under the view, the
// frames of the export buttons behind their texts, and the band around the buttons under them both.
void Form3::PlaceControls() {
    Image2[2].SetStretch(true);
    // The picture is requested in pixels for the same 5940 by 3975 twips that the control is given
    // below; change both pairs together.
    Image2[2].SetPicture(main_window_pictures::Background(TwipsToPixels(5940), TwipsToPixels(3975)));
    Image2[2].Place(this, 0, 0, 5940, 3975);

    // The colour layer tints what lies beneath: the layer colour AND the inverse of the pixel below.
    Shape1.SetBackStyle(1);
    // With white, 255 in each channel, the result is the plain inverse: a pixel of (200, 100, 50)
    // shows as (55, 155, 205).
    Shape1.SetBackColor(RGB(255, 255, 255));
    Shape1.SetBorderStyle(0);
    Shape1.SetDrawMode(DrawMode::MaskPenNot);
    Shape1.Place(this, 0, 0, 5895, 3975);

    // This label has no caption; its mouse moves clear the marks on the export buttons. It starts
    // at 3360, 120 above the frames, so a pointer leaving a button upwards crosses it.
    Transparent(Label3);
    Label3.Place(this, 2040, 3360, 3615, 690);

    PlaceExportButton(this, Shape3, Label7, 4200, QString::fromUtf8("експорт в Excel"));
    PlaceExportButton(this, Shape6, Label2, 2280, QString::fromUtf8("експорт в Word"));

    RoundedFrame(Shape2);
    Shape2.Place(this, 180, 3450, 1575, 315);
    Label4.SetBackColor(RGB(192, 192, 192));
    Label4.SetForeColor(RGB(255, 0, 0));
    Label4.SetAlignment(AlignCenter);
    Label4.SetWordWrap(false);
    // Ukrainian only until the first build, which sets the caption again by the language flag.
    Label4.SetCaption(report_texts::EditToggle.ukrainian);
    Label4.Place(this, 240, 3480, 1455, 255);

    Image20.SetStretch(true);
    Image20.SetBorderStyle(1);
    Image20.SetPicture(report_pictures::HelpIcon());
    Image20.Place(this, 5520, 3000, 275, 275);

    Shape4[0].SetShape(ShapeKind::RoundedRectangle);
    Shape4[0].SetFillStyle(0);
    Shape4[0].SetFillColor(RGB(192, 192, 0));
    Shape4[0].SetBorderColor(SystemColour::MenuBar);
    Shape4[0].Place(this, 75, 3075, 5055, 300);

    // The strip runs from 2520 to 5295, behind both filter lists (2640 to 3615 and 3720 to 5055).
    // Its click shows a message while either list is disabled.
    Transparent(Label5);
    Label5.Place(this, 2520, 3000, 2775, 255);
    Combo3.Place(this, 3720, 3000, 1335, 315);
    Combo1.Place(this, 2640, 3000, 975, 315);
    Combo2.Place(this, 120, 3000, 2175, 315);

    // The bar's area, 360 to 5535 across and 1440 to 1695 down, lies wholly inside the view's, so
    // hiding the view is what reveals it.
    ProgressBar1.Place(this, 360, 1440, 5175, 255);
    // The view starts locked, as the red edit toggle says.
    RichTextBox1.SetLocked(true);
    RichTextBox1.SetBackColor(kLockedBack);
    RichTextBox1.Place(this, 195, 525, 5535, 2415);

    Image1.SetStretch(true);
    Image1.SetPicture(report_pictures::RefusedDateIcon());
    // Shown only after a picker's date is refused; an accepted date or a click on the icon hides
    // it again.
    Image1.SetVisible(false);
    Image1.Place(this, 5520, 0, 360, 360);

    DesignPicker(DTPicker2);
    DTPicker2.Place(this, 3840, 240, 1575, 255);
    const FontSpec caption{.size = 9.75, .underline = true};
    for (int i : {0, 1}) {
        Transparent(Label1[i]);
        Label1[i].SetForeColor(RGB(255, 255, 255));
        Label1[i].SetFont(caption);
    }
    Label1[0].SetCaption(QString::fromUtf8(" з"));
    Label1[0].Place(this, 480, 240, 375, 255);
    Label1[1].SetCaption(QString::fromUtf8(" по"));
    Label1[1].Place(this, 3360, 240, 375, 255);
    DesignPicker(DTPicker1);
    DTPicker1.Place(this, 840, 240, 1455, 255);

    // Beyond the window's right edge.
    List1.Place(this, 6240, 0, 1455, 1000);
    List4.Place(this, 6240, 1080, 1455, 1000);
    List2.Place(this, 6240, 2160, 1455, 1000);
    List3.Place(this, 7800, 0, 1455, 1000);
    // These two captions are storage for the help text: ShowReportHelp takes index 0 when the
    // language flag is 1, and index 1 otherwise.
    Label6[0].SetCaption(report_texts::ReportHelp.russian);
    Label6[0].Place(this, 7800, 1080, 1455, 255);
    Label6[1].SetCaption(report_texts::ReportHelp.ukrainian);
    Label6[1].Place(this, 7800, 1440, 1455, 255);

    // A Timer is enabled from the start, so it is switched off before it gets an interval; the
    // other way round, SetInterval would set it running.
    for (Timer* timer : {&Timer1, &Timer2}) {
        timer->SetEnabled(false);
        timer->SetInterval(10);
    }
}

void Form3::WireHandlers() {
    // Switching off first makes this a single shot: a build that stays open on a message box gets
    // no further ticks every 10 ms. It also lets the next request start the timer, as SetEnabled
    // ignores a value already set.
    Timer1.OnTimer = [this] {
        Timer1.SetEnabled(false);
        BuildReports();
    };
    Timer2.OnTimer = [this] {
        Timer2.SetEnabled(false);
        ShowJournalReport();
    };
    Combo2.Click = [this] { ChooseReportKind(); };
    Combo1.Click = [this] { ChooseClass(); };
    Combo3.Click = [this] { ChooseSubject(); };
    DTPicker1.CloseUp = [this] { CheckRangeStart(); };
    DTPicker2.CloseUp = [this] { CheckRangeEnd(); };
    Image1.Click = [this] { ExplainRefusedDate(); };
    Label5.Click = [this] { FilterStripClicked(); };
    Label4.Click = [this] { ToggleEditing(); };
    Image20.Click = [this] { ShowReportHelp(); };
    // The captions lie over the frames and take the mouse, so each must name its own frame, paired
    // as in PlaceControls: Label2 with Shape6, Label7 with Shape3.
    Label2.MouseMove = [this](const MouseEvent&) { MarkExportButton(Shape6); };
    Label7.MouseMove = [this](const MouseEvent&) { MarkExportButton(Shape3); };
    Label3.MouseMove = [this](const MouseEvent&) { UnmarkExportButtons(); };
    Label2.Click = [this] { ExportToWord(); };
    Label7.Click = [this] { ExportToExcel(); };
}
