/*
 * Saves a picture of the report window for each scene, in both languages, as the general report, a
 * pair's journal or a refused date. A scene passes when its file has content; the picture itself
 * is not compared here.
 */
#include <QFileInfo>

#include "mainwindow/form5.h"
#include "report_fixture.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

struct SceneCase {
    const char* scene;
    std::int16_t languageFlag;
    bool pairJournal;
    bool refusedDate = false;
};
class ReportScene : public ReportTest, public ::testing::WithParamInterface<SceneCase> {};

// The general report of the sample timetable, or the journal of (5А, матем) chosen in the filter.
TEST_P(ReportScene, RendersTheReport) {
    UseLanguage(GetParam().languageFlag);
    // The window takes the main window's theme when it is activated.
    program().form<Form5>();
    module().DaySettings.LessonsPerDay = 5;
    SetSampleTimetable();
    Form3& window = program().show<Form3>();
    platform::testing::ShowForTest(window);
    window.Timer1.Fire();
    if (GetParam().pairJournal) {
        Choose(window.Combo2, ReportKind::FilterMode);
        // The class alone is enough, since its first subject, матем, is selected with it.
        Choose(window.Combo1, QString::fromUtf8("5А"));
    }
    // One day past the school year's end, so the warning icon is in the picture.
    if (GetParam().refusedDate) Pick(window.DTPicker2, QDate(2026, 6, 1));
    const QString path = platform::testing::SaveSnapshot(window, GetParam().scene);
    // QFileInfo gives size 0 for a missing file, so a snapshot that was not written fails as well.
    EXPECT_GT(QFileInfo(path).size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Scenes, ReportScene,
                         ::testing::Values(SceneCase{"form3_general_uk", 0, false},
                                           SceneCase{"form3_general_ru", 1, false},
                                           SceneCase{"form3_pair_journal_uk", 0, true},
                                           SceneCase{"form3_pair_journal_ru", 1, true},
                                           SceneCase{"form3_refused_date_uk", 0, false, true}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
