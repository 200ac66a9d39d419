/*
 * Saves pictures of the appearance, help and main windows in two languages and loads them back to
 * check their size or that they can be read. Each test sets up its files and language before it
 * starts the program, then opens windows through the main window's buttons. The last test also
 * paints three windows into one scene at their real positions.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>

#include "appearance_fixture.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

using daily_tools_testing::AppearanceTest;
namespace points = main_window_points;

// The help files that the build puts into the program folder.
class DailyToolsScenes : public AppearanceTest {
protected:
    // Must run before the help window is opened. A failed ASSERT_TRUE leaves only this helper, not
    // the test that called it.
    void CopyHelpFiles() {
        for (const char* name : {"help_r.txt", "help_u.txt"}) {
            QFile file(QStringLiteral(QM_SOURCE_DIR "/resources/programfolder/") + name);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            WriteProgramFile(name, file.readAll());
        }
    }
    // False changes nothing: the fixture's starting language then applies, which Suffix names
    // "_ru".
    void Language(bool ukrainian) {
        if (ukrainian) UseUkrainian();
    }
    // Keeps the runs for the two languages from overwriting each other's pictures.
    static QString Suffix(bool ukrainian) { return ukrainian ? "_uk" : "_ru"; }
};

// The parameter is true for Ukrainian, as in the other scene suites here.
class Form2Scenes : public DailyToolsScenes, public ::testing::WithParamInterface<bool> {};

TEST_P(Form2Scenes, EachPalette) {
    Language(GetParam());
    Form2& form = StartWithAppearance();
    platform::testing::PressAt(form, PaletteX(30), PaletteY(25));
    platform::testing::ReleaseAt(form, PaletteX(30), PaletteY(25));
    // SaveSnapshot gives the path of the saved picture, so QImage reads it back from disk.
    const QImage spectrum(platform::testing::SaveSnapshot(form, "form2_spectrum" + Suffix(GetParam())));
    EXPECT_EQ(spectrum.size(), QSize(211, 157));
    platform::testing::ClickAt(form, 1200, 120);  // the ordinary colours
    const QImage ordinary(platform::testing::SaveSnapshot(form, "form2_ordinary" + Suffix(GetParam())));
    // The window's size was already checked on the first picture; here it is enough that the file
    // loads.
    EXPECT_FALSE(ordinary.isNull());
}

INSTANTIATE_TEST_SUITE_P(Languages, Form2Scenes, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "ukrainian" : "russian"); });

class Form8Scenes : public DailyToolsScenes, public ::testing::WithParamInterface<bool> {};

TEST_P(Form8Scenes, HelpTextAndNotice) {
    CopyHelpFiles();
    Language(GetParam());
    Form5& main = StartSchoolDay();
    Click(main, points::HelpButton);
    Form8& help = program().form<Form8>();
    platform::testing::ShowForTest(help);
    const QImage text(platform::testing::SaveSnapshot(help, "form8_help" + Suffix(GetParam())));
    EXPECT_EQ(text.size(), QSize(346, 239));
    // The help window stays open and is reused, so the second picture shows the same form with
    // other content.
    Click(main, points::NoticeButton);
    EXPECT_FALSE(QImage(platform::testing::SaveSnapshot(help, "form8_notice" + Suffix(GetParam()))).isNull());
}

INSTANTIATE_TEST_SUITE_P(Languages, Form8Scenes, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "ukrainian" : "russian"); });

class CompanionScenes : public DailyToolsScenes, public ::testing::WithParamInterface<bool> {};

TEST_P(CompanionScenes, MainWindowWithItsCompanionsBesideIt) {
    CopyHelpFiles();
    Language(GetParam());
    Form5& main = StartSchoolDay();
    Click(main, points::HelpButton);
    OpenAppearance(main);
    // The appearance button opened the main window at its open place: a right press re-places the others.
    Press(main, points::MiddleArea, Qt::RightButton);
    Form8& help = program().form<Form8>();
    Form2& appearance = program().form<Form2>();
    platform::testing::ShowForTest(help);
    // The three windows drawn where they stand, on a desktop grey.
    const QString suffix = Suffix(GetParam());
    // Also the drawing order: where windows overlap, a later one covers an earlier one.
    const std::vector<std::pair<platform::Form*, QString>> windows{
        {&help, "companions_help" + suffix},
        {&main, "companions_main" + suffix},
        {&appearance, "companions_appearance" + suffix}};
    // The scene's bounds rest on the known layout: help is leftmost and highest, appearance
    // reaches furthest right, and the main window gives the bottom edge.
    const int left = platform::TwipsToPixels(help.Left());
    const int top = platform::TwipsToPixels(help.Top());
    const int right = platform::TwipsToPixels(appearance.Left() + appearance.Width());
    const int bottom = platform::TwipsToPixels(main.Top() + main.Height());
    // The extra 20 pixels are a margin of 10 on each side: edges at 100 and 700 give a width of
    // 620.
    QImage scene(right - left + 20, bottom - top + 20, QImage::Format_RGB32);
    scene.fill(QColor(58, 110, 165));
    QPainter p(&scene);
    for (const auto& [window, name] : windows) {
        const QImage shot(platform::testing::SaveSnapshot(*window, name));
        // Taking off the scene's corner puts the help window at (10, 10) and the others at their
        // true distance from it.
        p.drawImage(QPoint(platform::TwipsToPixels(window->Left()) - left + 10,
                           platform::TwipsToPixels(window->Top()) - top + 10),
                    shot);
    }
    p.end();
    // Called for the path: the picture of the main window alone is then overwritten by the scene.
    const QString path = platform::testing::SaveSnapshot(main, "form5_with_companions" + suffix);
    ASSERT_TRUE(scene.save(path));
    // The gap of 70 twips is about 4.67 pixels at 15 twips to the pixel. Each edge is converted by
    // itself before the subtraction, and the result must be 5.
    EXPECT_EQ(platform::TwipsToPixels(main.Left()) - platform::TwipsToPixels(help.Left() + help.Width()), 5);
}

INSTANTIATE_TEST_SUITE_P(Languages, CompanionScenes, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "ukrainian" : "russian"); });

}  // namespace
