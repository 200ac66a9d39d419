// The appearance window's design and its handlers.
#include "dailytools/form2.h"

#include "dailytools/appearance.h"
#include "dailytools/appearance_pictures.h"
#include "dailytools/form2_texts.h"
#include "mainwindow/companion_placement.h"
#include "mainwindow/form5.h"
#include "mainwindow/theme_colour.h"
#include "model/program.h"
#include "model/save_failure.h"
#include "model/settings_file.h"

namespace texts = appearance_texts;
namespace pictures = appearance_pictures;

namespace {

// A transparent caption that chooses or resets.
void Choice(platform::Label& label, QWidget* container, double left, double top, double width, double height,
            const QString& caption, int border) {
    label.SetBackStyle(0);
    label.SetAlignment(platform::AlignCenter);
    label.SetCaption(caption);
    label.SetBorderStyle(border);
    label.Place(container, left, top, width, height);
}

// A picture holder that takes the size of its picture.
void Holder(platform::PictureBox& box, QWidget* container, double left, double top, const QImage& picture) {
    // Place works in twips while an image measures itself in pixels, hence the factor: at 15 twips
    // to the pixel, a picture 100 pixels wide gets a box of 1500.
    box.SetBorderStyle(0);
    box.SetScaleMode(platform::ScaleMode::Pixels);
    box.SetPicture(picture);
    box.Place(container, left, top, picture.width() * platform::kTwipsPerPixel,
              picture.height() * platform::kTwipsPerPixel);
}

}  // namespace

Form2::Form2(Program& program) : Form("Form2"), program_(program) {
    SetCaption(texts::Caption);
    SetWindowStyle(platform::FormBorder::FixedToolWindow, false);
    Resize(3165, 2355);
    SetBackColor(0x00C0C0C0);
    // The controls get their starting values before a handler is attached, so the scroll bar's
    // initial 1 is not applied to the main window as an opacity.
    PlaceControls();
    WireHandlers();
}

void Form2::PlaceControls() {
    // The border marks the palette in use. It starts here because picPalette is given the spectrum
    // below; the two must agree.
    Choice(Label2, this, 0, 0, 855, 255, texts::SpectrumPalette, 1);
    Choice(Label3, this, 840, 0, 855, 255, texts::OrdinaryPalette.ukrainian, 0);
    Choice(Label1, this, 1800, 0, 375, 330, {}, 0);
    Label1.SetToolTipText(texts::ResetTip);
    Shape1.SetShape(platform::ShapeKind::Circle);
    Shape1.SetBackColor(0x0000FF00);
    Shape1.SetBackStyle(1);
    Shape1.Place(this, 1920, 75, 135, 135);
    Shape2.SetDrawMode(platform::DrawMode::MaskPen);
    Shape2.SetBorderStyle(0);
    Shape2.SetBackStyle(1);
    Shape2.Place(this, 2280, 40, 195, 195);
    const int buttonSize = platform::TwipsToPixels(195);
    Image1.Place(this, 2280, 40, 195, 195);
    // These two stand at 3360 and 3720, beyond the window's width of 3165, so they only store
    // pictures for Image1 to borrow. Picture1 and Picture2, placed at 2550 under a height of 2355,
    // do the same for the palettes.
    Image2[0].SetPicture(pictures::BackgroundButton(false, buttonSize));
    Image2[0].Place(this, 3360, 480, 195, 195);
    Image2[1].SetPicture(pictures::BackgroundButton(true, buttonSize));
    Image2[1].Place(this, 3720, 480, 195, 195);

    picPalette.SetScaleMode(platform::ScaleMode::Pixels);
    picPalette.SetMousePointer(platform::Pointer::Cross);
    picPalette.SetBorderStyle(0);
    picPalette.SetBackColor(platform::SystemColour::MenuBar);
    const QImage spectrum = pictures::Spectrum();
    picPalette.SetPicture(spectrum);
    picPalette.Place(this, 0, 270, 2925, 2070);
    Holder(Picture1, this, 0, 2550, spectrum);
    Holder(Picture2, this, 3120, 2550, pictures::Honeycomb());

    // The lowest opacity that can be chosen is 1, so the slider cannot make the main window vanish
    // altogether.
    VScroll1.SetMin(1);
    VScroll1.SetMax(255);
    VScroll1.SetLargeChange(10);
    VScroll1.SetSmallChange(1);
    VScroll1.SetValue(1);
    VScroll1.Place(this, 3000, 240, 135, 2055);
}

void Form2::WireHandlers() {
    Label2.Click = [this] { ShowPalette(true); };
    Label3.Click = [this] { ShowPalette(false); };
    Label1.Click = [this] { SetThemeColour(program_, platform::SystemColour::MenuBar); };
    // Press and move share one handler, so dragging over the palette keeps changing the colour.
    picPalette.MouseDown = [this](const platform::MouseEvent& e) { Palette_Mouse(e); };
    picPalette.MouseMove = [this](const platform::MouseEvent& e) { Palette_Mouse(e); };
    // The pick holds the pointer while the button is down; letting go gives it back to the windows.
    picPalette.MouseUp = [this](const platform::MouseEvent&) {
        program_.services().windows.ReleaseCapture();
    };
    const auto applyOpacity = [this] { SetWindowOpacity(program_, MainWindow(), VScroll1.Value()); };
    VScroll1.Change = applyOpacity;
    VScroll1.Scroll = applyOpacity;
    Image1.Click = [this] { ToggleBackgroundPicture(); };
}

Form5& Form2::MainWindow() {
    return program_.form<Form5>();
}

void Form2::PlaceBesideMainWindow() {
    const Form5& main = MainWindow();
    SetLeft(main.Left() + main.Width() + CompanionGapRight);
}

// The Ukrainian design caption of Label3 gives way here to the one for the current language.
void Form2::Form_Load() {
    PlaceBesideMainWindow();
    const Module1& m = program_.module();
    VScroll1.SetValue(appearance::OpacityInRange(m.Opacity));
    Label3.SetCaption(texts::OrdinaryPalette.pick(m.LanguageFlag));
}

// Placement, opacity and preview are taken afresh at each activation, since the main window may
// have moved or changed meanwhile. Image1 has no picture of its own until ShowBackgroundButton
// runs here.
void Form2::Form_Activate() {
    program_.services().windows.SetTopmost(*this);
    PlaceBesideMainWindow();
    VScroll1.SetValue(appearance::OpacityInRange(program_.module().Opacity));
    ShowBackgroundButton();
    Shape2.SetBackColor(MainWindow().Shape3.BackColor());
}

void Form2::Form_Unload() {
    SaveAppearance();
}

void Form2::Form_Save() {
    SaveAppearance();
}

// The holders keep both images, so switching copies one across instead of drawing it again.
void Form2::ShowPalette(bool spectrum) {
    picPalette.SetPicture(spectrum ? Picture1.Picture() : Picture2.Picture());
    Label3.SetBorderStyle(spectrum ? 0 : 1);
    Label2.SetBorderStyle(spectrum ? 1 : 0);
}

void Form2::Palette_Mouse(const platform::MouseEvent& e) {
    if (e.button == platform::LeftButton) PickThemeColour(e.x, e.y);
}

// The mouse position is already in pixels, but Width and Height are in twips and must be converted
// before the bounds test. Fractions are cut off afterwards, so 12.7 reads pixel 12.
void Form2::PickThemeColour(double x, double y) {
    const int scaleWidth = platform::TwipsToPixels(picPalette.Width());
    const int scaleHeight = platform::TwipsToPixels(picPalette.Height());
    if (appearance::PicksColour(x, y, scaleWidth, scaleHeight)) {
        auto& windows = program_.services().windows;
        const platform::Colour colour = windows.PixelColour(picPalette, QPoint(int(x), int(y)));
        // A pixel that cannot be read (covered, or not shown) leaves the colour as it is.
        if (colour != platform::InvalidColour) SetThemeColour(program_, colour);
        // Capture is taken even when the pixel could not be read, so the drag goes on. Moves that
        // then arrive from outside the palette fail the bounds test and change nothing.
        windows.SetCapture(picPalette);
    }
    // The preview is read back from the main window, not from the picked pixel, so a refused pick
    // still shows the colour in force.
    Shape2.SetBackColor(MainWindow().Shape3.BackColor());
}

// The picture's actual visibility decides, not the stored flag, and the flag is then set to match:
// 1 for hidden, 0 for shown. The button is refreshed last because its picture is chosen from that
// flag.
void Form2::ToggleBackgroundPicture() {
    Form5& main = MainWindow();
    Module1& m = program_.module();
    if (main.Image2[3].Visible()) {
        m.BackgroundHidden = 1;
        main.Image2[3].SetVisible(false);
    } else {
        main.Image2[3].SetVisible(true);
        m.BackgroundHidden = 0;
    }
    ShowBackgroundButton();
}

void Form2::ShowBackgroundButton() {
    Image1.SetPicture(
        Image2[appearance::BackgroundButtonPicture(program_.module().BackgroundHidden)].Picture());
}

// The colour and opacity are collected here, while BackgroundHidden is already current from the
// toggle. Without a loaded main window the module's last colour is kept. A failed write is
// reported, and the module still holds the new values.
void Form2::SaveAppearance() {
    Module1& m = program_.module();
    // At the exit the main window is still loaded: it closes last.
    if (const Form5* main = program_.loaded<Form5>()) m.ThemeColour = std::int32_t(main->Shape3.BackColor());
    m.Opacity = std::int16_t(VScroll1.Value());
    const Appearance values{m.ThemeColour, m.Opacity, m.BackgroundHidden};
    if (WriteAppearance(program_.services().folders.ProgramFile("cl.bzd"), values) != RecordStatus::Ok) {
        ReportSaveFailure(program_, "cl.bzd");
    }
}
