/*
 * Renders the whole main window in a lesson, in a break and on a holiday, docked or open, in both
 * languages, and saves each picture under the scene's name. The day is loaded first, the timers
 * are fired by hand, and only then is the window moved and captured. The checks cover position and
 * picture size; the drawn content is not compared.
 */
#include <gtest/gtest.h>

#include <QImage>

#include "main_window_fixture.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

using main_window_testing::MainWindowTest;

struct SceneCase {
    const char* name;  // the scene, and the snapshot's file name
    QDate date;
    QTime time;
    bool ukrainian;
    bool open;
};

class MainWindowScenes : public MainWindowTest, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(MainWindowScenes, RendersTheWholeWindow) {
    const SceneCase& scene = GetParam();
    if (scene.ukrainian) UseUkrainian();
    Form5& main = LoadDay(scene.date, scene.time);
    platform::testing::ShowForTest(main);
    // The timers' ticks as the event loop would run them.
    if (main.Timer2.Enabled()) main.Timer2.Fire();
    main.Timer3.Fire();
    if (scene.open) main.SetLeft(module().OpenLeft);
    EXPECT_EQ(main.Left(), scene.open ? module().OpenLeft : module().DockedLeft);
    const QString path = platform::testing::SaveSnapshot(main, scene.name);
    const QImage image(path);
    ASSERT_FALSE(image.isNull());
    // The size is the same docked or open: the capture holds the full window, even the part beyond
    // the screen's edge.
    EXPECT_EQ(image.size(), QSize(249, 400));
}

// With lessons of 45 minutes from 9:00 and breaks of 5, 10:00:30 falls in lesson 2 (9:50 to 10:35)
// and 9:47:10 in the break before it. 29 December lies in the winter holidays.
INSTANTIATE_TEST_SUITE_P(
    Scenes, MainWindowScenes,
    ::testing::Values(
        SceneCase{"form5_lesson_docked_uk", QDate(2026, 12, 21), QTime(10, 0, 30), true, false},
        SceneCase{"form5_lesson_docked_ru", QDate(2026, 12, 21), QTime(10, 0, 30), false, false},
        SceneCase{"form5_lesson_open_uk", QDate(2026, 12, 21), QTime(10, 0, 30), true, true},
        SceneCase{"form5_lesson_open_ru", QDate(2026, 12, 21), QTime(10, 0, 30), false, true},
        SceneCase{"form5_break_docked_ru", QDate(2026, 12, 21), QTime(9, 47, 10), false, false},
        SceneCase{"form5_break_open_uk", QDate(2026, 12, 21), QTime(9, 47, 10), true, true},
        SceneCase{"form5_break_open_ru", QDate(2026, 12, 21), QTime(9, 47, 10), false, true},
        SceneCase{"form5_holiday_docked_uk", QDate(2026, 12, 29), QTime(11, 15, 0), true, false},
        SceneCase{"form5_holiday_open_uk", QDate(2026, 12, 29), QTime(11, 15, 0), true, true},
        SceneCase{"form5_holiday_open_ru", QDate(2026, 12, 29), QTime(11, 15, 0), false, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
