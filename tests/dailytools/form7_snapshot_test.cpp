/*
 * Saves pictures of the notes window beside the main window and of the main window with today's
 * note open, each in Ukrainian and Russian. The scenes are built by the same steps a user and the
 * timers would take, with a fixed school day and time so that the pictures come out alike. The
 * tests check the state just before the picture and then its size in pixels, which catches a
 * window that is missing or misplaced. How the picture looks is left to the eye.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include "model/text_pair.h"
#include "notes_fixture.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

using notes_testing::NotesTest;

struct SceneCase {
    const char* name;  // the scene, and the snapshot's file name
    std::int16_t languageFlag;
    const char* note;
};

void PrintTo(const SceneCase& c, std::ostream* os) {
    *os << c.name;
}

// The windows as they stand on the screen, cut to the area they cover together.
QString SaveScreenSnapshot(const QString& scene, std::initializer_list<QWidget*> windows) {
    // Starts empty and grows to the smallest rectangle around all the windows, in screen
    // coordinates.
    QRect area;
    for (QWidget* window : windows) area |= window->frameGeometry();
    QImage screen(area.size(), QImage::Format_RGB32);
    screen.fill(QColor(58, 110, 165));
    QPainter p(&screen);
    // Subtracting the corner of the area turns a screen position into one within the picture.
    // Windows later in the list are painted over earlier ones.
    for (QWidget* window : windows) p.drawPixmap(window->pos() - area.topLeft(), window->grab());
    p.end();
    // The first window is also saved alone, and the path of that file tells in which folder the
    // joint picture belongs. The list must not be empty.
    const QString single = platform::testing::SaveSnapshot(**windows.begin(), scene + "_window");
    const QString path = QFileInfo(single).dir().filePath(scene + ".png");
    screen.save(path);
    return path;
}

class NotesBesideMainWindow : public NotesTest, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(NotesBesideMainWindow, RendersBothWindows) {
    if (GetParam().languageFlag == 0) UseUkrainian();
    Form5& main = LoadSchoolDay(QTime(10, 0, 30));
    platform::testing::ShowForTest(main);
    // The timers are fired by hand, so the scene does not depend on real time passing.
    main.Timer2.Fire();
    main.Timer3.Fire();
    main.Image6.Click();
    Form7& notes = *program().loaded<Form7>();
    platform::testing::ShowForTest(notes);
    // Last Friday refused: the picker on today, the message line telling why; then a note typed.
    Pick(notes, SchoolMonday().addDays(-3));
    // The refusal has to be in place before the picture is taken, or the scene would show an empty
    // message line.
    ASSERT_EQ(notes.Label1.Caption(),
              GetParam().languageFlag == 1 ? InvalidDateMessage.russian : InvalidDateMessage.ukrainian);
    notes.Text1.SetText(QString::fromUtf8(GetParam().note));
    const QImage image(SaveScreenSnapshot(GetParam().name, {&notes, &main}));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.height(), 400);
    // The main window is 249 pixels wide and the notes window 215, which is 3225 twips at 15 per
    // pixel. The gap of 70 twips comes to 4.67 and is rounded to 5.
    EXPECT_EQ(image.width(), 249 + 215 + 5);
}

INSTANTIATE_TEST_SUITE_P(Scenes, NotesBesideMainWindow,
                         ::testing::Values(SceneCase{"form7_beside_form5_uk", 0,
                                                     "Принести карти на урок історії\r\n7-Б: контрольна"},
                                           SceneCase{"form7_beside_form5_ru", 1,
                                                     "Принести карты на урок истории\r\n7-Б: контрольная"}),
                         [](const auto& info) { return std::string(info.param.name); });

class TodaysNoteScene : public NotesTest, public ::testing::WithParamInterface<SceneCase> {};

// A note for the current day makes the main window open by itself and show the note, with no click
// needed.
TEST_P(TodaysNoteScene, RendersTheOpenMainWindowWithItsNote) {
    if (GetParam().languageFlag == 0) UseUkrainian();
    // Written before the main window loads, because the load looks for the note. The file is named
    // by the number made from the date.
    WriteNote(NoteNumber(SchoolMonday()) + ".txt", NoteFileBytes(QString::fromUtf8(GetParam().note)));
    Form5& main = LoadSchoolDay(QTime(10, 0, 30));
    platform::testing::ShowForTest(main);
    main.Timer2.Fire();
    main.Timer3.Fire();
    // Without these two conditions the picture would show the docked window and still have the
    // right size.
    ASSERT_TRUE(main.Text1.Visible());
    ASSERT_EQ(main.Left(), module().OpenLeft);
    const QImage image(platform::testing::SaveSnapshot(main, GetParam().name));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(249, 400));
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, TodaysNoteScene,
    ::testing::Values(SceneCase{"form5_todays_note_uk", 0,
                                "Батьківські збори о 18:00, кабінет 12.\r\nЗібрати щоденники 5-А класу."},
                      SceneCase{
                          "form5_todays_note_ru", 1,
                          "Родительское собрание в 18:00, кабинет 12.\r\nСобрать дневники 5-А класса."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
