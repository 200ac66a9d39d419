#pragma once

#include "platform/controls.h"

class Program;
class Form5;

// The appearance window: the main window's theme colour picked from a palette or reset, its opacity and
// its background picture, changed live and stored in cl.bzd when the window closes.
class Form2 : public platform::Form {
public:
    explicit Form2(Program& program);

    platform::Label Label2{"Label2"};  // the spectrum palette
    platform::Label Label3{"Label3"};  // the ordinary-colours palette
    platform::Label Label1{"Label1"};  // the reset area, marked by the green circle Shape1
    platform::Shape Shape1{"Shape1"};
    platform::Shape Shape2{"Shape2"};  // the colour preview
    platform::Image Image1{"Image1"};  // the background button, over the preview
    // The background button's pictures: (0) the background hidden, (1) shown.
    platform::ControlArray<platform::Image> Image2{"Image2", 0, 1};
    platform::PictureBox picPalette{"picPalette"};
    // The holders of the two palettes: the spectrum (1) and the ordinary colours (2).
    platform::PictureBox Picture1{"Picture1"};
    platform::PictureBox Picture2{"Picture2"};
    platform::VScrollBar VScroll1{"VScroll1"};  // opacity, 1 at the top to 255 at the bottom

    // The colour under (x, y), in pixels of the palette, becomes the theme colour when it lies strictly
    // inside the palette and can be read; the preview shows the theme colour in every case.
    void PickThemeColour(double x, double y);
    // Hides the main window's background picture when it shows, shows it otherwise.
    void ToggleBackgroundPicture();
    // Records 1, 2 and 4 of cl.bzd: the theme colour, the opacity and the background switch.
    void SaveAppearance();

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    void Form_Save() override;

private:
    void PlaceControls();
    void WireHandlers();
    void Palette_Mouse(const platform::MouseEvent& e);
    void ShowPalette(bool spectrum);
    void ShowBackgroundButton();
    void PlaceBesideMainWindow();
    Form5& MainWindow();

    Program& program_;
};
