#include "mainwindow/form5.h"

#include "model/program.h"

Form5::Form5(Program& program) : Form("Form5"), program_(program) {
    SetCaption("Qm");
    SetWindowStyle(platform::FormBorder::None, false);
    Resize(3735, 6000);
    SetBackColor(platform::SystemColour::ButtonFace);

    Image2[3].SetStretch(true);
    Image2[3].Place(this, 0, 0, 3735, 6000);
    Shape3.SetBackStyle(1);
    Shape3.SetBackColor(platform::RGB(192, 192, 255));
    Shape3.SetBorderStyle(0);
    Shape3.SetDrawMode(platform::DrawMode::MaskPen);
    Shape3.Place(this, 0, 0, 3735, 6000);
    Label5.SetBackStyle(0);
    Label5.Place(this, 120, 120, 495, 255);
    Label6.SetBackStyle(0);
    Label6.Place(this, 720, 120, 2895, 255);
}

void Form5::RestartLessonTracking() {}

void Form5::ListTodaysLessons() {}

void Form5::Form_Load() {
    program_.services().windows.SetTopmost(*this);
}

void Form5::Form_Unload() {
    program_.Quit();
}
