/*
 * Checks where the timetable puts its two markers: Shape2 on today's column and Shape3 on the
 * current lesson's cell. The column comes from the fake clock and the regional first day of the
 * week, the row from the caption of the main window's Label5, so these are set before the
 * timetable is refreshed or shown again. One test walks a table of days, the other changes day and
 * lesson while both windows stay loaded.
 */
#include "mainwindow/form5.h"
#include "support/case_names.h"
#include "timetable/form1.h"
#include "timetable_fixture.h"

namespace {

using qm_cases::PrintTo;

// Differs from an empty caption: with null the test never asks for Form5, with "" it does and sets
// an empty lesson number. Both expect row 0.
constexpr const char* kMainWindowNotLoaded = nullptr;

struct TodayCase {
    const char* name;
    QDate date;  // 2026-12-21 is a Monday
    Qt::DayOfWeek firstDay;
    const char* lessonNumber;  // what the main window shows, or not loaded
    // Counted from firstDay: a Monday is column 0 in a week from Monday and 1 in a week from
    // Sunday. The grid has five columns, so Friday in a week from Sunday would be the sixth and
    // gives -1.
    int column;                // -1: no column marker
    // Zero-based, so lesson "8" is row 7. The numbers "0" and "9" lie outside the eight lessons
    // and fall back to row 0.
    int row;                   // of the current-cell marker when a column is marked
};

class HighlightToday : public TimetableTest, public ::testing::WithParamInterface<TodayCase> {};

TEST_P(HighlightToday, MarksTodaysColumnAndTheCurrentLesson) {
    const TodayCase& t = GetParam();
    fakes.clock.Set(t.date, QTime(11, 0));
    fakes.regional.firstDay = t.firstDay;
    if (t.lessonNumber) program().form<Form5>().Label5.SetCaption(t.lessonNumber);
    Form1& form = Timetable();
    // The main window's own load may have loaded the timetable before its lesson number was set.
    form.RefreshTimetableWindow();
    EXPECT_EQ(form.Label11.Caption(), t.date.toString("dd.MM.yyyy"));
    if (t.column < 0) {
        EXPECT_FALSE(form.Shape2.Visible());
        EXPECT_EQ(form.Shape3.Left(), 960);  // its design place
        EXPECT_EQ(form.Shape3.Top(), 1680);
        return;
    }
    EXPECT_TRUE(form.Shape2.Visible());
    // Cells are numbered down the columns, eight to a day: column 2 starts at cell 16. The row's
    // height is read from the first column, where the cell index equals the row.
    EXPECT_EQ(form.Shape2.Left(), form.Label3[8 * t.column].Left());
    EXPECT_EQ(form.Shape3.Left(), form.Label3[8 * t.column].Left());
    EXPECT_EQ(form.Shape3.Top(), form.Label3[t.row].Top());
}

INSTANTIATE_TEST_SUITE_P(
    Days, HighlightToday,
    ::testing::Values(TodayCase{"monday_main_window_not_loaded", QDate(2026, 12, 21), Qt::Monday,
                                kMainWindowNotLoaded, 0, 0},
                      TodayCase{"monday_no_lesson", QDate(2026, 12, 21), Qt::Monday, "", 0, 0},
                      TodayCase{"wednesday_lesson_3", QDate(2026, 12, 23), Qt::Monday, "3", 2, 2},
                      TodayCase{"friday_lesson_8", QDate(2026, 12, 25), Qt::Monday, "8", 4, 7},
                      TodayCase{"tuesday_lesson_9", QDate(2026, 12, 22), Qt::Monday, "9", 1, 0},
                      TodayCase{"tuesday_lesson_0", QDate(2026, 12, 22), Qt::Monday, "0", 1, 0},
                      TodayCase{"saturday", QDate(2026, 12, 26), Qt::Monday, "2", -1, 0},
                      TodayCase{"sunday", QDate(2026, 12, 27), Qt::Monday, "2", -1, 0},
                      TodayCase{"monday_in_a_week_from_sunday", QDate(2026, 12, 21), Qt::Sunday, "4", 1, 3},
                      TodayCase{"sunday_first_day", QDate(2026, 12, 27), Qt::Sunday, "1", 0, 0},
                      TodayCase{"friday_sixth_day_from_sunday", QDate(2026, 12, 25), Qt::Sunday, "1", -1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimetableTest, TheMarkersFollowEveryActivation) {
    fakes.clock.Set(QDate(2026, 12, 21), QTime(8, 30));
    Form5& main = program().show<Form5>();
    main.Label5.SetCaption("2");
    Form1& form = Shown();
    EXPECT_EQ(form.Shape3.Top(), form.Label3[1].Top());
    main.Label5.SetCaption("5");
    fakes.clock.Set(QDate(2026, 12, 22), QTime(11, 0));
    // Showing the main window and then the timetable activates the latter again. No refresh is
    // called here, so the activation itself must move the markers to Tuesday's column and to row
    // 4.
    program().show<Form5>();
    program().show<Form1>();
    EXPECT_EQ(form.Shape3.Top(), form.Label3[4].Top());
    EXPECT_EQ(form.Shape2.Left(), form.Label3[8].Left());
}

}  // namespace
