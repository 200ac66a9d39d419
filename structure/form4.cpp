/*
 * Builds the structure window: the settings frame with its sliders, the times table and the part
 * bar, then connects the pointer events. Containers are placed before the controls inside them.
 * The texts and sizes set here are starting values: loading shows the stored structure over them,
 * and activation sets the captions in the chosen language. Slider events are adjusted on their way
 * to the handlers, which change the day's records; the part bar's events arrive unchanged.
 */
#include "structure/form4.h"

#include "model/program.h"
#include "structure/form4_texts.h"
#include "structure/slider_formulas.h"
#include "structure/structure_pictures.h"

namespace {
using platform::RGB;

// The colour layers start in this colour; Form_Activate later hands Shape7 and Shape8 to
// ApplyMainWindowTheme.
constexpr platform::Colour kThemeDesignColour = RGB(192, 192, 255);
constexpr platform::Colour kValueGreen = RGB(0, 192, 0);
constexpr platform::Colour kLightGreen = RGB(192, 255, 192);
constexpr platform::Colour kLightYellow = RGB(255, 255, 192);
constexpr platform::Colour kDarkRed = RGB(128, 0, 0);
constexpr platform::Colour kWhite = RGB(255, 255, 255);
constexpr platform::Colour kTimesBlue = RGB(0, 0, 255);
constexpr platform::Colour kSliderTrack = RGB(255, 255, 255);

// Slider positions and sizes are in twips, measured inside the settings frame. The slider ends at
// 2160 + 1645 = 3805, within the frame's width of 3900.
constexpr double kSliderLeft = 2160;
constexpr double kSliderWidth = 1645;
constexpr double kSliderHeight = 175;
constexpr double kBarTop = 20;
constexpr double kBarHeight = 135;

// MaskPen combines the layer with what lies beneath by a bitwise AND: white beneath turns into the
// layer's colour, black stays black, so the picture shows through tinted.
void MakeColourLayer(platform::Shape& layer) {
    layer.SetBackStyle(1);
    layer.SetBackColor(kThemeDesignColour);
    layer.SetBorderStyle(0);
    layer.SetDrawMode(platform::DrawMode::MaskPen);
}

// Back style 0 is transparent, so the background picture or a coloured label beneath stays visible
// around the text.
void MakeCaption(platform::Label& label, const QString& caption) {
    label.SetBackStyle(0);
    label.SetCaption(caption);
}

void MakeValue(platform::Label& label, const QString& caption, platform::Colour back, bool bold) {
    label.SetBackColor(back);
    label.SetAlignment(platform::AlignCenter);
    label.SetFontBold(bold);
    label.SetCaption(caption);
}

// A slider: a box with its bar at the left edge, the custom pointer over it.
void PlaceSlider(platform::PictureBox& box, platform::Shape& bar, QWidget* container, double top,
                 const QCursor& cursor) {
    box.SetBorderStyle(0);
    box.SetBackColor(kSliderTrack);
    box.SetMouseIcon(cursor);
    box.SetMousePointer(platform::Pointer::Custom);
    box.Place(container, kSliderLeft, top, kSliderWidth, kSliderHeight);
    bar.SetBackStyle(1);
    bar.SetBorderStyle(0);
    bar.SetBackColor(RGB(0, 255, 0));
    // With 20 twips above it and a height of 135, the bar leaves 20 below in a box of 175. Width
    // and colour are provisional: Form_Load sets both through ShowSliderBar.
    bar.Place(&box, 0, kBarTop, 77, kBarHeight);
}
}  // namespace

// state_ refers to an object held by the program, not by the window, so the minute scale and the
// unsaved mark are still there when the window is built again.
Form4::Form4(Program& program) : Form("Form4"), program_(program), state_(program.state<Form4State>()) {
    SetCaption(QString::fromUtf8("Структура"));
    SetWindowStyle(platform::FormBorder::FixedToolWindow, false);
    Resize(7215, 4275);
    SetBackColor(platform::SystemColour::ButtonFace);

    Image2[0].SetStretch(true);
    Image2[0].SetPictureLater(StructureBackgroundPicture);
    Image2[0].Place(this, 0, 0, 7260, 4335);
    MakeColourLayer(Shape7);
    Shape7.Place(this, 0, 0, 7215, 4335);
    Image2[1].SetStretch(true);
    Image2[1].SetPictureLater(PartBarBackdropPicture);
    Image2[1].Place(this, 120, 3490, 6945, 735);

    // One drawing of the sliders' pointer serves every slider and the part bar.
    const QCursor sliderCursor = SliderCursor();
    PlaceSettingsFrame(sliderCursor);
    PlaceTimesTable();
    PlacePartBar(sliderCursor);
    WireHandlers();
}

void Form4::PlaceSettingsFrame(const QCursor& cursor) {
    Frame1.SetBorderStyle(0);
    Frame1.Place(this, 120, 120, 3900, 3435);
    Image2[2].SetStretch(true);
    // The same background as the window's, drawn once for both.
    Image2[2].SetPictureLater([this] { return Image2[0].Picture(); });
    // The frame stands 120 twips from the window's left edge, so -120 puts this picture's left
    // edge on the window's own.
    Image2[2].Place(&Frame1, -120, 0, 4140, 3615);
    MakeColourLayer(Shape8);
    Shape8.Place(&Frame1, 0, 0, 3975, 3495);

    // The design texts are the Ukrainian ones.
    MakeCaption(Label2[2], form4_texts::StartCaption.ukrainian);
    // Label2 runs from bottom to top: index 2 is the first row, 1 the second and 0 the third.
    // ApplyLanguageCaptions relies on the same assignment.
    Label2[2].Place(&Frame1, 0, 0, 1455, 255);
    MakeValue(Label13, "9:00", kValueGreen, true);
    Label13.Place(&Frame1, 1395, 0, 615, 255);
    PlaceSlider(Picture5, Shape5, &Frame1, 0, cursor);

    MakeCaption(Label2[1], form4_texts::LessonLengthCaption.ukrainian);
    Label2[1].Place(&Frame1, 0, 360, 1575, 255);
    // On a first run LoadDayStructure sets only the start time's label. The 45 here, the 8
    // lessons, the breaks of 5 and the parts of 10, 25 and 10 stay as written, so they must agree
    // with ApplyFirstRunDefaults.
    MakeValue(Label3, "45", kValueGreen, true);
    Label3.Place(&Frame1, 1560, 360, 375, 255);
    PlaceSlider(Picture2, Shape2, &Frame1, 360, cursor);

    MakeCaption(Label2[0], form4_texts::LessonsPerDayCaption.ukrainian);
    Label2[0].Place(&Frame1, 0, 720, 1455, 255);
    MakeValue(Label1, "8", kValueGreen, true);
    Label1.Place(&Frame1, 1440, 720, 495, 255);
    PlaceSlider(Picture1, Shape1, &Frame1, 720, cursor);

    MakeCaption(Label11, form4_texts::BreaksHeading.ukrainian);
    Label11.Place(&Frame1, 0, 1080, 1815, 220);
    // Row k belongs to the break after lesson k + 1, stored in BreakAfter[k + 1]. Seven rows are
    // enough, as no break row follows the eighth lesson.
    for (int k = 0; k <= 6; ++k) {
        // The step of 300 must match ShowLessonsPerDay, which hides rows by cutting the frame's
        // height. With 4 lessons the height is 4 * 300 + 1025 = 2225: the third row ends at 1920 +
        // 225 = 2145 and shows, the fourth starts at 2220 and is cut off.
        const double top = 1320 + 300 * k;
        MakeCaption(Label5[k], QString::number(k + 1) + form4_texts::BreakRowCaption.ukrainian);
        Label5[k].Place(&Frame1, 120, top, 1935, 225);
        MakeValue(Label4[k], "5", kLightGreen, false);
        Label4[k].Place(&Frame1, 1200, 1335 + 300 * k, 255, 195);
        PlaceSlider(Picture3[k], Shape3[k], &Frame1, top, cursor);
    }
}

void Form4::PlaceTimesTable() {
    Frame3.SetBorderStyle(0);
    Frame3.Place(this, 4200, 120, 2895, 3255);
    Image1.SetStretch(true);
    Image1.SetPictureLater(TimesTablePicture);
    Image1.Place(&Frame3, 0, 0, 2895, 3255);
    Shape6.SetBackStyle(1);
    // This layer is not handed to ApplyMainWindowTheme, so the table keeps its pale yellow under a
    // different theme.
    Shape6.SetBackColor(RGB(255, 255, 224));
    Shape6.SetBorderStyle(0);
    Shape6.SetDrawMode(platform::DrawMode::MaskPen);
    Shape6.Place(&Frame3, 0, 0, 2895, 3255);
    Line2.Place(&Frame3, 120, 232, 2640, 232);
    Line1[0].Place(&Frame3, 900, 0, 900, 2190);
    Line1[1].Place(&Frame3, 1750, 0, 1750, 2190);

    // The same heading in both languages: the columns "from" and "to".
    MakeCaption(Label10, form4_texts::TimesHeading);
    Label10.SetWordWrap(false);
    Label10.Place(&Frame3, 240, 0, 2655, 240);
    for (int k = 0; k <= 7; ++k) {
        // The last row starts at 240 + 240 * 7 = 1920 and ends at 2175, just above the end of the
        // column lines at 2190.
        const double top = 240 + 240 * k;
        MakeCaption(Label14[k], QString::number(k + 1) + form4_texts::LessonRowSuffix);
        Label14[k].Place(&Frame3, 240, top, 615, 255);
        // Label15 shows the start of a lesson and Label16 its end; ComputeBellTimes fills both and
        // hides the rows beyond the day's lessons.
        for (platform::Label* time : {&Label15[k], &Label16[k]}) {
            time->SetBackStyle(0);
            time->SetAlignment(platform::AlignCenter);
            time->SetForeColor(kTimesBlue);
            time->SetFont(platform::FontSpec{.bold = true, .italic = true});
        }
        Label15[k].Place(&Frame3, 960, top, 735, 255);
        Label16[k].Place(&Frame3, 1800, top, 735, 255);
    }
}

void Form4::PlacePartBar(const QCursor& sliderCursor) {
    Picture4.SetBorderStyle(0);
    Picture4.SetBackColor(RGB(64, 64, 64));
    Picture4.SetMouseIcon(sliderCursor);
    Picture4.SetMousePointer(platform::Pointer::Custom);
    // The width must equal LessonBarLength, because the minute scale is derived from that length.
    Picture4.Place(this, 600, 3960, 5535, 175);
    const platform::Colour segments[] = {RGB(0, 176, 0), RGB(255, 255, 0), RGB(224, 0, 0)};
    // The first run's split: 45 minutes give a scale of 5535 / 45 = 123 twips, so 10, 25 and 10
    // minutes are 1230, 3075 and 1230 twips, together the full 5535.
    const double widths[] = {1230, 3075, 1230};
    double left = 0;
    for (int i = 0; i <= 2; ++i) {
        Shape4[i].SetBackStyle(1);
        Shape4[i].SetBackColor(segments[i]);
        Shape4[i].Place(&Picture4, left, kBarTop, widths[i], kBarHeight);
        left += widths[i];
    }

    Label6.SetBackColor(kLightGreen);
    Label6.SetCaption(form4_texts::PartICaption.ukrainian);
    Label6.Place(this, 600, 3600, 1695, 255);
    // The minutes lie on top of the coloured part caption, 720 twips from its left edge, and are
    // transparent so that its colour shows.
    MakeCaption(Label9[0], "10");
    Label9[0].SetAlignment(platform::AlignCenter);
    Label9[0].Place(this, 1320, 3600, 495, 255);
    Label7.SetBackColor(kLightYellow);
    Label7.SetCaption(form4_texts::PartIICaption.ukrainian);
    Label7.Place(this, 2520, 3600, 1695, 255);
    MakeCaption(Label9[1], "25");
    Label9[1].SetAlignment(platform::AlignCenter);
    Label9[1].Place(this, 3240, 3600, 495, 255);
    Label8.SetBackColor(kDarkRed);
    Label8.SetForeColor(kWhite);
    Label8.SetCaption(form4_texts::PartIIICaption.ukrainian);
    Label8.Place(this, 4440, 3600, 1695, 255);
    MakeCaption(Label9[2], "10");
    Label9[2].SetAlignment(platform::AlignCenter);
    Label9[2].SetForeColor(kWhite);
    Label9[2].Place(this, 5280, 3600, 495, 225);
}

void Form4::WireHandlers() {
    // A press shows the sizing arrow while the slider is dragged, a release brings back the slider's own.
    const auto sizing = [](platform::Control& box) {
        // The handler keeps a reference to the box. That holds because the boxes are members of
        // the window and carry their handlers themselves.
        return [&box](const platform::MouseEvent&) { box.SetMousePointer(platform::Pointer::SizeWE); };
    };
    const auto custom = [](platform::Control& box) {
        return [&box](const platform::MouseEvent&) { box.SetMousePointer(platform::Pointer::Custom); };
    };
    Picture1.MouseDown = sizing(Picture1);
    Picture2.MouseDown = sizing(Picture2);
    Picture5.MouseDown = sizing(Picture5);
    Picture2.MouseUp = custom(Picture2);
    Picture5.MouseUp = custom(Picture5);
    // Lessons per day needs more than the pointer change on release, so it has a handler of its
    // own.
    Picture1.MouseUp = [this](const platform::MouseEvent& e) { Picture1_MouseUp(e); };
    // The pointer's moves reach the sliders' end values too (SliderPointerX).
    const auto atSlider = [](platform::MouseEvent e) {
        // The event is taken by value: only this copy is changed, not the one the control passes
        // in.
        e.x = SliderPointerX(e.x);
        return e;
    };
    // atSlider is captured by copy, since the handler outlives this function; a reference to the
    // local would dangle.
    Picture1.MouseMove = [this, atSlider](const platform::MouseEvent& e) { Picture1_MouseMove(atSlider(e)); };
    Picture2.MouseMove = [this, atSlider](const platform::MouseEvent& e) { Picture2_MouseMove(atSlider(e)); };
    Picture5.MouseMove = [this, atSlider](const platform::MouseEvent& e) { Picture5_MouseMove(atSlider(e)); };
    Picture3.MouseDown = [this](int k, const platform::MouseEvent&) {
        Picture3[k].SetMousePointer(platform::Pointer::SizeWE);
    };
    Picture3.MouseUp = [this](int k, const platform::MouseEvent&) {
        Picture3[k].SetMousePointer(platform::Pointer::Custom);
    };
    // Events of a control array bring the index first, here the break row k.
    Picture3.MouseMove = [this, atSlider](int k, const platform::MouseEvent& e) {
        Picture3_MouseMove(k, atSlider(e));
    };
    // The part bar gets the raw position and has no press or release handler: Picture4_MouseMove
    // chooses the pointer itself at every move.
    Picture4.MouseMove = [this](const platform::MouseEvent& e) { Picture4_MouseMove(e); };
}
