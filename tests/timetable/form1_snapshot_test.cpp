/*
 * Saves a picture of the timetable window in both languages, as it opens and after a click on a
 * tab. FilledWeek builds the bytes of r.bzd, which must be on disk together with cl.bzd before
 * Shown() opens the window. Nothing here compares the pictures: the test checks the window's
 * height and that the picture file exists.
 */
#include <QFile>

#include "model/ansi_text.h"
#include "support/case_names.h"
#include "timetable/form1.h"
#include "timetable_fixture.h"

namespace {

using qm_cases::PrintTo;

struct SnapshotCase {
    const char* scene;
    bool ukrainian;
    int tab;  // 0: view mode
};

class Form1Snapshot : public TimetableTest, public ::testing::WithParamInterface<SnapshotCase> {};

// A filled week: four lessons a day of three classes, the palettes holding their texts.
QByteArray FilledWeek() {
    const QByteArray classes[] = {"5-А", "7-Б", "10-В", "11"};
    const QByteArray subjects[] = {"мат", "алгеб", "геом", "інф"};
    std::map<int, QByteArray> texts;
    for (int d = 0; d < 5; ++d) {
        for (int lesson = 1; lesson <= 6; ++lesson) {
            // The gaps also keep index 0 of classes out of the grid, so 5-А appears only in the
            // palette. Day 1, lesson 2 gives cell 9: record 10 holds "11" and record 50 "мат".
            if ((d + lesson) % 4 == 0) continue;
            const int c = 8 * d + lesson - 1;
            texts[c + 1] = classes[(d + lesson) % 4];
            texts[c + 41] = subjects[(d * 2 + lesson) % 4];
        }
    }
    for (int k = 1; k <= 4; ++k) {
        texts[80 + k] = classes[k - 1];
        texts[90 + k] = subjects[k - 1];
    }
    // The literals are UTF-8 but a record stores and counts Windows-1251 bytes: "мат" goes from 6
    // bytes to 3.
    for (auto& [n, text] : texts) text = ToAnsi(QString::fromUtf8(text));
    return TimetableBytes(texts);
}

TEST_P(Form1Snapshot, RendersTheWholeWindow) {
    SetLanguage(GetParam().ukrainian);
    WriteProgramFile("r.bzd", FilledWeek());
    fakes.clock.Set(QDate(2026, 12, 22), QTime(10, 0));
    Form1& form = Shown();
    if (GetParam().tab != 0) platform::testing::ClickAt(form, 2900, 200);
    ASSERT_EQ(form.Height(), GetParam().tab == 0 ? GridOnlyHeight : GridAndPalettesHeight);
    const QString path = platform::testing::SaveSnapshot(form, GetParam().scene);
    EXPECT_TRUE(QFile::exists(path));
}

INSTANTIATE_TEST_SUITE_P(Scenes, Form1Snapshot,
                         ::testing::Values(SnapshotCase{"form1_view_uk", true, 0},
                                           SnapshotCase{"form1_view_ru", false, 0},
                                           SnapshotCase{"form1_entry_uk", true, 4},
                                           SnapshotCase{"form1_entry_ru", false, 4}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
