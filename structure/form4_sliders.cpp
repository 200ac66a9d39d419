/*
 * Turns pointer moves over the sliders and the part bar into new values of the day structure. A
 * slider move that counts sets the bar, the record and its label, and then the bell times, which
 * are computed from the records and so come last. The changes stay in memory until the window is
 * saved or unloaded.
 */
#include "mainwindow/form5.h"
#include "model/program.h"
#include "structure/day_structure.h"
#include "structure/form4.h"
#include "structure/slider_formulas.h"

// The pointer's position in twips is directly the bar's width.
void Form4::FollowPointer(platform::Shape& bar, float x) {
    bar.SetWidth(x);
    bar.SetBackColor(SliderColour(x));
}

void Form4::Picture1_MouseMove(const platform::MouseEvent& e) {
    const auto x = static_cast<float>(e.x);
    if (!SliderTakesMove(e.button, x)) return;
    DaySettingsRecord& day = program_.module().DaySettings;
    FollowPointer(Shape1, x);
    day.LessonsPerDay = LessonsPerDayAt(x);
    Label1.SetCaption(QString::number(day.LessonsPerDay));
    ComputeBellTimes(day.LessonsPerDay);
    // Reads LessonsPerDay from the record, so it must follow the assignment above.
    ShowLessonsPerDay();
}

void Form4::Picture1_MouseUp(const platform::MouseEvent&) {
    // This handler replaces the general release handler, so it has to bring back the pointer
    // itself.
    Picture1.SetMousePointer(platform::Pointer::Custom);
    platform::Services& services = program_.services();
    // Today's lesson list follows the new number of lessons, on a school day only.
    if (program_.module().NoLessonsToday == 0 && services.regional.Weekday(services.clock.Today()) <= 5)
        program_.form<Form5>().ListTodaysLessons();
}

void Form4::Picture2_MouseMove(const platform::MouseEvent& e) {
    const auto x = static_cast<float>(e.x);
    if (!SliderTakesMove(e.button, x)) return;
    DaySettingsRecord& day = program_.module().DaySettings;
    FollowPointer(Shape2, x);
    day.LessonLength = LessonLengthAt(x);
    Label3.SetCaption(day.LessonLength.text());
    // The part bar keeps its widths in twips: the part minutes follow the new scale.
    state_.MinuteScale = MinuteScaleFor(day.LessonLength);
    UpdateLessonParts();
    ComputeBellTimes(day.LessonsPerDay);
}

void Form4::Picture3_MouseMove(int k, const platform::MouseEvent& e) {
    const auto x = static_cast<float>(e.x);
    Module1& m = program_.module();
    // No early return here, because the recomputation below runs in either case.
    if (SliderTakesMove(e.button, x)) {
        FollowPointer(Shape3[k], x);
        m.BellSchedule.BreakAfter[k + 1] = BreakAt(x);
        Label4[k].SetCaption(m.BellSchedule.BreakAfter[k + 1].text());
    }
    // Every move over a break slider recomputes the bell times, a value set or not.
    ComputeBellTimes(m.DaySettings.LessonsPerDay);
}

void Form4::Picture5_MouseMove(const platform::MouseEvent& e) {
    const auto x = static_cast<float>(e.x);
    if (!SliderTakesMove(e.button, x)) return;
    DaySettingsRecord& day = program_.module().DaySettings;
    FollowPointer(Shape5, x);
    const StartOfClasses start = StartAt(x);
    day.StartMinute = start.minute;
    day.StartHour = start.hour;
    Label13.SetCaption(day.StartHour.text() + ":" + day.StartMinute.text());
    ComputeBellTimes(day.LessonsPerDay);
}

void Form4::Picture4_MouseMove(const platform::MouseEvent& e) {
    const auto x = static_cast<float>(e.x);
    const PartBarZone zone = PartBarZoneAt(x);
    Picture4.SetMousePointer(zone == PartBarZone::Elsewhere ? platform::Pointer::Default
                                                            : platform::Pointer::Custom);
    if (zone != PartBarZone::Elsewhere && e.button == platform::LeftButton) {
        // Overrides the pointer chosen above while dragging; the next move without the button
        // restores it.
        Picture4.SetMousePointer(platform::Pointer::SizeWE);
        // The split is read from the segments, changed and written back before UpdateLessonParts
        // reads it again.
        PartBar bar = CurrentPartBar();
        DragPartBar(bar, zone, x);
        ShowPartBar(bar);
    }
    // Also a move without a button shows the part minutes anew.
    UpdateLessonParts();
}
