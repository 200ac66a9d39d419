/*
 * Renders the calendar window with a full set of holidays and saves a picture of it for each
 * language, with the menu closed and open. Clock, language and file are set before the window is
 * shown, since its load reads the stored settings and the file.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "calendar/form9.h"
#include "calendar_bytes.h"
#include "calendar_window.h"
#include "support/case_names.h"

using namespace calendar_bytes;

namespace {

using qm_cases::PrintTo;

struct SceneCase {
    const char* scene;
    int stored;  // the stored language: 1 Ukrainian, 0 Russian
    bool menuOpen;
};

class CalendarScene : public CalendarWindowTest, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(CalendarScene, RendersTheFilledCalendar) {
    // A fixed day and time keep the pictures from depending on when the tests run.
    fakes.clock.Set(QDate(2025, 10, 6), QTime(9, 0));
    StoreLanguage(GetParam().stored);
    WriteProgramFile(
        "param.txt",
        File(kYear2025,
             {"14.10.2025   " +
                  QByteArray("\xC4\xE5\xED\xFC \xE7\xE0\xF5\xE8\xF1\xED\xE8\xEA\xB3\xE2 "
                             "\xB3 \xE7\xE0\xF5\xE8\xF1\xED\xE8\xF6\xFC \xD3\xEA\xF0\xE0\xBF\xED\xE8"),
              "25.12.2025   " + kChristmas, "08.03.2026   8 " + QByteArray("\xE1\xE5\xF0\xE5\xE7\xED\xFF"),
              "24.08.2026   " + kIndependenceDay}));
    Form9& window = ShownCalendar();
    window.DTPicker3.SetValue(QDate(2025, 10, 14));
    if (GetParam().menuOpen) {
        window.ToggleCalendarMenu();
        // Highlighting item 1 puts both looks of a menu item into one picture.
        window.HighlightMenuItem(1);
    }
    const QString path = platform::testing::SaveSnapshot(window, GetParam().scene);
    // This proves that a picture was written; its pixels are not compared.
    EXPECT_GT(QFileInfo(path).size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, CalendarScene,
                         ::testing::Values(SceneCase{"form9_uk", 1, false}, SceneCase{"form9_ru", 0, false},
                                           SceneCase{"form9_menu_uk", 1, true},
                                           SceneCase{"form9_menu_ru", 0, true}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
