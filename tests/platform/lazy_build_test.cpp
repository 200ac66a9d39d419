/*
 * Sets values on the controls of a hidden window, then checks that the Qt widgets inside them
 * appear when first needed and carry those values. The fixture fills the controls, and the tests
 * look for the inner widgets with findChild, where a null result means that none has been made.
 * Showing the window, making a hidden control visible and dropping a control down are the three
 * ways by which the tests bring a widget into being. The last two tests check the tab order of the
 * widgets made and that user input in them reaches the control's handlers.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "platform/controls.h"
#include "platform/testing/drive.h"

using namespace platform;

// The inner Qt widgets of pickers, lists and combos are made when the control is first shown: a window
// that is never shown makes none, and one shown later gets them with every value set before.
namespace {

// A window as the windows build theirs: controls placed in its constructor, filled while it is hidden.
struct Window : Form {
    Window() : Form("Window") {
        Resize(6000, 4000);
        Picker.Place(this, 120, 120, 1215, 255);
        List.Place(this, 120, 600, 1800, 1200);
        Combo.Place(this, 2400, 600, 1800, 315);
        Choice.Place(this, 2400, 1200, 1800, 315);
    }
    // Each call searches again, so the same helper gives null before the widget is made and the
    // widget after; a pointer taken earlier would not follow the change.
    QDateEdit* Edit() const { return Picker.findChild<QDateEdit*>(); }
    QListWidget* ListView() const { return List.findChild<QListWidget*>(); }
    QComboBox* ComboInside() const { return Combo.findChild<QComboBox*>(); }
    QComboBox* ChoiceInside() const { return Choice.findChild<QComboBox*>(); }

    // The controls are members, so they are destroyed before the Form base. A Qt child takes
    // itself off its parent when it is destroyed, so the base does not delete them a second time.
    DatePicker Picker{"DTPicker1"};
    ListBox List{"List1"};
    ComboBox Combo{"Combo1", ComboStyle::DropDownCombo};
    ComboBox Choice{"Combo2", ComboStyle::DropDownList};
};

class LazyBuild : public ::testing::Test {
protected:
    LazyBuild() {
        window.Picker.SetMinDate(QDate(2025, 9, 1));
        window.Picker.SetMaxDate(QDate(2026, 5, 31));
        // Set after both bounds, so a day that the bounds had moved is replaced by one inside
        // them.
        window.Picker.SetValue(QDate(2025, 10, 6));
        window.Picker.SetFontSize(9.75);
        window.List.SetBackColor(RGB(255, 255, 192));
        window.List.SetForeColor(RGB(255, 0, 0));
        window.List.AddItems({"01.10.2025", "07.01.2026", "08.03.2026"});
        window.List.SetListIndex(1);
        window.List.SetFontBold(true);
        window.Combo.AddItem("plan one");
        window.Combo.AddItem("plan two");
        // Matches neither item, so the text and the selected index have to be kept apart.
        window.Combo.SetText("===============");
        // The low byte is red, so this is (255, 255, 192), the same colour as the list's
        // background above.
        window.Combo.SetBackColor(0x00C0FFFF);
        window.Choice.AddItem("first");
        window.Choice.AddItem("second");
        window.Choice.SetListIndex(1);
        window.Choice.SetEnabled(false);
    }
    Window window;
};

TEST_F(LazyBuild, ANeverShownWindowMakesNoInnerWidgets) {
    EXPECT_EQ(window.Edit(), nullptr);
    EXPECT_EQ(window.ListView(), nullptr);
    EXPECT_EQ(window.ComboInside(), nullptr);
    EXPECT_EQ(window.ChoiceInside(), nullptr);
    EXPECT_EQ(window.Picker.Value(), QDate(2025, 10, 6));
    EXPECT_EQ(window.List.Text(), "07.01.2026");
    EXPECT_EQ(window.Combo.Text(), "===============");
    // The first item added became the selected one, and the free text set later did not clear that
    // index.
    EXPECT_EQ(window.Combo.ListIndex(), 0);
    EXPECT_EQ(window.Choice.Text(), "second");
}

TEST_F(LazyBuild, TheShownWindowsWidgetsTakeTheKeptValuesPlaceAndLook) {
    platform::testing::ShowForTest(window);

    QDateEdit* edit = window.Edit();
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->date(), QDate(2025, 10, 6));
    EXPECT_EQ(edit->minimumDate(), QDate(2025, 9, 1));
    EXPECT_EQ(edit->maximumDate(), QDate(2026, 5, 31));
    EXPECT_EQ(edit->displayFormat(), "dd.MM.yyyy");
    // The edit fills its control: rect() starts at 0, 0, as the edit's place is counted from the
    // picker's corner and not the window's.
    EXPECT_EQ(edit->geometry(), window.Picker.rect());
    // 9.75 points at 96 dots per inch is 9.75 * 96 / 72 = 13 pixels.
    EXPECT_EQ(edit->font().pixelSize(), 13);
    EXPECT_LT(edit->font().stretch(), 100) << "the face is fitted to the narrow field when shown";

    QListWidget* list = window.ListView();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(2)->text(), "08.03.2026");
    EXPECT_EQ(list->currentRow(), 1);
    EXPECT_EQ(list->geometry(), window.List.rect());
    EXPECT_EQ(list->palette().color(QPalette::Base), ToQColor(RGB(255, 255, 192)));
    EXPECT_EQ(list->palette().color(QPalette::Text), ToQColor(RGB(255, 0, 0)));
    EXPECT_TRUE(list->font().bold());

    QComboBox* combo = window.ComboInside();
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentIndex(), 0);
    // QComboBox writes the item's text into its edit field when the index changes, so the kept
    // text has to be put in last, or "plan one" would stand here.
    EXPECT_EQ(combo->currentText(), "===============");
    EXPECT_EQ(combo->palette().color(QPalette::Base), ToQColor(0x00C0FFFF));
    // The drop-down list is a view with a palette of its own, so the colour has to be handed to it
    // as well.
    EXPECT_EQ(combo->view()->palette().color(QPalette::Window), ToQColor(0x00C0FFFF));
    EXPECT_EQ(combo->geometry(), window.Combo.rect());

    QComboBox* choice = window.ChoiceInside();
    ASSERT_NE(choice, nullptr);
    EXPECT_FALSE(choice->isEditable());
    EXPECT_EQ(choice->currentText(), "second");
    EXPECT_FALSE(choice->isEnabled());
}

TEST_F(LazyBuild, AHiddenControlOfAShownWindowWaitsUntilItIsShown) {
    window.List.SetVisible(false);
    platform::testing::ShowForTest(window);
    EXPECT_EQ(window.ListView(), nullptr);
    // Added while the window is shown but the list has no widget: the item must join the three
    // kept ones, giving 4 rows, with row 1 still selected.
    window.List.AddItem("20.04.2026");
    window.List.SetVisible(true);
    ASSERT_NE(window.ListView(), nullptr);
    EXPECT_TRUE(window.ListView()->isVisible());
    EXPECT_EQ(window.ListView()->count(), 4);
    EXPECT_EQ(window.ListView()->currentRow(), 1);
}

TEST_F(LazyBuild, DroppingDownAControlOfAHiddenWindowMakesItsWidget) {
    int opened = 0;
    window.Picker.DropDownOpened = [&] { ++opened; };
    window.Picker.DropDown();
    ASSERT_NE(window.Edit(), nullptr);
    EXPECT_EQ(window.Edit()->date(), QDate(2025, 10, 6));
    // Accepts either outcome of opening a calendar in a hidden window, but the state and the event
    // must agree: open with one DropDownOpened, or closed with none.
    EXPECT_EQ(window.Picker.IsDroppedDown(), opened == 1);
    window.Picker.CloseDropDown();
    EXPECT_FALSE(window.Picker.IsDroppedDown());
    window.Combo.DropDown();
    ASSERT_NE(window.ComboInside(), nullptr);
    EXPECT_EQ(window.ComboInside()->currentText(), "===============");
    window.ComboInside()->hidePopup();
    // Dropping down the picker and the combo made their own widgets and left the list without one.
    EXPECT_EQ(window.ListView(), nullptr);
}

TEST(LazyTabOrder, WidgetsMadeOnShowTakeTheTabOrderOfTheirPlacedControls) {
    // A field made with the window comes first; the stacking order, in which the controls are shown, is
    // not the order they were placed in.
    Form window("Window");
    window.Resize(6000, 4000);
    QLineEdit first(&window);
    DatePicker picker("DTPicker1");
    ListBox list("List1");
    ComboBox combo("Combo1");
    ComboBox choice("Combo2", ComboStyle::DropDownList);
    picker.Place(&window, 120, 600, 1215, 255);
    list.Place(&window, 120, 1200, 1800, 1200);
    combo.Place(&window, 2400, 600, 1800, 315);
    choice.Place(&window, 2400, 1200, 1800, 315);
    combo.ZOrder(0);
    picker.ZOrder(0);
    platform::testing::ShowForTest(window);
    std::vector<QWidget*> order;
    // The focus chain is a ring, so the walk ends when it comes back to the window.
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain()) {
        // Leaves out widgets that take no focus and those that pass it on, such as the line edits
        // inside the combo and the date edit, so that one entry per field remains.
        if (w->focusPolicy() != Qt::NoFocus && !w->focusProxy()) order.push_back(w);
    }
    const std::vector<QWidget*> placed = {&first, picker.findChild<QDateEdit*>(),
                                          list.findChild<QListWidget*>(), combo.findChild<QComboBox*>(),
                                          choice.findChild<QComboBox*>()};
    EXPECT_EQ(order, placed);
    for (Control* control : std::initializer_list<Control*>{&picker, &list, &combo, &choice})
        control->setParent(nullptr);
}

// Once made, the widgets inside hear the user, and the control hears its pointer and keys through them.
TEST_F(LazyBuild, TheUserReachesTheWidgetsMadeOnShow) {
    std::vector<std::string> events;
    // The handlers are set while no inner widget exists, so the widgets made on show must be tied
    // to handlers that are already there.
    window.List.MouseDown = [&](const MouseEvent&) { events.push_back("list down"); };
    window.List.MouseUp = [&](const MouseEvent&) {
        // Reads the selection at release: the press has already moved it from the second row to
        // the third.
        events.push_back("list up " + window.List.Text().toStdString());
    };
    window.Combo.Change = [&] { events.push_back("combo change " + window.Combo.Text().toStdString()); };
    window.Combo.KeyUp = [&](int key, int) { events.push_back("combo key " + std::to_string(key)); };
    window.Picker.Change = [&] {
        events.push_back("picker change " + window.Picker.Value().toString("dd.MM.yyyy").toStdString());
    };
    platform::testing::ShowForTest(window);

    QListWidget* list = window.ListView();
    const QPoint third = list->visualItemRect(list->item(2)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, third);
    window.ComboInside()->setFocus();
    // The press inserts a small x after the kept text and raises Change; KeyUp follows on release
    // with the key's code, not the character.
    QTest::keyClick(window.ComboInside(), Qt::Key_X);
    // Steps the day section of the date edit up by one, from 06.10.2025 to 07.10.2025, which is
    // inside the range set by the fixture.
    QTest::keyClick(window.Edit(), Qt::Key_Up);
    EXPECT_EQ(events,
              (std::vector<std::string>{"list down", "list up 08.03.2026", "combo change ===============x",
                                        std::string("combo key ") + std::to_string(int(Qt::Key_X)),
                                        "picker change 07.10.2025"}));
}

}  // namespace
