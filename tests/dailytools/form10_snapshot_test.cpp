/*
 * Renders the calendar-plan window in four scenes, short and expanded in each of two languages,
 * and saves a picture of every scene. The plan text comes from a data file in the source tree and
 * is written as the plan of one lesson before the window opens on it. The test checks that the
 * picture file exists, not what it shows.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "dailytools/plan_window.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

struct SceneCase {
    const char* name;
    std::int16_t languageFlag;
    bool expanded;
};
// GoogleTest finds this overload by the argument's type, so a failure prints the scene name.
void PrintTo(const SceneCase& c, std::ostream* os) {
    *os << c.name;
}
class Form10Snapshot : public PlanWindowTest, public ::testing::WithParamInterface<SceneCase> {};

// The plan of the current lesson on 20 November with lessons 9 and 10 dated that day.
TEST_P(Form10Snapshot, CurrentLessonPlan) {
    UseLanguage(GetParam().languageFlag);
    QFile data(QStringLiteral(QM_SOURCE_DIR "/tests/data/plan_5a_history_tab_separated.txt"));
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    const QString name = QString::fromUtf8("5-А  істор");
    WritePlan(name, data.readAll());
    WritePlan(QString::fromUtf8("7-Б  алгеб"), "\"\"\r\n");
    Form10& plans = OpenPlans(name);
    // Calls the handler directly, so no pointer position matters here.
    if (GetParam().expanded) plans.Image1_Click();
    const QString path = platform::testing::SaveSnapshot(plans, QString("form10_") + GetParam().name);
    EXPECT_TRUE(QFile::exists(path));
}

INSTANTIATE_TEST_SUITE_P(Scenes, Form10Snapshot,
                         ::testing::Values(SceneCase{"short_uk", 0, false}, SceneCase{"short_ru", 1, false},
                                           SceneCase{"expanded_uk", 0, true},
                                           SceneCase{"expanded_ru", 1, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
