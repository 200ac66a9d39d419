#include <gtest/gtest.h>

#include <QComboBox>
#include <QListWidget>
#include <QTest>

#include "platform/controls.h"

using namespace platform;

// A list or combo box raises Click when the user chooses a line, once, whatever the pointer did to choose
// it; a press and release that choose nothing raise none.
namespace {

class UserChoice : public ::testing::Test {
protected:
    void SetUp() override {
        window.Resize(4000, 3000);
        list.Place(&window, 100, 100, 1500, 1200);
        combo.Place(&window, 2000, 100, 1500, 300);
        for (const char* line : {"first", "second", "third"}) {
            list.AddItem(line);
            combo.AddItem(line);
        }
        list.Click = [this] { ++listClicks; };
        combo.Click = [this] { ++comboClicks; };
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QListWidget& ListView() { return *list.findChild<QListWidget*>(); }
    QComboBox& ComboView() { return *combo.findChild<QComboBox*>(); }

    Form window{"Form1"};
    ListBox list{"List1"};
    ComboBox combo{"Combo1"};
    int listClicks = 0;
    int comboClicks = 0;
};

TEST_F(UserChoice, AClickOnALineRaisesClickOnce) {
    QListWidget& view = ListView();
    const QPoint second = view.visualItemRect(view.item(1)).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(listClicks, 1);
    // The line already chosen, clicked again, is no new choice.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(listClicks, 1);
}

TEST_F(UserChoice, AnArrowKeyThatChoosesALineRaisesClickOnce) {
    list.SetListIndex(0);
    ListView().setFocus();
    QTest::keyClick(&ListView(), Qt::Key_Down);
    EXPECT_EQ(list.ListIndex(), 1);
    EXPECT_EQ(listClicks, 1);
}

TEST_F(UserChoice, AClickOnAComboBoxThatChoosesNothingRaisesNoClick) {
    QComboBox& view = ComboView();
    QTest::mouseClick(&view, Qt::LeftButton, {}, view.rect().center());
    view.hidePopup();
    EXPECT_EQ(comboClicks, 0);
    // A line chosen from its list is a choice.
    view.showPopup();
    QTest::keyClick(view.view(), Qt::Key_Down);
    QTest::keyClick(view.view(), Qt::Key_Return);
    EXPECT_EQ(comboClicks, 1);
}

}  // namespace
