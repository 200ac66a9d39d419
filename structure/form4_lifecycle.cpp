#include "mainwindow/form5.h"
#include "model/program.h"
#include "structure/form4.h"
#include "structure/slider_formulas.h"
#include "timetable/form1.h"

void Form4::Form_Load() {
    LoadDayStructure();
    const Module1& m = program_.module();
    ShowSliderBar(Shape1, LessonsBarValue(m.DaySettings.LessonsPerDay));
    ShowSliderBar(Shape2, LessonLengthBarValue(m.DaySettings.LessonLength));
    ShowSliderBar(Shape5, StartBarValue(m.DaySettings.StartHour));
    for (int k = 0; k <= 6; ++k) ShowSliderBar(Shape3[k], BreakBarValue(m.BellSchedule.BreakAfter[k + 1]));
    ShowLessonsPerDay();
}

void Form4::Form_Save() {
    SaveDayStructure();
}

void Form4::Form_Unload() {
    SaveDayStructure();
    // The main window decides itself what a restart means on a day without lessons.
    program_.form<Form5>().RestartLessonTracking();
}

// The settings frame shows the break rows of lessons 1 to LessonsPerDay - 1, and the timetable covers
// the rows beyond LessonsPerDay.
void Form4::ShowLessonsPerDay() {
    Frame1.SetHeight(program_.module().DaySettings.LessonsPerDay * 300 + 1025);
    GreyOutUnusedRows(program_);
}
