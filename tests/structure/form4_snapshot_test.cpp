/*
 * Saves a picture of the structure window in two languages and checks that the picture's file
 * exists. It compares no pixels, so a changed look does not fail the test; the pictures are there
 * to be looked at.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "structure/form4.h"
#include "support/case_names.h"
#include "support/qm_test.h"

namespace {

using qm_cases::PrintTo;

struct SceneCase {
    const char* name;
    std::int16_t languageFlag;
};

class Form4Snapshot : public QmTest, public ::testing::WithParamInterface<SceneCase> {};

// The window after a first run, shown and activated in each language, on a Monday morning.
TEST_P(Form4Snapshot, FirstRun) {
    // Clock and language are set before the window is shown, because activation applies the
    // captions.
    fakes.clock.Set(QDate(2026, 12, 21), QTime(8, 30));
    UseLanguage(GetParam().languageFlag);
    Form4& form = program().show<Form4>();
    platform::testing::ShowForTest(form);
    const QString path = platform::testing::SaveSnapshot(form, QString("form4_first_run_") + GetParam().name);
    EXPECT_TRUE(QFile::exists(path));
}

INSTANTIATE_TEST_SUITE_P(Languages, Form4Snapshot, ::testing::Values(SceneCase{"uk", 0}, SceneCase{"ru", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
