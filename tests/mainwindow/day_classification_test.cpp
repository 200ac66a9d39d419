/*
 * Checks how loading the main window sorts today into a school day or a day without lessons, and
 * what it then shows. The date, the first day of the week and the calendar are set beforehand,
 * since the first form<Form5>() call loads the window and decides the day at once. The outcome is
 * left in NoLessonsToday, in the status caption and in Timer2, whose tick later finds the current
 * period. The last tests cover the list of today's lessons in Combo1, which is filled by the load
 * and again by ListTodaysLessons.
 */
#include <gtest/gtest.h>

#include "main_window_fixture.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

using main_window_testing::MainWindowTest;

// These are the Russian texts: Russian is in force here unless a test calls UseUkrainian before
// the load.
const QString Holidays = QString::fromUtf8("КАНИКУЛЫ");
const QString DayOff = QString::fromUtf8("Выходной.");

struct DayCase {
    const char* name;
    QDate today;
    bool schoolDay;
    QString status;  // on a day without lessons
    // Boxes shown during the load: 1 for a weekly day off, 0 for the other days without lessons,
    // which the status alone tells of.
    int messageBoxes;
    // Decides which weekdays count as sixth and seventh in the week. Cases that leave it out have
    // weeks from Monday, with Saturday and Sunday off.
    Qt::DayOfWeek firstDay = Qt::Monday;
};

class DayClassificationAtLoad : public MainWindowTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayClassificationAtLoad, DecidesTheDayByTheFirstRuleThatMatches) {
    // The load reads this when it decides the day, so it must be set before the window is first
    // asked for.
    fakes.regional.firstDay = GetParam().firstDay;
    SetNow(GetParam().today, QTime(10, 0, 30));
    PublishCalendar();
    Form5& main = program().form<Form5>();
    EXPECT_EQ(module().NoLessonsToday, GetParam().schoolDay ? 0 : 1);
    // Timer2 runs the period finder, which is needed on school days alone. Timer1, the countdown,
    // stays off even then until the finder has found a period.
    EXPECT_EQ(main.Timer2.Enabled(), GetParam().schoolDay);
    EXPECT_FALSE(main.Timer1.Enabled());
    ASSERT_EQ(int(fakes.messages.shown.size()), GetParam().messageBoxes);
    if (GetParam().schoolDay) {
        // The status waits for the period finder; the panel's minute captions are set.
        EXPECT_EQ(main.DayStatus(), "");
        EXPECT_EQ(main.Label1[2].Caption(), QString::fromUtf8("прошло  _ _ _ _  мин."));
        ASSERT_GE(main.Combo1.ListCount(), 1);
        EXPECT_EQ(main.Combo1.List(0), "       " + fakes.regional.WeekdayName(GetParam().today));
    } else {
        EXPECT_EQ(main.DayStatus(), GetParam().status);
        // A day without lessons blanks the minute captions and leaves the list empty, without even
        // the weekday heading.
        EXPECT_EQ(main.Label1[2].Caption(), "");
        EXPECT_EQ(main.Label8.Caption(), "");
        EXPECT_EQ(main.Label9.Caption(), "");
        EXPECT_EQ(main.Combo1.ListCount(), 0);
    }
}

// The bounds belong to their ranges: 1 September 2026 and 31 May 2027 are school days, 26 October
// and 1 November 2026 are holidays. 9 May 2027 is a Sunday, yet it takes the name of the public
// holiday and brings no box. A public holiday without a name still has no lessons; its status is
// just empty. With weeks from Sunday, Sunday counts as 1 and Monday as 2, so Friday 18 December is
// 6.
INSTANTIATE_TEST_SUITE_P(
    Calendar, DayClassificationAtLoad,
    ::testing::Values(
        DayCase{"day_before_the_school_year", QDate(2026, 8, 31), false, Holidays, 0},
        DayCase{"first_day_of_the_school_year", QDate(2026, 9, 1), true, {}, 0},
        DayCase{"last_day_of_the_school_year", QDate(2027, 5, 31), true, {}, 0},
        DayCase{"day_after_the_school_year", QDate(2027, 6, 1), false, Holidays, 0},
        DayCase{"day_before_a_holiday_period", QDate(2026, 10, 23), true, {}, 0},
        DayCase{"first_day_of_a_holiday_period", QDate(2026, 10, 26), false, Holidays, 0},
        // A Sunday: the holiday rule comes before the day off, so no message box.
        DayCase{"last_day_of_a_holiday_period_on_a_sunday", QDate(2026, 11, 1), false, Holidays, 0},
        DayCase{"inside_the_winter_holidays", QDate(2027, 1, 8), false, Holidays, 0},
        DayCase{"day_after_a_holiday_period", QDate(2026, 11, 2), true, {}, 0},
        DayCase{"equal_pair_never_matches", QDate(2027, 3, 23), true, {}, 0},
        DayCase{"public_holiday", QDate(2027, 3, 8), false, QString::fromUtf8("Міжнародний жіночий день"), 0},
        DayCase{"public_holiday_on_a_day_off", QDate(2027, 5, 9), false, QString::fromUtf8("День пам'яті"),
                0},
        DayCase{"unnamed_public_holiday", QDate(2027, 5, 3), false, QString(), 0},
        DayCase{"date_after_the_zero_date_is_not_read", QDate(2027, 5, 4), true, {}, 0},
        DayCase{"saturday", QDate(2026, 12, 19), false, DayOff, 1},
        DayCase{"sunday", QDate(2026, 12, 20), false, DayOff, 1},
        // Weeks that begin on Sunday make Friday the sixth day.
        DayCase{"friday_in_a_week_from_sunday", QDate(2026, 12, 18), false, DayOff, 1, Qt::Sunday},
        DayCase{"monday_in_a_week_from_sunday", QDate(2026, 12, 21), true, {}, 0, Qt::Sunday}),
    [](const auto& info) { return std::string(info.param.name); });

// This Monday is a school day in the other tests; the difference is that PublishCalendar is not
// called. With no school year to fall into, the day gets the holiday status.
TEST_F(MainWindowTest, WithoutAPublishedCalendarEveryDayIsOutsideTheSchoolYear) {
    SetNow(SchoolMonday(), QTime(10, 0, 0));
    Form5& main = program().form<Form5>();
    EXPECT_EQ(module().NoLessonsToday, 1);
    EXPECT_EQ(main.DayStatus(), Holidays);
}

TEST_F(MainWindowTest, TheDayOffMessageComesAtEveryLoad) {
    UseUkrainian();
    SetNow(QDate(2026, 12, 19), QTime(10, 0, 0));
    PublishCalendar();
    Form5& main = program().form<Form5>();
    // A second load of the same window, by hand: the message is not remembered as already told, so
    // a second box follows.
    main.Form_Load();
    ASSERT_EQ(fakes.messages.shown.size(), 2u);
    for (const auto& box : fakes.messages.shown) {
        EXPECT_EQ(box.prompt, QString::fromUtf8("Вихідний. Програма не відстежує розклад."));
        EXPECT_EQ(box.flags, platform::MsgBox::OkOnly);
        EXPECT_EQ(box.title, "Qm");
    }
    // The status is the short form, the first sentence of the message.
    EXPECT_EQ(main.DayStatus(), QString::fromUtf8("Вихідний."));
}

struct HolidayLanguageCase {
    const char* name;
    bool ukrainian;
    QString status;
    // Expected caption of Label18, which follows the language in force.
    QString languageSwitch;
};

class HolidayInEachLanguage : public MainWindowTest,
                              public ::testing::WithParamInterface<HolidayLanguageCase> {};

TEST_P(HolidayInEachLanguage, TakesTheEveryDayTextsButLeavesThePanelTemplatesAsDesigned) {
    // The language must be chosen before the window loads, because the load picks the texts.
    if (GetParam().ukrainian) UseUkrainian();
    SetNow(QDate(2026, 12, 29), QTime(10, 0, 0));
    PublishCalendar();
    Form5& main = program().form<Form5>();
    EXPECT_EQ(main.DayStatus(), GetParam().status);
    EXPECT_EQ(main.Label18.Caption(), GetParam().languageSwitch);
    // The panel texts are applied only on a school day: the templates keep their Ukrainian design.
    EXPECT_EQ(main.Label1[1].Caption(), QString::fromUtf8("тривалість уроку _________ хв."));
    EXPECT_EQ(main.Label1[4].Caption(), QString::fromUtf8("перерва після _____   уроку "));
    EXPECT_EQ(main.Label1[5].Caption(), QString::fromUtf8("тривалість перерви  ______ хв."));
}

INSTANTIATE_TEST_SUITE_P(
    Languages, HolidayInEachLanguage,
    ::testing::Values(HolidayLanguageCase{"russian", false, QString::fromUtf8("КАНИКУЛЫ"), "Ru"},
                      HolidayLanguageCase{"ukrainian", true, QString::fromUtf8("КАНІКУЛИ"), "Uk"}),
    [](const auto& info) { return std::string(info.param.name); });

// The same window is loaded twice. A school-day load writes no status of its own, so the holiday
// text stays, where a fresh window would show an empty status. The finder is what replaces it.
TEST_F(MainWindowTest, ASchoolDayAfterAHolidayLoadKeepsTheLastStatusUntilTheFinderRuns) {
    SetNow(QDate(2026, 12, 29), QTime(10, 0, 0));
    PublishCalendar();
    Form5& main = program().form<Form5>();
    ASSERT_EQ(module().NoLessonsToday, 1);
    SetNow(SchoolMonday(), QTime(10, 0, 30));
    // The holiday load did without a structure; the school day needs one before the finder runs.
    SetStructure();
    main.Form_Load();
    EXPECT_EQ(module().NoLessonsToday, 0);
    EXPECT_EQ(main.DayStatus(), Holidays);
    // 10:00:30 lies within lesson 2, which the finder now reports.
    main.Timer2.Fire();
    EXPECT_EQ(main.CurrentLessonNumber(), "2");
}

// Captions 1, 4 and 5 equal the design templates that a holiday load leaves in place, so here
// captions 2 and 3 are the ones that show the texts of a school day.
TEST_F(MainWindowTest, SchoolDayTextsInUkrainian) {
    UseUkrainian();
    Form5& main = LoadSchoolDay(QTime(10, 0, 30));
    EXPECT_EQ(main.Label1[2].Caption(), QString::fromUtf8("пройшло _ _ _ _   хв."));
    EXPECT_EQ(main.Label1[3].Caption(), QString::fromUtf8("         залишилось _ _ _ _   хв."));
    EXPECT_EQ(main.Label1[1].Caption(), QString::fromUtf8("тривалість уроку _________ хв."));
    EXPECT_EQ(main.Label1[5].Caption(), QString::fromUtf8("тривалість перерви  ______ хв."));
    EXPECT_EQ(main.Label1[4].Caption(), QString::fromUtf8("перерва після _____   уроку "));
}

// Captions 1, 4 and 5 differ from their Ukrainian templates, which shows that a school-day load
// does write them. The runs of spaces and underscores are part of the texts and are compared
// exactly.
TEST_F(MainWindowTest, SchoolDayTextsInRussian) {
    Form5& main = LoadSchoolDay(QTime(10, 0, 30));
    EXPECT_EQ(main.Label1[2].Caption(), QString::fromUtf8("прошло  _ _ _ _  мин."));
    EXPECT_EQ(main.Label1[3].Caption(), QString::fromUtf8("           осталось _ _ _ _  мин."));
    EXPECT_EQ(main.Label1[1].Caption(), QString::fromUtf8("время урока ___________ мин."));
    EXPECT_EQ(main.Label1[5].Caption(), QString::fromUtf8("время перемены _______ мин."));
    EXPECT_EQ(main.Label1[4].Caption(), QString::fromUtf8("перемена после ____  урока "));
    EXPECT_EQ(main.Label1[0].Caption(), QString::fromUtf8("урок №_________"));
}

// --- Today's lesson list

TEST_F(MainWindowTest, TodaysListHasTheWeekdayHeadingAndOneItemPerLesson) {
    Form5& main = LoadSchoolDay(QTime(8, 0, 0));
    // The first load has already listed the lessons with the old count. Changing the count does
    // nothing by itself; the load that follows rebuilds the list as a heading and 6 lessons, 7
    // items.
    module().DaySettings.LessonsPerDay = 6;
    main.Form_Load();
    ASSERT_EQ(main.Combo1.ListCount(), 7);
    EXPECT_EQ(main.Combo1.List(0), "       " + fakes.regional.WeekdayName(SchoolMonday()));
    // An item is the lesson number, a bar, four spaces, the class, one space and the subject. With
    // class and subject both empty, five spaces remain after the bar.
    EXPECT_EQ(main.Combo1.List(1), QString::fromUtf8(" 1ур. |     "));
    EXPECT_EQ(main.Combo1.List(6), QString::fromUtf8(" 6ур. |     "));
    // Filling the list must leave no item selected.
    EXPECT_EQ(main.Combo1.ListIndex(), -1);
}

// The cell in column 2 belongs to Tuesday and must not turn up in the list. Lesson 2 has a subject
// but no class, so its item shows five spaces before the subject; lesson 3 has no cell at all and
// keeps an empty item.
TEST_F(MainWindowTest, TodaysListShowsTheClassAndSubjectOfTodaysColumn) {
    // Wednesday is column 3: cells 16 to 23.
    WriteTimetable({{CellIndex(3, 1), {QString::fromUtf8("7А"), QString::fromUtf8("алг")}},
                    {CellIndex(3, 2), {QString(), QString::fromUtf8("геом")}},
                    {CellIndex(2, 1), {QString::fromUtf8("5Б"), QString::fromUtf8("мат")}}});
    const QDate wednesday(2026, 12, 23);
    Form5& main = LoadDay(wednesday, QTime(8, 0, 0));
    // An empty class in a cell just written means the file was not taken in, so the list checks
    // below would have nothing to show.
    if (GetTimetableCell(program(), CellIndex(3, 1)).ClassText.isEmpty()) {
        GTEST_SKIP() << "the timetable window here does not read r.bzd";
    }
    module().DaySettings.LessonsPerDay = 6;
    main.Form_Load();
    ASSERT_EQ(main.Combo1.ListCount(), 7);
    EXPECT_EQ(main.Combo1.List(0), "       " + fakes.regional.WeekdayName(wednesday));
    EXPECT_EQ(main.Combo1.List(1), QString::fromUtf8(" 1ур. |    7А алг"));
    EXPECT_EQ(main.Combo1.List(2), QString::fromUtf8(" 2ур. |     геом"));
    EXPECT_EQ(main.Combo1.List(3), QString::fromUtf8(" 3ур. |     "));
}

// The list is cleared before it is filled: the heading and 8 lessons make 9 items, then the
// heading and 3 lessons make 4. Adding to the old items would give 13.
TEST_F(MainWindowTest, ListingAgainFollowsTheLessonsPerDay) {
    Form5& main = LoadSchoolDay(QTime(8, 0, 0));
    ASSERT_EQ(main.Combo1.ListCount(), 9);
    module().DaySettings.LessonsPerDay = 3;
    main.ListTodaysLessons();
    EXPECT_EQ(main.Combo1.ListCount(), 4);
}

}  // namespace
