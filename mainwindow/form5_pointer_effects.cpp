// The pointer-over effects of the main window's buttons and menu. An effect stays until the pointer
// reaches the area around it that clears it: the top band for the top row, the bottom band for the
// menu, the middle area or the bottom band for the about button. Leaving restores white, not the
// design's pale grey.
#include "mainwindow/form5.h"

namespace {
constexpr platform::Colour Green = 0x0000FF00;
constexpr platform::Colour White = 0x00FFFFFF;
}  // namespace

void Form5::TopRowButton_MouseMove(platform::Image& button) {
    button.SetBorderStyle(0);
}

void Form5::Label13_MouseMove() {
    Label13.SetBorderStyle(1);
    Label13.SetForeColor(Green);
}

void Form5::Label14_MouseMove() {
    Label13.SetBorderStyle(0);
    Label13.SetForeColor(White);
    for (platform::Image* button : {&Image5, &Image3, &Image1, &Image6, &Image20, &Image12}) {
        button->SetBorderStyle(1);
    }
}

void Form5::Label15_MouseMove(int index) {
    Shape5[index].SetBackStyle(1);
    Label15[index].SetForeColor(Green);
}

void Form5::Label16_MouseMove() {
    for (int i = 0; i <= 2; ++i) {
        Shape5[i].SetBackStyle(0);
        Label15[i].SetForeColor(White);
    }
    Shape7.SetBackStyle(0);
}

void Form5::Image4_MouseMove() {
    Shape7.SetBackStyle(1);
}

void Form5::Label2_MouseMove() {
    Shape7.SetBackStyle(0);
}
