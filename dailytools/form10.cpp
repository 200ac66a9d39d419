/*
 * Lays out the calendar-plan window and ties its controls to the methods that choose, show, expand
 * and delete plans. The constructor loads no plan: Form_Load lists the plan names, and
 * Form_Activate shows the current lesson's plan. The window starts collapsed, with the plan text
 * below its lower edge, and changes between two heights. Callers give and read heights with the
 * title bar and frame counted in, which WindowHeight and SetWindowHeight convert.
 */
#include "dailytools/form10.h"

#include "dailytools/plan_pictures.h"
#include "model/program.h"

using namespace platform;

namespace {

// The height that the title bar and the frame of a tool window take: the window heights count them,
// the window's own content does not.
constexpr double kToolWindowFrameHeight = 360;

const Colour kWindowColour = 0x00008080;
const Colour kFrameFill = 0x00800000;
const Colour kFrameBorder = 0x00FFFF00;
const Colour kBoxColour = 0x00E0E0E0;

void DesignFilled(Shape& shape, int kind, Colour fill) {
    shape.SetShape(kind);
    shape.SetFillStyle(0);
    shape.SetFillColor(fill);
}

}  // namespace

Form10::Form10(Program& program) : Form("Form10"), program_(program), state_(program.state<Form10State>()) {
    SetCaption("=");
    SetWindowStyle(FormBorder::FixedToolWindow, false);
    SetBackColor(kWindowColour);
    // The content height is 1020 - 360 = 660, so Text1, whose top is 740, lies below the edge;
    // expanded it is 3540, enough for the box's end at 3515.
    Resize(9915, kCollapsedHeight - kToolWindowFrameHeight);

    // The text box's zone and the whole plan in its frame.
    Label2.SetBackStyle(0);
    Label2.Place(this, 1920, 720, 3135, 2775);
    for (int i : {0, 1}) {
        DesignFilled(Shape3[i], ShapeKind::Rectangle, kFrameFill);
        Shape3[i].SetBorderColor(kFrameBorder);
    }
    Shape3[1].Place(this, 0, 675, 9465, 2745);
    Text1.SetScrollBars(3);
    Text1.SetBackColor(kBoxColour);
    Text1.Place(this, 70, 740, 9800, 2775);

    // The expand button: leaving zone, highlight, frame, picture.
    Label4.SetBackStyle(0);
    // Reaches beyond the highlight and the picture on every side, so a pointer leaving the picture
    // normally crosses this label and raises its MouseMove.
    Label4.Place(this, 9480, 120, 495, 615);
    DesignFilled(Shape2[2], ShapeKind::Rectangle, RGB(128, 128, 128));
    Shape2[2].SetVisible(false);
    Shape2[2].Place(this, 9600, 240, 315, 420);
    Shape1.SetShape(ShapeKind::RoundedRectangle);
    Shape1.Place(this, 9610, 360, 285, 270);
    Image1.SetPicture(ExpandPlanPicture());
    Image1.SetAccessibleText(QStringLiteral("+/-"));
    Image1.Place(this, 9670, 320, 180, 255);

    // Today's plan lines in their frame.
    Shape3[0].Place(this, 0, 345, 9470, 230);
    List1.SetBackColor(kBoxColour);
    List1.Place(this, 40, 400, 9495, 225);

    // The delete button and the plan names.
    DesignFilled(Shape4, ShapeKind::RoundedRectangle, 0x0000C0C0);
    Shape4.Place(this, 7320, 80, 2245, 255);
    Label3.SetBackStyle(0);
    Label3.Place(this, 7200, 0, 735, 375);
    DesignFilled(Shape2[0], ShapeKind::Rectangle, RGB(192, 192, 192));
    Shape2[0].SetVisible(false);
    Shape2[0].Place(this, 7400, 0, 310, 300);
    Image5.SetPicture(DeletePlanPicture());
    Image5.SetStretch(true);
    Image5.SetBorderStyle(1);
    Image5.SetAccessibleText(QStringLiteral("x"));
    Image5.Place(this, 7440, 45, 225, 225);
    Combo1.SetText(NoPlanChosen());
    Combo1.Place(this, 7800, -30, 1710, 315);

    // The status line.
    Label1.SetBackStyle(0);
    Label1.SetForeColor(RGB(255, 255, 255));
    Label1.Place(this, 120, 45, 6975, 255);

    Combo1.Click = [this] { Combo1_Click(); };
    // A released key puts the placeholder text back, so a typed name does not stay in the box.
    Combo1.KeyUp = [this](int, int) { Combo1_KeyUp(); };
    Image1.Click = [this] { Image1_Click(); };
    Image5.Click = [this] { Image5_Click(); };
    Image5.MouseMove = [this](const MouseEvent&) { Image5_MouseMove(); };
    Image1.MouseMove = [this](const MouseEvent&) { Image1_MouseMove(); };
    Label2.MouseMove = [this](const MouseEvent&) { Label2_MouseMove(); };
    Label3.MouseMove = [this](const MouseEvent&) { Label3_MouseMove(); };
    Label4.MouseMove = [this](const MouseEvent&) { Label4_MouseMove(); };
    Text1.MouseDown = [this](const MouseEvent&) { Text1_MouseDown(); };
    Text1.MouseMove = [this](const MouseEvent& e) { Text1_MouseMove(e); };
}

double Form10::WindowHeight() const {
    return Height() + kToolWindowFrameHeight;
}

// Image1_Click tests WindowHeight() for equality with kCollapsedHeight, so both conversions must
// use the same constant: 1020 is stored as 660 and read back as 1020.
void Form10::SetWindowHeight(double height) {
    SetHeight(height - kToolWindowFrameHeight);
}
