/*
 * Joins a lesson's class and subject, with a text in the chosen language when both are empty.
 */
#include "mainwindow/day_status.h"

#include "mainwindow/main_window_texts.h"
#include "timetable/form1.h"

QString LessonDayStatus(const TimetableCell& cell, std::int16_t languageFlag) {
    const QString status = cell.ClassText + "  " + cell.SubjectText;
    return status == "  " ? main_window_texts::FreeLessonStatus.pick(languageFlag) : status;
}
