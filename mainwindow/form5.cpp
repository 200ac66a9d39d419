// The main window's design: every control with its design values, placed from the bottom of the stack
// to the top.
#include "mainwindow/form5.h"

#include <QFontMetrics>
#include <memory>

#include "mainwindow/main_window_pictures.h"
#include "mainwindow/main_window_texts.h"
#include "model/program.h"

namespace texts = main_window_texts;
namespace pictures = main_window_pictures;
using platform::RGB;

namespace {

// Colours are written 0x00BBGGRR, with red in the lowest byte: 0x00400000 is blue 0x40 without red
// or green.
constexpr platform::Colour DarkBlue = 0x00400000;
constexpr platform::Colour Green = 0x0000FF00;
constexpr platform::Colour LightGrey = 0x00C0C0C0;
constexpr platform::Colour PaleGrey = 0x00E0E0E0;
// Outside the visible width of the window: the caption templates and the picture holders.
constexpr double Outside = 4200;

// Places are given in twips, but the picture functions draw in pixels, so their sizes pass through
// here first.
int Pixels(double twips) {
    return platform::TwipsToPixels(twips);
}

// A transparent label with the panel's green text.
void PanelLabel(platform::Label& label, QWidget* container, double left, double top, double width,
                double height, const QString& caption = {}) {
    label.SetBackStyle(0);
    label.SetForeColor(Green);
    label.SetWordWrap(false);
    label.SetCaption(caption);
    label.Place(container, left, top, width, height);
}

// A bold centred number over the blanks of a caption line.
void NumberLabel(platform::Label& label, QWidget* container, double left, double top, double width,
                 double height, const QString& caption = {}) {
    PanelLabel(label, container, left, top, width, height, caption);
    label.SetAlignment(platform::AlignCenter);
    platform::FontSpec font;
    font.size = 9.75;
    font.bold = true;
    label.SetFont(font);
}

// A transparent area without caption: it catches the pointer over the bare background.
void Area(platform::Label& label, QWidget* container, double left, double top, double width, double height) {
    label.SetBackStyle(0);
    label.SetCaption({});
    label.Place(container, left, top, width, height);
}

// A framed button picture drawn at its size.
void Button(platform::Image& image, QWidget* container, double left, double top, double size,
            QImage (*draw)(int)) {
    image.SetStretch(true);
    image.SetBorderStyle(1);
    image.SetPicture(draw(Pixels(size)));
    image.Place(container, left, top, size, size);
}

}  // namespace

// The order of the Place calls is the stacking order, so the background comes first and the top
// controls last; moving a step up or down can bury a control or cover others. The timers and the
// shell's handlers are attached once every control stands in its place.
Form5::Form5(Program& program) : Form("Form5"), program_(program) {
    SetCaption("Qm");
    SetWindowStyle(platform::FormBorder::None, false);
    Resize(3735, 6000);
    SetBackColor(DarkBlue);

    PlaceBackground();
    PlaceLessonBar();
    PlaceLessonPanel();
    PlaceDayBoxes();
    PlaceTopRow();
    PlaceMenuAndButtons();
    PlacePictureHolders();
    SetUpTimers();
    WireShell();
}

void Form5::FitToCaption(platform::Label& label) {
    const QFontMetrics metrics(label.font());
    // The text is measured in pixels with the label's present font and widened by 4 pixels, then
    // turned into twips: a 50 pixel text gives 54 * kTwipsPerPixel. Call it after the caption or
    // the font has changed, since the width is worked out just once.
    label.SetWidth((metrics.horizontalAdvance(label.Caption()) + 4) * platform::kTwipsPerPixel);
}

void Form5::PlaceBackground() {
    // Shared ownership, because the painter function below keeps its own reference and runs after
    // this method has returned.
    auto background = std::make_shared<const pictures::BackgroundPainter>(QSize(Pixels(3735), Pixels(6000)));
    Image2[3].SetStretch(true);
    Image2[3].SetPicturePainter([background](QPainter& p, const QRect& area) { background->Paint(p, area); });
    Image2[3].Place(this, 0, 0, 3735, 6000);
    // White is the design colour: over the picture it changes nothing until a theme colour is chosen.
    Shape3.SetBackStyle(1);
    Shape3.SetBackColor(RGB(255, 255, 255));
    Shape3.SetBorderStyle(0);
    // MaskPen joins the layer and the picture bit by bit with AND. White has every bit set, so
    // 0x40 & 0xFF stays 0x40, while a channel of 0x0F would leave 0x00; a theme colour can thus
    // darken the picture but never lighten it.
    Shape3.SetDrawMode(platform::DrawMode::MaskPen);
    Shape3.Place(this, 0, 0, 3735, 6000);

    // The three areas overlap by 15 twips from top to bottom (0 to 615, 600 to 5295, 5280 to
    // 5895), so the pointer passes from one to the next without a gap. They are placed early so
    // that the controls placed later lie above them.
    Area(Label2, this, 0, 600, 3615, 4695);
    Area(Label14, this, 360, 0, 3135, 615);
    Area(Label16, this, 240, 5280, 3375, 615);

    Image2[0].SetStretch(true);
    Image2[0].SetBorderStyle(1);
    Image2[0].SetPicture(background->Picture(QRect(0, 0, Pixels(165), Pixels(5655))));
    Image2[0].Place(this, 120, 195, 165, 5655);
}

void Form5::PlaceLessonBar() {
    Picture4.SetBackColor(RGB(255, 255, 255));
    Picture4.SetBorderStyle(0);
    // The segments and the cover are placed inside this box, so their positions count from the top
    // of the bar, not of the window.
    Picture4.Place(this, 170, 240, 75, LessonBarLength);
    const platform::Colour segmentColours[3] = {0x0000FF00, 0x0000FFFF, 0x000000FF};
    for (int i = 0; i <= 2; ++i) {
        Shape4[i].SetBackStyle(1);
        Shape4[i].SetBorderStyle(0);
        Shape4[i].SetBackColor(segmentColours[i]);
    }
    // Part III on top, part II below it, part I at the bottom, until BuildLessonBar sizes them.
    Shape4[2].Place(&Picture4, 0, 0, 75, 1230);
    // The three heights must fill the bar: 1230 + 3075 + 1230 = 5535, which is LessonBarLength.
    // Each top is the sum of the heights above it, here 1230 and below 1230 + 3075 = 4305.
    Shape4[1].Place(&Picture4, 0, 1230, 75, 3075);
    Shape4[0].Place(&Picture4, 0, 4305, 75, 1230);
    Shape1.SetBackStyle(1);
    Shape1.SetBorderStyle(0);
    Shape1.SetBackColor(0x00C00000);
    // Placed after the segments to lie over them; at full length it hides all three, and as it
    // shrinks they appear from the bottom.
    Shape1.Place(&Picture4, 0, 0, 75, LessonBarLength);
}

void Form5::PlaceLessonPanel() {
    // Today's list lies beneath the panel: only its arrow stands out at the panel's right edge, and the
    // list opens over everything.
    Combo1.SetBackColor(0x00C0FFFF);
    Combo1.SetForeColor(0x00FF0000);
    Combo1.SetFontUnderline(true);
    // The list ends at 1680 + 1830 = 3510 and the panel at 545 + 2840 = 3385, so a strip of 125
    // twips stays uncovered for the arrow. Moving either one changes how much of the arrow can be
    // reached.
    Combo1.Place(this, 1680, 2460, 1830, 315);

    Picture2.SetBackColor(DarkBlue);
    Picture2.Place(this, 545, 720, 2840, 2055);

    PanelLabel(Label10[0], &Picture2, 120, 75, 2415, 255);
    // Each number is a label of its own over the caption line, so it has to be placed after that
    // line and over its blanks. A changed caption or font can shift the blanks away from under the
    // number.
    NumberLabel(Label5, &Picture2, 1440, 0, 255, 240);
    PanelLabel(Label6, &Picture2, 0, 375, 2775, 375);
    Label6.SetAlignment(platform::AlignCenter);
    platform::FontSpec statusFont;
    statusFont.size = 12;
    Label6.SetFont(statusFont);
    PanelLabel(Label10[1], &Picture2, 120, 795, 2415, 255);
    NumberLabel(Label7, &Picture2, 1680, 720, 495, 255);
    PanelLabel(Label11, &Picture2, 1200, 1065, 735, 255);
    Label11.SetForeColor(LightGrey);
    PanelLabel(Label17, &Picture2, 1800, 1065, 735, 255);
    Label17.SetForeColor(LightGrey);
    PanelLabel(Label1[2], &Picture2, 120, 1395, 2415, 255, texts::ElapsedCaption.ukrainian);
    NumberLabel(Label8, &Picture2, 960, 1320, 375, 255, "0");
    PanelLabel(Label1[3], &Picture2, 120, 1635, 2415, 255, texts::RemainingCaption.ukrainian);
    NumberLabel(Label9, &Picture2, 1560, 1560, 375, 255, "0");

    // The caption templates, never shown themselves.
    PanelLabel(Label1[0], this, Outside, 720, 2415, 255, texts::LessonNumberTemplate);
    // Outside is 4200 and the window is 3735 wide, so these labels begin beyond its right edge and
    // need not be hidden.
    PanelLabel(Label1[1], this, Outside, 1020, 2415, 255, texts::LessonLengthTemplate.ukrainian);
    PanelLabel(Label1[4], this, Outside, 1320, 2415, 255, texts::BreakAfterTemplate.ukrainian);
    PanelLabel(Label1[5], this, Outside, 1620, 2415, 255, texts::BreakLengthTemplate.ukrainian);
}

void Form5::PlaceDayBoxes() {
    Text1.SetLocked(true);
    Text1.SetScrollBars(2);
    Text1.SetForeColor(RGB(255, 0, 0));
    Text1.SetBackColor(LightGrey);
    Text1.SetVisible(false);
    Text1.Place(this, 490, 3480, 2895, 975);

    Picture1.SetVisible(false);
    // Covers 720 to 4495 from the top, and so both the lesson panel and the note box. It is placed
    // after them so that it lies over them when it is made visible.
    Picture1.Place(this, 400, 720, 3085, 3775);

    Label12.SetBackStyle(0);
    Label12.SetForeColor(PaleGrey);
    Label12.SetWordWrap(false);
    Label12.Place(this, 480, 5040, 1095, 255);
    Label4.SetBackStyle(0);
    Label4.SetForeColor(PaleGrey);
    Label4.SetAlignment(platform::AlignRight);
    Label4.SetWordWrap(false);
    // Aligned right, so the text keeps its right edge at 1680 + 855 = 2535 when its width changes,
    // clear of the about button at 2640.
    Label4.Place(this, 1680, 5040, 855, 255);
}

void Form5::PlaceTopRow() {
    Label18.SetBackStyle(0);
    Label18.SetBorderStyle(1);
    Label18.SetForeColor(PaleGrey);
    Label18.SetAlignment(platform::AlignCenter);
    Label18.Place(this, 320, 195, 275, 225);
    Button(Image12, this, 720, 200, 240, pictures::Calendar);
    Label13.SetBackStyle(0);
    Label13.SetForeColor(PaleGrey);
    Label13.SetWordWrap(false);
    Label13.SetCaption(texts::RefreshCommand.ukrainian);
    Label13.Place(this, 1080, 195, 810, 225);
    Button(Image20, this, 1990, 210, 210, pictures::Notice);
    Button(Image6, this, 2280, 215, 210, pictures::Notes);
    Button(Image3, this, 2570, 215, 210, pictures::Appearance);
    Image3.SetToolTipText(texts::AppearanceTip);
    Button(Image1, this, 2870, 195, 225, pictures::Help);
    Button(Image5, this, 3130, 200, 225, pictures::Exit);
    Button(Image13, this, 3195, 600, 285, pictures::Plans);
    Image13.SetMousePointer(platform::Pointer::Custom);
    Image13.SetMouseIcon(QCursor(Qt::PointingHandCursor));
}

void Form5::PlaceMenuAndButtons() {
    // The captions start 0, 120 and 80 twips right of their shapes and are 120 narrower, which
    // keeps each inside its shape: the second ends at 1680 + 750 = 2430, just where its shape does
    // (1560 + 870).
    const double menuLeft[3] = {480, 1680, 2600};
    const double shapeLeft[3] = {480, 1560, 2520};
    const double shapeWidth[3] = {990, 870, 870};
    const QString captions[3] = {texts::TimetableMenu.ukrainian, texts::ReportMenu.ukrainian,
                                 texts::StructureMenu};
    for (int i = 0; i <= 2; ++i) {
        Shape5[i].SetShape(platform::ShapeKind::RoundedRectangle);
        Shape5[i].SetBackColor(0x00808080);
        Shape5[i].SetBorderColor(PaleGrey);
        // Transparent at first, so the grey fill set above stays unseen and the border alone is
        // drawn.
        Shape5[i].SetBackStyle(0);
        Shape5[i].Place(this, shapeLeft[i], 5520, shapeWidth[i], 240);
    }
    // A loop of its own, so that every caption is placed after the shapes and lies above them.
    for (int i = 0; i <= 2; ++i) {
        Label15[i].SetBackStyle(0);
        Label15[i].SetForeColor(PaleGrey);
        Label15[i].SetWordWrap(false);
        Label15[i].SetCaption(captions[i]);
        Label15[i].Place(this, menuLeft[i], 5520, shapeWidth[i] - 120, 225);
    }

    Image10.SetStretch(true);
    Image10.SetBorderStyle(1);
    Image10.SetToolTipText(texts::SoundTip);
    // No picture is set here; the two for sound on and sound off wait in Image11.
    Image10.Place(this, 40, 5780, 210, 210);

    Image4.SetStretch(true);
    Image4.SetPicture(pictures::AboutButton(Pixels(735)));
    Image4.Place(this, 2640, 4680, 735, 735);
    Shape7.SetBackColor(0x00404040);
    // NotXorPen gives each channel the complement of pen XOR picture. With the pen at 0x40, white
    // 0xFF turns into 0x40 and black 0x00 into 0xBF. The overlay takes exactly the button's
    // rectangle, or part of the button would keep its own colours.
    Shape7.SetDrawMode(platform::DrawMode::NotXorPen);
    Shape7.SetBorderStyle(0);
    Shape7.SetBackStyle(1);
    Shape7.Place(this, 2640, 4680, 735, 735);
}

void Form5::PlacePictureHolders() {
    Image11[0].SetStretch(true);
    Image11[0].SetPicture(pictures::SoundOn(Pixels(210)));
    Image11[0].Place(this, Outside, 3000, 210, 210);
    Image11[1].SetStretch(true);
    Image11[1].SetPicture(pictures::SoundOff(Pixels(210)));
    Image11[1].Place(this, Outside + 300, 3000, 210, 210);
    Image7.SetStretch(true);
    // The function captures nothing, so it can run at any time after this method has returned. The
    // size is that of Picture1, 3085 by 3775, and must follow it if the about panel is resized.
    Image7.SetPictureLater([] { return pictures::About(true, Pixels(3085), Pixels(3775)); });
    Image7.Place(this, Outside, 3300, 3085, 3775);
    Image9.SetStretch(true);
    Image9.SetPictureLater([] { return pictures::About(false, Pixels(3085), Pixels(3775)); });
    Image9.Place(this, Outside, 3300, 3085, 3775);
}

void Form5::SetUpTimers() {
    // The countdown and the period finder stay off until the day tracking starts them; the clock's
    // timer is not switched off here.
    Timer1.SetEnabled(false);
    // The countdown measures time by counting ticks: NextCountdownTick takes 60 of them for a
    // minute and periodSeconds of them for the period, so the interval has to stay one second.
    Timer1.SetInterval(1000);
    // Capturing this is sound because the timers are members of the form and do not outlive it.
    Timer1.OnTimer = [this] { Timer1_Timer(); };
    Timer2.SetEnabled(false);
    Timer2.SetInterval(1000);
    Timer2.OnTimer = [this] { Timer2_Timer(); };
    Timer3.SetInterval(1000);
    Timer3.OnTimer = [this] { Timer3_Timer(); };
    // The docked window shows neither the clock nor most of the panel: while nothing a tick changes can
    // be seen or heard, the program sleeps through the ticks and runs them before anyone can tell.
    Timer1.SetQuietTicks([this](int most) { return QuietCountdownTicks(most); });
    // While the clock label is out of sight every coming tick may be slept through; once it can be
    // seen the answer is 0, and each tick runs on time.
    Timer3.SetQuietTicks([this](int most) { return Label4.OutOfSight() ? most : 0; });
}
