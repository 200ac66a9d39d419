/*
 * Drives windows built from the platform's controls with simulated pointer input and checks which
 * control answers. The handlers in Stack write their names into one list, so the pointer tests can
 * see who was clicked, in what order and how often. The remaining tests cover the names and shared
 * handler of control arrays, the names given to screen readers, and the colours that raster draw
 * modes produce when a window is rendered to an image.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>

#include "platform/controls.h"
#include "platform/testing/drive.h"
#include "support/case_names.h"

using namespace platform;
using platform::testing::ClickAt;
using platform::testing::ControlAt;

namespace {

using qm_cases::PrintTo;

// A stack of controls over one spot: from the bottom, an image, a label beneath the others, a
// transparent label, and a shape and a line that take no pointer events.
class Stack : public Form {
public:
    // The Place calls run from the bottom of the stack to the top. Both labels cover 300 to 1800
    // in each direction, so a click at (600, 600) falls on all the layers, while one at (2500,
    // 2500) misses the labels.
    Stack() : Form("Stack") {
        SetWindowStyle(FormBorder::None, false);
        Resize(3000, 3000);
        Picture.Place(this, 0, 0, 3000, 3000);
        Beneath.Place(this, 300, 300, 1500, 1500);
        Above.SetBackStyle(0);
        Above.Place(this, 300, 300, 1500, 1500);
        Cover.SetBackStyle(1);
        Cover.SetFillStyle(0);
        Cover.Place(this, 0, 0, 3000, 3000);
        Rule.Place(this, 0, 600, 3000, 600);
        Picture.Click = [this] { clicks.push_back("Picture"); };
        Beneath.Click = [this] { clicks.push_back("Beneath"); };
        Above.Click = [this] { clicks.push_back("Above"); };
        // Records clicks that reach the window itself. Without it, an empty list could not tell a
        // click taken by a control without a handler from one that fell through to the window.
        Form::Click = [this] { clicks.push_back("Stack"); };
    }
    Image Picture{"Picture"};
    Label Beneath{"Beneath"};
    Label Above{"Above"};
    Shape Cover{"Cover"};
    Line Rule{"Rule"};
    std::vector<std::string> clicks;
};

// Google Test makes a new fixture for each test, so controls hidden or disabled in one test and
// the recorded clicks do not reach the next.
class PointerRules : public ::testing::Test {
protected:
    void SetUp() override { platform::testing::ShowForTest(stack); }
    Stack stack;
};

TEST_F(PointerRules, TransparentLabelCatchesThroughShapesAndLines) {
    EXPECT_EQ(ControlAt(stack, 600, 600), "Above");
    ClickAt(stack, 600, 600);
    EXPECT_EQ(stack.clicks, std::vector<std::string>{"Above"});
}

TEST_F(PointerRules, HiddenControlLetsThePointerThroughToTheSiblingBeneath) {
    stack.Above.SetVisible(false);
    ClickAt(stack, 600, 600);
    EXPECT_EQ(stack.clicks, std::vector<std::string>{"Beneath"});
}

TEST_F(PointerRules, DisabledControlLetsThePointerThroughToTheSiblingBeneath) {
    stack.Above.SetEnabled(false);
    // With both labels disabled the pointer has to pass two layers to reach Picture. Enabling
    // Beneath again while Above stays disabled then shows that the search stops at the first
    // enabled control.
    stack.Beneath.SetEnabled(false);
    ClickAt(stack, 600, 600);
    EXPECT_EQ(stack.clicks, std::vector<std::string>{"Picture"});
    stack.Beneath.SetEnabled(true);
    ClickAt(stack, 600, 600);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(stack.clicks, (std::vector<std::string>{"Picture", "Beneath"}));
}

TEST_F(PointerRules, PictureWithoutHandlersStillTakesThePointer) {
    // Only the handler is removed; the picture itself stays visible and enabled.
    stack.Picture.Click = nullptr;
    ClickAt(stack, 2500, 2500);
    EXPECT_TRUE(stack.clicks.empty());
}

TEST_F(PointerRules, MouseCoordinatesAreTwipsFromTheControlsCorner) {
    MouseEvent seen;
    stack.Above.MouseDown = [&](const MouseEvent& e) { seen = e; };
    // Above has its corner at (300, 300), so a press at (900, 450) in the window is (600, 150) in
    // the label.
    platform::testing::PressAt(stack, 900, 450, Qt::RightButton);
    EXPECT_EQ(seen.button, RightButton);
    EXPECT_DOUBLE_EQ(seen.x, 600);
    EXPECT_DOUBLE_EQ(seen.y, 150);
}

TEST_F(PointerRules, DoubleClickGivesOneClickThenDblClick) {
    stack.Above.DblClick = [&] { stack.clicks.push_back("double"); };
    platform::testing::DoubleClickAt(stack, 600, 600);
    // The second press must not add another "Above" to the list.
    EXPECT_EQ(stack.clicks, (std::vector<std::string>{"Above", "double"}));
}

TEST(ControlNames, ArraysNameTheirMembersWithTheIndex) {
    ControlArray<Label> cells("Label3", 0, 39);
    EXPECT_EQ(cells[12].objectName(), "Label3(12)");
    ControlArray<Image> tabs("Image3", {3, 4, 5});
    EXPECT_EQ(tabs.LBound(), 3);
    EXPECT_EQ(tabs.UBound(), 5);
    int clicked = -1;
    tabs.Click = [&](int i) { clicked = i; };
    // The brackets take a member's own index and not its position: tabs[4] is the second of 3, 4
    // and 5. Calling that member's Click must reach the array's handler with 4.
    tabs[4].Click();
    EXPECT_EQ(clicked, 4);
}

TEST(Accessibility, CaptionsAndTitlesAreWhatAScreenReaderReads) {
    Form window("Window");
    window.SetCaption("Qm");
    Label label("Label8");
    label.SetCaption(QString::fromUtf8("розклад"));
    // Asks through Qt's accessibility interface, as a screen reader would, and not through the
    // widget's accessibleName property.
    const auto read = [](QWidget& widget) {
        return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name);
    };
    EXPECT_EQ(window.accessibleName(), "Qm");
    EXPECT_EQ(window.windowTitle(), "Qm");
    EXPECT_EQ(read(window), "Qm");
    EXPECT_EQ(read(label), QString::fromUtf8("розклад"));
    label.SetCaption("9:10:01");
    EXPECT_EQ(read(label), "9:10:01") << "a changed caption is read as it stands";
}

// A white window with a red strip; a cyan square drawn over both with a raster operation.
class RasterScene : public Form {
public:
    // Strip covers the left half and Square, placed after it, covers everything, so one image
    // shows the draw mode over red and over white.
    explicit RasterScene(int drawMode) : Form("Raster") {
        SetWindowStyle(FormBorder::None, false);
        Resize(1500, 1500);
        SetBackColor(RGB(255, 255, 255));
        Strip.SetBackColor(RGB(255, 0, 0));
        Strip.Place(this, 0, 0, 750, 1500);
        Square.SetFillStyle(0);
        Square.SetFillColor(RGB(0, 255, 255));
        Square.SetBorderStyle(0);
        Square.SetDrawMode(drawMode);
        Square.Place(this, 0, 0, 1500, 1500);
    }
    Label Strip{"Strip"};
    Shape Square{"Square"};
};

struct RasterCase {
    const char* name;
    int drawMode;
    QRgb overRed;
    QRgb overWhite;
};

class RasterOperations : public ::testing::TestWithParam<RasterCase> {};

TEST_P(RasterOperations, CombineWithWhatLiesBeneath) {
    RasterScene scene(GetParam().drawMode);
    // grab renders the widget without the window being shown. At 15 twips to a pixel the window is
    // 100 pixels wide and the strip 50, so x 20 lies over red and x 80 over white. The mask in the
    // checks leaves alpha out of the comparison.
    const QImage image = scene.grab().toImage();
    EXPECT_EQ(image.pixel(20, 50) & 0xFFFFFF, GetParam().overRed & 0xFFFFFF);
    EXPECT_EQ(image.pixel(80, 50) & 0xFFFFFF, GetParam().overWhite & 0xFFFFFF);
}

// The pen is cyan, 00FFFF. MaskPen ANDs it with what lies beneath: with red, FF0000, that gives
// black, and with white it gives cyan. NotMaskPen inverts those results to white and red.
// MaskPenNot ANDs cyan with the inverse of what lies beneath, giving cyan over red and black over
// white. CopyPen ignores what lies beneath.
INSTANTIATE_TEST_SUITE_P(
    DrawModes, RasterOperations,
    ::testing::Values(RasterCase{"MaskPen", DrawMode::MaskPen, qRgb(0, 0, 0), qRgb(0, 255, 255)},
                      RasterCase{"NotMaskPen", DrawMode::NotMaskPen, qRgb(255, 255, 255), qRgb(255, 0, 0)},
                      RasterCase{"MaskPenNot", DrawMode::MaskPenNot, qRgb(0, 255, 255), qRgb(0, 0, 0)},
                      RasterCase{"CopyPen", DrawMode::CopyPen, qRgb(0, 255, 255), qRgb(0, 255, 255)}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
