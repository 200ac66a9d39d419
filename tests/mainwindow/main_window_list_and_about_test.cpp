#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>

#include "main_window_fixture.h"
#include "mainwindow/main_window_pictures.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

using main_window_testing::MainWindowTest;

TEST_F(MainWindowTest, TodaysOpenedListIsLightYellowWithBlueUnderlinedText) {
    Form5& main = LoadSchoolDay(QTime(10, 0, 30));
    // The combo box inside is made when the list is first shown, as the main window is at start-up.
    platform::testing::ShowForTest(main);
    auto* combo = main.Combo1.findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    QAbstractItemView* list = combo->view();
    // The opened list is a window of its own: it must carry the box's colours and font itself.
    EXPECT_EQ(list->palette().color(QPalette::Base), platform::ToQColor(0x00C0FFFF));
    EXPECT_EQ(list->palette().color(QPalette::Text), platform::ToQColor(0x00FF0000));
    EXPECT_EQ(list->palette().color(QPalette::Window), platform::ToQColor(0x00C0FFFF));
    EXPECT_TRUE(list->font().underline());
    // Items drawn as list items from those colours, not as menu entries in the style's greys.
    EXPECT_EQ(combo->itemDelegate()->metaObject()->className(), std::string("QStyledItemDelegate"));
}

class AboutPanelScene : public MainWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AboutPanelScene, ShowsTheFeaturesOverTheOpenWindow) {
    if (!GetParam()) UseUkrainian();
    Form5& main = LoadSchoolDay(QTime(10, 0, 30));
    main.SetLeft(module().OpenLeft);
    main.ToggleAboutPanel();
    platform::testing::ShowForTest(main);
    const QImage shot(
        platform::testing::SaveSnapshot(main, GetParam() ? "form5_about_ru" : "form5_about_uk"));
    EXPECT_FALSE(shot.isNull());
}

INSTANTIATE_TEST_SUITE_P(Languages, AboutPanelScene, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "russian" : "ukrainian"); });

class AboutPanelLines : public ::testing::TestWithParam<bool> {};

TEST_P(AboutPanelLines, EveryFeatureLineReadsWholeWithinThePanel) {
    const int width = platform::TwipsToPixels(3085);
    const QFont font = main_window_pictures::AboutBodyFont(GetParam(), width);
    EXPECT_GE(font.pixelSize(), 8);
    const QFontMetrics metrics(font);
    for (const QString& line : main_window_pictures::AboutFeatures(GetParam())) {
        EXPECT_LE(metrics.horizontalAdvance(line), width - 2 * main_window_pictures::AboutTextMargin)
            << line.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, AboutPanelLines, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "russian" : "ukrainian"); });

}  // namespace
