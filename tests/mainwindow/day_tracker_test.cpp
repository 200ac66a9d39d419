/*
 * Runs the main window through a school day on a fake clock and checks how work passes between two
 * timers. Firing Timer2 looks up the current period and fills the panel; when a lesson or break is
 * found it switches itself off and Timer1 on. Counting then moves the minute captions, the cover
 * and the signals until the period ends and Timer2 takes over again. Most tests load the day, fire
 * Timer2 and then count, because the count works on the PeriodSeconds, CoverStep and
 * SecondOfMinute left by the find. The last tests call LessonDayStatus and FindPeriod without a
 * window.
 */
#include <gtest/gtest.h>

#include "main_window_fixture.h"
#include "mainwindow/day_status.h"
#include "mainwindow/period_finder.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

using main_window_testing::MainWindowTest;
using main_window_testing::SetFirstRunStructure;
using main_window_testing::SetPartBar;

// Compared with the last component of a played path, so both stand without folder or extension.
const QString Bell = "mpause";
const QString PartSignal = "mstrukture";

// The sounds of a count, by tick, with the file name only.
std::vector<std::pair<int, QString>> Names(const std::vector<std::pair<int, QString>>& sounds) {
    // Ticks and order are kept, so comparing whole vectors also catches an extra sound, a missing
    // one or one at the wrong second.
    std::vector<std::pair<int, QString>> names;
    for (const auto& [tick, path] : sounds) names.emplace_back(tick, QFileInfo(path).fileName());
    return names;
}

// --- The finds

struct FindCase {
    const char* name;
    QTime time;
    QString lessonNumber;
    bool lesson;
    // Seconds from the find to the end of the period, not its full length.
    double periodSeconds;
    // Height the cover loses per second, the full 5535 divided by the whole period: 5535 / 2700 =
    // 2.05 for a lesson, 5535 / 300 = 18.45 for a 5-minute break.
    double coverStep;
    double cover;
    // Captions in whole minutes. At 10:00:30 the seconds are left out, so 10 passed and 35 left
    // add up to 45.
    QString length, passed, left, from, to;
    // True where the find falls on the very first second of the period; a later find stays silent.
    bool bellAtFind;
};

// MainWindowTest is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would add a second Test base.
class PeriodFinderFinds : public MainWindowTest, public ::testing::WithParamInterface<FindCase> {};

TEST_P(PeriodFinderFinds, FillsThePanelAndHandsOverToTheCountdown) {
    const FindCase& c = GetParam();
    Form5& main = LoadSchoolDay(c.time);
    main.Timer2.Fire();
    // A break carries the number of the lesson before it, so 9:47:10 expects 1.
    EXPECT_EQ(main.CurrentLessonNumber(), c.lessonNumber);
    EXPECT_DOUBLE_EQ(main.PeriodSeconds, c.periodSeconds);
    EXPECT_NEAR(main.CoverStep, c.coverStep, 1e-12);
    EXPECT_NEAR(main.Shape1.Height(), c.cover, 1e-9);
    EXPECT_EQ(main.Label7.Caption(), c.length);
    EXPECT_EQ(main.Label8.Caption(), c.passed);
    EXPECT_EQ(main.Label9.Caption(), c.left);
    EXPECT_EQ(main.Label11.Caption(), c.from);
    EXPECT_EQ(main.Label17.Caption(), c.to);
    // Starts at the clock's own second, so the minute captions change on the clock's full minute
    // and not 60 ticks after the find.
    EXPECT_EQ(main.SecondOfMinute, c.time.second());
    EXPECT_EQ(main.TickCount, 0);
    EXPECT_EQ(main.Label10[0].Caption(), c.lesson ? main.Label1[0].Caption() : main.Label1[4].Caption());
    EXPECT_EQ(main.Label10[1].Caption(), c.lesson ? main.Label1[1].Caption() : main.Label1[5].Caption());
    // The cells are empty: a lesson is a free one; a break has no status.
    EXPECT_EQ(main.DayStatus(), c.lesson ? QString::fromUtf8("oкно") : QString());
    // The handover: with the finder off and the countdown on, a period is not looked up again
    // while it is being counted.
    EXPECT_FALSE(main.Timer2.Enabled());
    EXPECT_TRUE(main.Timer1.Enabled());
    // ASSERT ends the test on a wrong number of sounds, since played[0] is read next.
    ASSERT_EQ(fakes.sound.played.size(), c.bellAtFind ? 1u : 0u);
    if (c.bellAtFind) {
        EXPECT_EQ(fakes.sound.played[0].path, CurrentFile(Bell));
        EXPECT_EQ(fakes.sound.played[0].flags, 0x11u);
    }
}

// The two trailing spaces belong to the caption, here and in To.
const QString From = QString::fromUtf8("с  ");
const QString To = QString::fromUtf8("до  ");

// Lesson 2 runs from 9:50 to 10:35. At 10:00:30 it has 34 * 60 + 30 = 2070 seconds left, which
// gives a cover of 2070 * 2.05 = 4243.5. In the break from 9:45 to 9:50, 9:47:10 leaves 170
// seconds and 170 * 18.45 = 3136.5.
INSTANTIATE_TEST_SUITE_P(
    FirstRunStructure, PeriodFinderFinds,
    ::testing::Values(FindCase{"lesson_2_at_10_00_30", QTime(10, 0, 30), "2", true, 2070, 2.05, 4243.5, "45",
                               "10", "35", From + "9:50", To + "10:35", false},
                      FindCase{"break_after_lesson_1_at_9_47_10", QTime(9, 47, 10), "1", false, 170, 18.45,
                               3136.5, "5", "2", "3", From + "9:45", To + "9:50", false},
                      FindCase{"first_second_of_lesson_2", QTime(9, 50, 0), "2", true, 2700, 2.05, 5535, "45",
                               "0", "45", From + "9:50", To + "10:35", true},
                      FindCase{"first_second_of_a_break", QTime(9, 45, 0), "1", false, 300, 18.45, 5535, "5",
                               "0", "5", From + "9:45", To + "9:50", true},
                      // The cover would drop to 2.05, below its floor of 15: it stays.
                      FindCase{"last_second_of_lesson_2", QTime(10, 34, 59), "2", true, 1, 2.05, 5535, "45",
                               "44", "1", From + "9:50", To + "10:35", false},
                      FindCase{"last_second_of_lesson_8", QTime(15, 34, 59), "8", true, 1, 2.05, 5535, "45",
                               "44", "1", From + "14:50", To + "15:35", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, LessonTwoCountsItsMinutesPartSignalAndBell) {
    Form5& main = LoadSchoolDay(QTime(10, 0, 30));
    main.Timer2.Fire();
    // These ticks end at 10:00:59, one second short of the minute, so the caption still shows 10.
    Count(main, 29);
    EXPECT_EQ(main.Label8.Caption(), "10");
    Count(main, 1);  // 10:01:00
    EXPECT_EQ(main.Label8.Caption(), "11");
    EXPECT_EQ(main.Label9.Caption(), "34");
    EXPECT_NEAR(main.Shape1.Height(), 4243.5 - 30 * 2.05, 1e-9);

    // Part I ended before the find: only the end of part II sounds, 600 s before the end (10:25:00).
    const auto sounds = Names(Count(main, 2070 - 30));
    // Ticks are numbered from the start of this Count, at 10:01:00: 1440 seconds later it is
    // 10:25:00, and 2040 seconds later 10:35:00.
    const std::vector<std::pair<int, QString>> expected{{1440, PartSignal}, {2040, Bell}};
    EXPECT_EQ(sounds, expected);
    EXPECT_EQ(fakes.clock.Now().time(), QTime(10, 35, 0));
    // The end of a period prepares the next find: full cover, second zero, countdown off, finder
    // on.
    EXPECT_EQ(main.Shape1.Height(), 5535);
    EXPECT_EQ(main.SecondOfMinute, 0);
    EXPECT_FALSE(main.Timer1.Enabled());
    EXPECT_TRUE(main.Timer2.Enabled());

    // The next find is the break after lesson 2, at its first second: the bell rings for it too.
    main.Timer2.Fire();
    EXPECT_EQ(main.CurrentLessonNumber(), "2");
    EXPECT_EQ(main.DayStatus(), "");
    EXPECT_DOUBLE_EQ(main.PeriodSeconds, 300);
}

TEST_F(MainWindowTest, TheCoverStopsShrinkingAtItsFloor) {
    Form5& main = LoadSchoolDay(QTime(9, 47, 10));
    main.Timer2.Fire();
    // 169 of the 170 seconds pass, so the period is still open. The upper bound, 18.45 + 15 =
    // 33.45, allows for a cover that stops because one more step would take it below the floor.
    Count(main, 169);
    EXPECT_GT(main.Shape1.Height(), 15);
    EXPECT_LE(main.Shape1.Height(), main.CoverStep + 15 + 1e-9);
    EXPECT_TRUE(main.Timer1.Enabled());
}

TEST_F(MainWindowTest, AFindAtTheLastSecondEndsAtTheFirstTick) {
    Form5& main = LoadSchoolDay(QTime(10, 34, 59));
    main.Timer2.Fire();
    ASSERT_DOUBLE_EQ(main.PeriodSeconds, 1);
    // With one second left, the very first tick has to ring, stop the countdown and start the
    // finder.
    const auto sounds = Names(Count(main, 1));
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].second, Bell);
    EXPECT_FALSE(main.Timer1.Enabled());
    EXPECT_TRUE(main.Timer2.Enabled());
    main.Timer2.Fire();
    // At 10:35:00 the break's heading appears: the end second of a lesson already belongs to the
    // break.
    EXPECT_EQ(main.Label10[0].Caption(), main.Label1[4].Caption());
}

TEST_F(MainWindowTest, AFortyMinuteBreakHearsThePartSignalLikeALesson) {
    Form5& main = LoadDay(SchoolMonday(), QTime(9, 45, 0), 40);
    main.Timer2.Fire();
    ASSERT_DOUBLE_EQ(main.PeriodSeconds, 2400);
    EXPECT_EQ(main.Label17.Caption(), To + "10:25");
    // 35 and 10 minutes before its end, then the bell.
    const auto sounds = Names(Count(main, 2400));
    // The signals go by the time left, whatever the kind of period: 2400 - 35 * 60 = 300 and 2400
    // - 10 * 60 = 1800. A 5-minute break is too short to reach either.
    const std::vector<std::pair<int, QString>> expected{{300, PartSignal}, {1800, PartSignal}, {2400, Bell}};
    EXPECT_EQ(sounds, expected);
}

TEST_F(MainWindowTest, ThePartSignalFollowsAChangedLessonLengthWhileCounting) {
    Form5& main = LoadSchoolDay(QTime(9, 50, 0));
    main.Timer2.Fire();
    fakes.sound.played.clear();
    // Lessons of 40 minutes with parts 8, 8, 24: part I ends 32 min before the end, part II 8 min.
    module().DaySettings.LessonLength = TaggedValue::Single(40);
    module().BellSchedule.PartMinutes[1] = TaggedValue::Integer(8);
    module().BellSchedule.PartMinutes[2] = TaggedValue::Integer(8);
    module().BellSchedule.PartMinutes[3] = TaggedValue::Integer(24);
    const auto sounds = Names(Count(main, 2700));
    // The find has already fixed the period at 2700 seconds, so the new length moves the part
    // signals, to ticks 780 and 2220, but not the bell.
    const std::vector<std::pair<int, QString>> expected{
        {2700 - 32 * 60, PartSignal}, {2700 - 8 * 60, PartSignal}, {2700, Bell}};
    EXPECT_EQ(sounds, expected);
}

// --- No period

struct NoPeriodCase {
    const char* name;
    QTime time;
    bool ukrainian;
    QString status;
    // True before the first lesson, when the finder must keep looking; false once the day is over
    // and nothing is left to find.
    bool finderStaysOn;
};

class PeriodFinderOutsideLessons : public MainWindowTest,
                                   public ::testing::WithParamInterface<NoPeriodCase> {};

TEST_P(PeriodFinderOutsideLessons, ShowsTheStatusWithAnEmptyPanel) {
    if (GetParam().ukrainian) UseUkrainian();
    Form5& main = LoadSchoolDay(GetParam().time);
    main.Timer2.Fire();
    EXPECT_EQ(main.DayStatus(), GetParam().status);
    for (const platform::Label* label :
         {&main.Label10[0], &main.Label10[1], &main.Label1[2], &main.Label1[3], &main.Label5, &main.Label7,
          &main.Label11, &main.Label17, &main.Label8, &main.Label9}) {
        // The name in the message tells which label of the loop failed.
        EXPECT_EQ(label->Caption(), "") << label->Name().toStdString();
    }
    EXPECT_EQ(main.Timer2.Enabled(), GetParam().finderStaysOn);
    EXPECT_FALSE(main.Timer1.Enabled());
    EXPECT_TRUE(fakes.sound.played.empty());
}

// Two cases sit on the boundaries: 8:59:59 is the last second before lesson 1, and 15:35:00, the
// end second of lesson 8, already counts as over.
INSTANTIATE_TEST_SUITE_P(Times, PeriodFinderOutsideLessons,
                         ::testing::Values(NoPeriodCase{"ahead_ru", QTime(8, 30, 0), false,
                                                        QString::fromUtf8("занятия впереди"), true},
                                           NoPeriodCase{"ahead_uk", QTime(8, 59, 59), true,
                                                        QString::fromUtf8("заняття попереду"), true},
                                           NoPeriodCase{"over_at_the_last_bell_ru", QTime(15, 35, 0), false,
                                                        QString::fromUtf8("занятия закончились"), false},
                                           NoPeriodCase{"over_in_the_evening_uk", QTime(21, 10, 0), true,
                                                        QString::fromUtf8("заняття закінчились"), false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, AheadTheFinderFindsTheFirstLessonAtItsBell) {
    Form5& main = LoadSchoolDay(QTime(8, 59, 59));
    main.Timer2.Fire();
    // The finder stays on while lessons are ahead, so one second later, at 9:00:00, it meets the
    // first second of lesson 1 and rings once.
    ASSERT_TRUE(main.Timer2.Enabled());
    fakes.clock.Advance(1);
    main.Timer2.Fire();
    EXPECT_EQ(main.CurrentLessonNumber(), "1");
    EXPECT_EQ(fakes.sound.played.size(), 1u);
}

TEST_F(MainWindowTest, OnADayOffARunningFinderDoesNothing) {
    Form5& main = LoadSchoolDay(QTime(8, 30, 0));
    main.Timer2.Fire();
    // The date changes with no new load, so the firing itself has to notice the day off; the
    // earlier status stays.
    SetNow(QDate(2026, 12, 26), QTime(10, 0, 30));  // Saturday
    main.Timer2.Fire();
    EXPECT_EQ(main.DayStatus(), QString::fromUtf8("занятия впереди"));
    EXPECT_EQ(main.CurrentLessonNumber(), "");
    EXPECT_TRUE(main.Timer2.Enabled());
    EXPECT_FALSE(main.Timer1.Enabled());
    // A restart on such a day changes nothing either.
    main.RestartLessonTracking();
    EXPECT_TRUE(main.Timer2.Enabled());
}

TEST_F(MainWindowTest, WithTheSoundOffNoSignalSoundsUntilTheNextLoad) {
    Form5& main = LoadSchoolDay(QTime(10, 24, 58));
    main.SoundMuted = 1;
    main.Timer2.Fire();
    // 602 ticks from 10:24:58 pass 10:25:00 at tick 2 and end at 10:35:00, so a part signal and
    // the bell would both have been due.
    Count(main, 10 * 60 + 2);  // past the end of part II and the bell
    EXPECT_TRUE(fakes.sound.played.empty());
    main.Form_Load();
    EXPECT_EQ(main.SoundMuted, 0);
    main.PlaySignal(main.BellSoundPath);
    // One sound in all: the load lifts the mute but plays nothing by itself.
    EXPECT_EQ(fakes.sound.played.size(), 1u);
}

TEST_F(MainWindowTest, ASoundStillPlayingSuppressesTheSignalWithoutStoppingTheCount) {
    Form5& main = LoadSchoolDay(QTime(9, 50, 0));
    // Set before the find, because at 9:50:00 the bell is due in the find itself.
    fakes.sound.busy = true;
    main.Timer2.Fire();
    EXPECT_TRUE(fakes.sound.played.empty());
    EXPECT_TRUE(main.Timer1.Enabled());
}

// --- Restart, the lesson bar and the load run again

TEST_F(MainWindowTest, TheLessonBarTakesThePartsOfTheStructureWindow) {
    Form5& main = LoadSchoolDay(QTime(10, 0, 30));
    // Item 2 is at the top and item 0 at the bottom. Parts of 10, 25 and 10 minutes share 5535:
    // 5535 * 10 / 45 = 1230 and 5535 * 25 / 45 = 3075, so the last one starts at 1230 + 3075 =
    // 4305.
    EXPECT_EQ(main.Shape4[2].Top(), 0);
    EXPECT_EQ(main.Shape4[2].Height(), 1230);
    EXPECT_EQ(main.Shape4[1].Top(), 1230);
    EXPECT_EQ(main.Shape4[1].Height(), 3075);
    EXPECT_EQ(main.Shape4[0].Top(), 4305);
    EXPECT_EQ(main.Shape4[0].Height(), 1230);
    EXPECT_EQ(main.Shape1.Top(), 0);
    EXPECT_EQ(main.Shape1.Height(), 5535);
}

TEST_F(MainWindowTest, RestartWhileCountingFindsThePeriodUnderTheNewBellTimes) {
    Form5& main = LoadSchoolDay(QTime(10, 0, 30));
    main.Timer2.Fire();
    Count(main, 10);
    // Lessons of 40 minutes: lesson 2 now runs 9:45 to 10:25, and the parts are 8, 24 and 8 minutes.
    SetFirstRunStructure(module(), 5, 40);
    SetPartBar(program().form<Form4>(), 1104, 3312, 1104);
    // Emptied so that the check below proves the restart writes the caption again.
    main.Label1[2].SetCaption({});
    main.RestartLessonTracking();
    EXPECT_FALSE(main.Timer1.Enabled());
    EXPECT_TRUE(main.Timer2.Enabled());
    EXPECT_EQ(main.Shape1.Height(), 5535);
    EXPECT_EQ(main.Shape4[2].Height(), 1104);
    EXPECT_EQ(main.Shape4[1].Top(), 1104);
    EXPECT_EQ(main.Shape4[0].Top(), 4416);
    EXPECT_EQ(main.Label1[2].Caption(), QString::fromUtf8("прошло  _ _ _ _  мин."));
    fakes.clock.Advance(1);  // 10:00:41
    main.Timer2.Fire();
    EXPECT_EQ(main.CurrentLessonNumber(), "2");
    EXPECT_EQ(main.Label7.Caption(), "40");
    EXPECT_EQ(main.Label8.Caption(), "15");
    EXPECT_EQ(main.Label9.Caption(), "25");
    // At 10:00:41 a lesson ending at 10:25 has 1459 seconds left, while the caption leaves the
    // seconds out and shows 25.
    EXPECT_DOUBLE_EQ(main.PeriodSeconds, 60 * 25 - 41);
    EXPECT_EQ(main.Label17.Caption(), To + "10:25");
}

TEST_F(MainWindowTest, RestartOnADayWithoutLessonsOnlyStopsTheFinder) {
    SetNow(QDate(2026, 12, 29), QTime(10, 0, 30));
    // Published with the date already set, unlike the Saturday reached by a running finder above,
    // where a restart leaves Timer2 on.
    PublishCalendar();
    Form5& main = program().form<Form5>();
    main.Timer2.SetEnabled(true);
    // A height other than the full 5535 shows whether the restart touched the cover.
    main.Shape1.SetHeight(1000);
    main.RestartLessonTracking();
    EXPECT_FALSE(main.Timer2.Enabled());
    EXPECT_EQ(main.Shape1.Height(), 1000);
}

TEST_F(MainWindowTest, ALoadRunAgainWhileCountingRestartsTheFinderAndTheNextFindRealigns) {
    Form5& main = LoadSchoolDay(QTime(10, 0, 30));
    main.Timer2.Fire();
    Count(main, 100);
    main.Form_Load();
    // The load starts the finder without stopping the countdown, so both timers are on until the
    // next find.
    EXPECT_TRUE(main.Timer1.Enabled());
    EXPECT_TRUE(main.Timer2.Enabled());
    EXPECT_EQ(main.Shape1.Height(), 5535);
    main.Timer2.Fire();
    // It is now 10:02:10. The find starts afresh from the clock instead of carrying the old count
    // on: 1970 seconds left, second 10 of the minute.
    EXPECT_EQ(main.TickCount, 0);
    EXPECT_DOUBLE_EQ(main.PeriodSeconds, 2070 - 100);
    EXPECT_EQ(main.SecondOfMinute, 10);
    EXPECT_FALSE(main.Timer2.Enabled());
}

TEST_F(MainWindowTest, ALoadThatFindsNoLessonsWhileCountingLeavesTheCountdownRunning) {
    Form5& main = LoadSchoolDay(QTime(10, 0, 30));
    main.Timer2.Fire();
    Count(main, 10);
    // The school year now ends before today; the calendar window stays loaded, so the load keeps this.
    module().SchoolYear[1] = QDate(2026, 12, 20);
    main.Form_Load();
    ASSERT_EQ(module().NoLessonsToday, 1);
    EXPECT_TRUE(main.Timer1.Enabled());
    EXPECT_FALSE(main.Timer2.Enabled());
    // The minute step finds the cleared captions and leaves them empty.
    Count(main, 40);
    // The 40 ticks start at 10:00:40 and cross 10:01:00, where the minute captions would otherwise
    // change.
    EXPECT_EQ(main.Label8.Caption(), "");
    EXPECT_EQ(main.Label9.Caption(), "");
    EXPECT_TRUE(main.Timer1.Enabled());
}

TEST_F(MainWindowTest, TheClockShowsTheTimeOfTheClockService) {
    Form5& main = program().form<Form5>();
    EXPECT_TRUE(main.Timer3.Enabled());
    EXPECT_FALSE(main.Timer1.Enabled());
    SetNow(SchoolMonday(), QTime(7, 5, 9));
    main.Timer3.Fire();
    // The expected text comes from the same regional service, so the test fixes no time format.
    EXPECT_EQ(main.Label4.Caption(), fakes.regional.TimeText(QTime(7, 5, 9)));
}

TEST_F(MainWindowTest, TheLessonStatusShowsTheCellOfTodayFromTheTimetableFile) {
    WriteTimetable({{CellIndex(1, 2), {QString::fromUtf8("7А"), QString::fromUtf8("алг")}}});
    Form5& main = LoadSchoolDay(QTime(10, 0, 30));
    // An empty cell skips the test, because the status can show a class and subject only if the
    // timetable window holds them.
    if (GetTimetableCell(program(), CellIndex(1, 2)).ClassText.isEmpty()) {
        GTEST_SKIP() << "the timetable window here does not read r.bzd";
    }
    main.Timer2.Fire();
    EXPECT_EQ(main.DayStatus(), QString::fromUtf8("7А  алг"));
}

// --- Pure parts

struct StatusCase {
    const char* name;
    QString classText, subjectText;
    // Picks the language of the word for a free lesson: 1 for Russian, 0 for Ukrainian.
    std::int16_t flag;
    QString status;
};

class LessonStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(LessonStatus, JoinsClassAndSubjectOrNamesAFreeLesson) {
    const StatusCase& c = GetParam();
    EXPECT_EQ(LessonDayStatus(TimetableCell{c.classText, c.subjectText}, c.flag), c.status);
}

// Two spaces join the texts and stay when one is missing, so a lone subject begins with them. A
// lesson is free only when both texts are empty.
INSTANTIATE_TEST_SUITE_P(
    Cells, LessonStatus,
    ::testing::Values(StatusCase{"class_and_subject", "7A", "alg", 1, "7A  alg"},
                      StatusCase{"subject_only", "", "alg", 0, "  alg"},
                      StatusCase{"class_only", "7A", "", 0, "7A  "},
                      // The Russian word's first letter is a Latin o.
                      StatusCase{"empty_russian", "", "", 1, QString::fromUtf8("o\u043a\u043d\u043e")},
                      StatusCase{"empty_ukrainian", "", "", 0, QString::fromUtf8("вікно")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PeriodFinder, LooksAtNoLessonWhenThereAreNoneAndNeverBeyondEight) {
    Module1 m;
    SetFirstRunStructure(m);
    m.DaySettings.LessonsPerDay = 0;
    // Times are minutes from midnight: 600 is 10:00, inside lesson 2 of this schedule, yet zero
    // lessons a day decides.
    EXPECT_EQ(FindPeriod(600, m.DaySettings, m.BellSchedule).kind, PeriodKind::NoLessons);
    // A damaged file's lessons per day: the schedule holds eight.
    m.DaySettings.LessonsPerDay = 300;
    const FoundPeriod late = FindPeriod(16 * 60, m.DaySettings, m.BellSchedule);
    EXPECT_EQ(late.kind, PeriodKind::Over);
    // 16:00 is past the end of lesson 8 at 15:35. Unlimited, a count of 300 would take the search
    // beyond the schedule's entries.
    EXPECT_EQ(late.lesson, 8);
}

TEST(PeriodFinder, TheBreakAfterTheLastLessonIsNeverFound) {
    Module1 m;
    SetFirstRunStructure(m);
    m.DaySettings.LessonsPerDay = 3;
    m.BellSchedule.LessonEndHour[3] = TaggedValue::Integer(11);
    m.BellSchedule.LessonEndMinute[3] = TaggedValue::Integer(25);
    // 11:26 is one minute after lesson 3 ends. Between two lessons that would be a break; after
    // the last of three the day is over.
    const FoundPeriod found = FindPeriod(11 * 60 + 26, m.DaySettings, m.BellSchedule);
    EXPECT_EQ(found.kind, PeriodKind::Over);
}

}  // namespace
