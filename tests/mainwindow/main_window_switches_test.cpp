/*
 * Clicks the language, refresh, sound and about points of the main window and checks what they
 * leave in the settings file, the module's variables, the shown messages and the controls. The
 * tests put cl.bzd in place before the window starts, since the start already reads it, and
 * compare it afterwards byte for byte. TextsOf snapshots the texts so that two moments can be
 * compared as whole maps, and ExpectSoundOn is asked after a reload to see that muting did not
 * outlast it. Messages, opacity and played sounds are read from the fakes.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <map>

#include "main_window_shell_fixture.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

using main_window_testing::MainWindowShellTest;
namespace points = main_window_points;

// cl.bzd as the appearance window and a language switch leave it, built byte by byte: a colour, an
// opacity of 200, the background shown, and the stored language (0 Russian, 1 Ukrainian) in record 3.
QByteArray SettingsBytes(char storedLanguage) {
    // Four records of 40 bytes, record n starting at (n - 1) * 40: colour at 0, opacity at 40,
    // language at 80. Record 4, at 120, stays zero, which stands for a shown background.
    QByteArray bytes(160, '\0');
    bytes[0] = char(0xFF);
    bytes[1] = char(0xC0);
    bytes[2] = char(0x80);
    bytes[40] = char(200);
    bytes[80] = storedLanguage;
    return bytes;
}

// Every text of the main window: captions and tooltips of its controls, today's list and the about picture.
std::map<QString, QString> TextsOf(Form5& main) {
    // Two widgets answering with the same Name share an entry, and the later one wins.
    std::map<QString, QString> texts;
    // The controls carry no meta-object of their own: they are told apart by their C++ type.
    for (const QWidget* widget : main.findChildren<QWidget*>()) {
        // Both casts are tried on a widget, so a label that is also a Control gives a caption and
        // a tooltip entry.
        if (const auto* label = dynamic_cast<const platform::Label*>(widget)) {
            texts[label->Name() + ".Caption"] = label->Caption();
        }
        if (const auto* control = dynamic_cast<const platform::Control*>(widget)) {
            texts[control->Name() + ".ToolTipText"] = control->ToolTipText();
        }
    }
    for (int i = 0; i < main.Combo1.ListCount(); ++i)
        texts["Combo1.List" + QString::number(i)] = main.Combo1.List(i);
    // A picture has no text, so Qt's cache key stands for it: copies of one image share the key,
    // another image has another.
    texts["Picture1.Picture"] = QString::number(main.Picture1.Picture().cacheKey());
    return texts;
}

void ExpectSoundOn(Form5& main) {
    EXPECT_EQ(main.SoundMuted, 0);
    // Image11[0] is the picture for sound on and Image11[1] the one for muted; Image10 shows one
    // of them.
    EXPECT_EQ(main.Image10.Picture().cacheKey(), main.Image11[0].Picture().cacheKey());
}

// --- Language

TEST_F(MainWindowShellTest, SwitchingTheLanguageTwiceRestoresTheFileAndEveryText) {
    WriteProgramFile("cl.bzd", SettingsBytes(1));
    Form5& main = StartSchoolDay();
    const std::map<QString, QString> ukrainian = TextsOf(main);
    ASSERT_EQ(main.Label18.Caption(), "Uk");

    // Muted first on purpose: ExpectSoundOn below can then pass only if the language switch
    // brought the sound back.
    Click(main, points::SoundSwitch);
    Click(main, points::LanguageSwitch);
    // The whole file is compared, so byte 80 may go from 1 to 0 but the colour and the opacity
    // must stay.
    EXPECT_EQ(ReadProgramFile("cl.bzd"), SettingsBytes(0));
    // The flag runs opposite to the stored value: stored 0 gives flag 1 (Russian), stored 1 gives
    // flag 0 (Ukrainian).
    EXPECT_EQ(module().LanguageFlag, 1);
    EXPECT_EQ(main.Label18.Caption(), "Ru");
    EXPECT_EQ(main.Label13.Caption(), QString::fromUtf8("обновить"));
    EXPECT_EQ(main.Label1[2].Caption(), QString::fromUtf8("прошло  _ _ _ _  мин."));
    EXPECT_EQ(main.Image6.ToolTipText(), QString::fromUtf8("создать заметку"));
    EXPECT_NE(TextsOf(main), ukrainian);
    // A switch that succeeds leaves the window open; the refused one in the next test leaves it
    // docked.
    EXPECT_EQ(main.Left(), module().OpenLeft);
    ExpectSoundOn(main);

    Click(main, points::SoundSwitch);
    Click(main, points::LanguageSwitch);
    EXPECT_EQ(ReadProgramFile("cl.bzd"), SettingsBytes(1));
    EXPECT_EQ(module().LanguageFlag, 0);
    EXPECT_EQ(TextsOf(main), ukrainian);
    EXPECT_EQ(main.Left(), module().OpenLeft);
    ExpectSoundOn(main);
}

TEST_F(MainWindowShellTest, ASwitchThatCannotWriteTheSettingsSaysSoAndKeepsTheLanguage) {
    QDir().mkpath(ProgramFile("cl.bzd"));  // a folder where the file should be
    Form5& main = Start();
    // The settings cannot be read either, so the window has started in Russian and the message is
    // expected in Russian.
    Click(main, points::LanguageSwitch);
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    EXPECT_EQ(fakes.messages.shown[0].prompt,
              QString::fromUtf8("Не удалось сохранить файл cl.bzd. Изменения не записаны."));
    EXPECT_EQ(fakes.messages.shown[0].flags, platform::MsgBox::OkOnly | platform::MsgBox::Exclamation);
    EXPECT_EQ(fakes.messages.shown[0].title, "Qm");
    // Flag and caption must not run ahead of the file: with nothing saved, both stay Russian.
    EXPECT_EQ(module().LanguageFlag, 1);
    EXPECT_EQ(main.Label18.Caption(), "Ru");
    EXPECT_EQ(main.Left(), module().DockedLeft);
}

// --- Refresh

TEST_F(MainWindowShellTest, RefreshAppliesTheStoredAppearanceAgainAndOpensTheWindow) {
    Form5& main = Start();
    Click(main, points::SoundSwitch);
    // The file changes behind the running window, so the values checked below can come only from
    // the refresh reading it again. The 1 hides the background, hence Image2[3] is expected to be
    // invisible.
    WriteAppearance(ProgramFile("cl.bzd"), Appearance{0x00336699, 90, 1});
    Click(main, points::RefreshCommand);
    EXPECT_EQ(main.Shape3.BackColor(), 0x00336699u);
    // at() throws when no opacity was set for this window, which fails the test too.
    EXPECT_EQ(fakes.windows.alpha.at(&main), 90);
    EXPECT_FALSE(main.Image2[3].Visible());
    EXPECT_EQ(main.Left(), module().OpenLeft);
    ExpectSoundOn(main);
}

struct DayOffCase {
    const char* name;
    QDate date;
};

// GoogleTest finds this overload through the argument's namespace and prints the name in place of
// the raw bytes.
void PrintTo(const DayOffCase& c, std::ostream* os) {
    *os << c.name;
}

class DayOffReloads : public MainWindowShellTest, public ::testing::WithParamInterface<DayOffCase> {};

TEST_P(DayOffReloads, EachRefreshAndLanguageSwitchShowsTheDayOffMessageAgain) {
    const QString russian = QString::fromUtf8("Выходной. Программа не отслеживает расписание.");
    const QString ukrainian = QString::fromUtf8("Вихідний. Програма не відстежує розклад.");
    Form5& main = LoadDay(GetParam().date, QTime(10, 0, 0));
    platform::testing::ShowForTest(main);
    // The first message belongs to the start itself, so the counts go on from 1: refresh makes 2,
    // the two language switches 3 and 4.
    ASSERT_EQ(fakes.messages.shown.size(), 1u);
    Click(main, points::RefreshCommand);
    ASSERT_EQ(fakes.messages.shown.size(), 2u);
    EXPECT_EQ(fakes.messages.shown[1].prompt, russian);
    Click(main, points::LanguageSwitch);
    ASSERT_EQ(fakes.messages.shown.size(), 3u);
    // The new language must be in force before the day is examined again, or this message would
    // still be Russian.
    EXPECT_EQ(fakes.messages.shown[2].prompt, ukrainian);
    Click(main, points::LanguageSwitch);
    ASSERT_EQ(fakes.messages.shown.size(), 4u);
    EXPECT_EQ(fakes.messages.shown[3].prompt, russian);
    EXPECT_EQ(main.DayStatus(), QString::fromUtf8("Выходной."));
    EXPECT_EQ(module().NoLessonsToday, 1);
}

INSTANTIATE_TEST_SUITE_P(Days, DayOffReloads,
                         ::testing::Values(DayOffCase{"saturday", QDate(2026, 12, 19)},
                                           DayOffCase{"sunday", QDate(2026, 12, 20)}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Sound

TEST_F(MainWindowShellTest, TheSoundSwitchMutesTheSignalsAndShowsItsState) {
    Form5& main = Start();
    Click(main, points::SoundSwitch);
    EXPECT_EQ(main.SoundMuted, 1);
    EXPECT_EQ(main.Image10.Picture().cacheKey(), main.Image11[1].Picture().cacheKey());
    // Called directly, without waiting for a bell: the mute has to hold the sound back inside the
    // call.
    main.PlaySignal(main.BellSoundPath);
    EXPECT_TRUE(fakes.sound.played.empty());

    Click(main, points::SoundSwitch);
    ExpectSoundOn(main);
    main.PlaySignal(main.BellSoundPath);
    ASSERT_EQ(fakes.sound.played.size(), 1u);
    EXPECT_EQ(fakes.sound.played[0].path, main.BellSoundPath);
}

// --- About panel

TEST_F(MainWindowShellTest, TheAboutButtonTogglesThePanelAndAClickOnThePanelHidesIt) {
    Form5& main = Start();
    ASSERT_FALSE(main.Picture1.Visible());
    Click(main, points::AboutButton);
    EXPECT_TRUE(main.Picture1.Visible());
    Click(main, points::AboutButton);
    EXPECT_FALSE(main.Picture1.Visible());
    Click(main, points::AboutButton);
    // An assertion, because the click on the panel proves nothing unless the panel is visible at
    // that moment.
    ASSERT_TRUE(main.Picture1.Visible());
    Click(main, points::AboutPanel);
    EXPECT_FALSE(main.Picture1.Visible());
    // Hidden, the panel lets the pointer through to the middle area again.
    ExpectReaches(main, points::MiddleArea);
}

}  // namespace
