// The calendar-plan window's pointer rules: the highlights of its two buttons and when the text box
// takes the pointer and the keys.
#include "dailytools/form10.h"

namespace {
// Near its left edge the text box gives up the pointer, so that moves over it can reach the zone beneath.
constexpr double kTextBoxLeftZone = 1500;
}  // namespace

void Form10::Image5_MouseMove() {
    if (Shape2[0].Visible()) return;
    SavedPlanStatus = Label1.Caption();
    Shape2[0].SetVisible(true);
    Label1.SetCaption(PlanText(5));
}

void Form10::Label3_MouseMove() {
    if (!Shape2[0].Visible()) return;
    Shape2[0].SetVisible(false);
    Label1.SetCaption(SavedPlanStatus);
}

void Form10::Image1_MouseMove() {
    if (!Shape2[2].Visible()) Shape2[2].SetVisible(true);
}

void Form10::Label4_MouseMove() {
    if (Shape2[2].Visible()) Shape2[2].SetVisible(false);
}

void Form10::Label2_MouseMove() {
    Text1.SetEnabled(true);
}

void Form10::Text1_MouseDown() {
    if (Text1.Text().isEmpty()) Text1.SetEnabled(false);
}

void Form10::Text1_MouseMove(const platform::MouseEvent& e) {
    if (e.x < kTextBoxLeftZone) Text1.SetEnabled(false);
}
