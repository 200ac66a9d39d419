#pragma once

#include <QDate>
#include <QTime>
#include <initializer_list>
#include <utility>

#include "calendar/form9.h"
#include "mainwindow/form5.h"
#include "model/record_file.h"
#include "model/settings_file.h"
#include "structure/form4.h"
#include "support/qm_test.h"
#include "timetable/form1.h"

namespace main_window_testing {

// The first-run day structure: classes from 9:00, eight lessons of 45 minutes, breaks of 5 (or the given
// break after lesson 1), parts I, III and II of 10, 10 and 25 minutes; the minutes 0 and 5 held as texts.
inline void SetFirstRunStructure(Module1& m, int breakAfterFirst = 5, int lessonLength = 45) {
    m.DaySettings.StartHour = TaggedValue::Integer(9);
    m.DaySettings.StartMinute = TaggedValue::Text("00");
    m.DaySettings.LessonLength = TaggedValue::Double(lessonLength);
    m.DaySettings.LessonsPerDay = 8;
    auto minute = [](int value) {
        if (value == 0) return TaggedValue::Text("00");
        if (value == 5) return TaggedValue::Text("05");
        return TaggedValue::Integer(std::int16_t(value));
    };
    auto& bells = m.BellSchedule;
    int start = 9 * 60;
    for (int i = 1; i <= 8; ++i) {
        const int end = start + lessonLength;
        bells.LessonStartHour[i] = TaggedValue::Integer(std::int16_t(start / 60));
        bells.LessonStartMinute[i] = minute(start % 60);
        bells.LessonEndHour[i] = TaggedValue::Integer(std::int16_t(end / 60));
        bells.LessonEndMinute[i] = minute(end % 60);
        const int pause = i == 1 ? breakAfterFirst : 5;
        bells.BreakAfter[i] = i < 8 ? TaggedValue::Text(QString::number(pause)) : TaggedValue();
        start = end + pause;
    }
    bells.PartMinutes[1] = TaggedValue::Text("10");
    bells.PartMinutes[2] = TaggedValue::Text("10");
    bells.PartMinutes[3] = TaggedValue::Text("25");
}

inline void SetPartBar(Form4& structure, double partI, double partII, double partIII) {
    structure.Shape4[0].SetWidth(partI);
    structure.Shape4[1].SetWidth(partII);
    structure.Shape4[2].SetWidth(partIII);
}

// School year 2026/27 with autumn and winter holidays, a spring pair of equal dates (no such period) and
// public holidays: entry k at index k - 1, ended by the zero date.
struct CalendarSetup {
    std::array<QDate, 2> year{QDate(2026, 9, 1), QDate(2027, 5, 31)};
    std::array<QDate, 6> holidays{QDate(2026, 10, 26), QDate(2026, 11, 1), QDate(2026, 12, 28),
                                  QDate(2027, 1, 10),  QDate(2027, 3, 23), QDate(2027, 3, 23)};
    std::vector<std::pair<QDate, QString>> publicHolidays{
        {QDate(2027, 3, 8), QString::fromUtf8("Міжнародний жіночий день")},
        {QDate(2027, 5, 9), QString::fromUtf8("День пам'яті")},
        {QDate(2027, 5, 3), QString()},
        {QDate(1899, 12, 30), QString()},
        // Beyond the end of the list: never read.
        {QDate(2027, 5, 4), QString::fromUtf8("за кінцем списку")},
    };
};

// The main window on the fake services. The calendar window is loaded before it and the shared calendar
// set after its load, so that the main window's load classifies the day as the published calendar says.
// The structure window is loaded by the main window's load (its load loads the timetable window, which
// reads the main window's lesson number); the day structure and the part bar are set after it, as its
// first-run defaults give them, and the tracking is restarted under them.
class MainWindowTest : public QmTest {
protected:
    explicit MainWindowTest(bool separateFolders = false) : QmTest(separateFolders) {}

    void SetNow(const QDate& date, const QTime& time) { fakes.clock.Set(date, time); }
    // A school Monday, 21 December 2026.
    static QDate SchoolMonday() { return QDate(2026, 12, 21); }

    void UseUkrainian() { WriteStoredLanguage(ProgramFile("cl.bzd"), 1); }

    void PublishCalendar(const CalendarSetup& setup = {}) {
        program().form<Form9>();
        Module1& m = module();
        m.SchoolYear = setup.year;
        m.HolidayPeriods = setup.holidays;
        m.PublicHolidayDates.clear();
        m.PublicHolidayNames.clear();
        for (const auto& [date, name] : setup.publicHolidays) {
            m.PublicHolidayDates.push_back(date);
            m.PublicHolidayNames.push_back(name);
        }
    }

    // The first-run structure with the given break after lesson 1, set in the loaded structure window.
    void SetStructure(int breakAfterFirst = 5) {
        SetPartBar(program().form<Form4>(), 1230, 3075, 1230);
        SetFirstRunStructure(module(), breakAfterFirst);
    }

    // The main window loaded on a day of the published calendar, tracking under the given structure.
    Form5& LoadDay(const QDate& date, const QTime& time, int breakAfterFirst = 5) {
        SetNow(date, time);
        PublishCalendar();
        Form5& main = program().form<Form5>();
        SetStructure(breakAfterFirst);
        if (module().NoLessonsToday == 0 && fakes.regional.Weekday(date) <= SchoolDaysPerWeek) {
            main.RestartLessonTracking();
            main.ListTodaysLessons();
        }
        return main;
    }
    Form5& LoadSchoolDay(const QTime& time, const QDate& date = SchoolMonday()) {
        return LoadDay(date, time);
    }

    // Runs countdown ticks, advancing the fake clock in step; returns the ticks at which each sound played.
    std::vector<std::pair<int, QString>> Count(Form5& main, int ticks) {
        std::vector<std::pair<int, QString>> sounds;
        for (int t = 1; t <= ticks; ++t) {
            const std::size_t before = fakes.sound.played.size();
            fakes.clock.Advance(1);
            main.Timer1.Fire();
            for (std::size_t k = before; k < fakes.sound.played.size(); ++k) {
                sounds.emplace_back(t, fakes.sound.played[k].path);
            }
        }
        return sounds;
    }

    // Writes the class and subject of timetable cells into r.bzd, as the timetable window stores them.
    void WriteTimetable(std::initializer_list<std::pair<int, std::pair<QString, QString>>> cells) {
        const RecordFile file(ProgramFile("r.bzd"), 30);
        for (const auto& [c, texts] : cells) {
            file.writeTagged(c + 1, TaggedValue::Text(texts.first));
            file.writeTagged(c + 41, TaggedValue::Text(texts.second));
        }
    }
};

}  // namespace main_window_testing
