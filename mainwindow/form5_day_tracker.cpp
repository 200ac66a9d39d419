// The day tracker: the period finder (Timer2) finds the lesson or break running now and hands over to the
// countdown (Timer1), which counts its seconds without reading the clock again, shrinks the cover over the
// lesson bar, plays the part signal and rings the bell at the end; the clock (Timer3) shows the time.
#include "mainwindow/countdown.h"
#include "mainwindow/day_status.h"
#include "mainwindow/form5.h"
#include "mainwindow/main_window_texts.h"
#include "mainwindow/period_finder.h"
#include "model/program.h"
#include "structure/form4.h"
#include "timetable/form1.h"

namespace texts = main_window_texts;

namespace {
QString Text(double number) {
    return QString::number(number, 'g', 15);
}

// The clock takes the countdown's step and shows the time at once: the program then wakes once a second
// for both timers instead of twice.
void KeepClockInStep(platform::Timer& clock) {
    if (!clock.Enabled()) return;
    clock.SetInterval(clock.Interval());
    clock.Fire();
}
}  // namespace

void Form5::Timer2_Timer() {
    if (TodaysWeekday() > SchoolDaysPerWeek) return;
    Label11.SetCaption({});
    Label17.SetCaption({});
    const Module1& m = program_.module();
    const QTime now = program_.services().clock.Now().time();
    const double minuteOfDay = 60 * now.hour() + now.minute();
    const FoundPeriod found = FindPeriod(minuteOfDay, m.DaySettings, m.BellSchedule);
    LessonIndex = found.lesson;
    MinutesIntoLesson = found.minutesIntoLesson;
    switch (found.kind) {
        case PeriodKind::Lesson:
            LessonFound(found.lesson, found.minutesIntoLesson, now.second());
            break;
        case PeriodKind::Break:
            BreakFound(found.lesson, found.minutesIntoLesson, now.second());
            break;
        case PeriodKind::Ahead:
        case PeriodKind::Over:
            NoPeriod(found.lesson, minuteOfDay);
            break;
        case PeriodKind::NoLessons:
            break;
    }
}

void Form5::LessonFound(int i, double m, int s) {
    const Module1& module = program_.module();
    const auto flag = module.LanguageFlag;
    const auto& bells = module.BellSchedule;
    const double length = module.DaySettings.LessonLength.number();
    CoverStep = Picture4.Height() / length / 60;
    TickCount = 0;
    PeriodSeconds = 60 * (length - m) - s;
    const double v = Shape1.Height() - 60 * CoverStep * m - CoverStep * s;
    if (v > CoverFloor) Shape1.SetHeight(v);
    Label6.SetCaption(LessonDayStatus(GetTimetableCell(program_, CellIndex(TodaysWeekday(), i)), flag));
    Label10[0].SetCaption(Label1[0].Caption());
    Label10[1].SetCaption(Label1[1].Caption());
    Label5.SetCaption(QString::number(i));
    Label7.SetCaption(Text(length));
    Label8.SetCaption(Text(m));
    Label9.SetCaption(Text(length - m));
    Label11.SetCaption(texts::FromPrefix.pick(flag) + bells.LessonStartHour[i].text() + ":" +
                       bells.LessonStartMinute[i].text());
    Label17.SetCaption(texts::ToPrefix + bells.LessonEndHour[i].text() + ":" +
                       bells.LessonEndMinute[i].text());
    Timer2.SetEnabled(false);
    Label1[2].SetCaption(texts::ElapsedCaption.pick(flag));
    Label1[3].SetCaption(texts::RemainingCaption.pick(flag));
    if (PeriodSeconds == 60 * length) PlaySignal(BellSoundPath);
    SecondOfMinute = s;
    Timer1.SetEnabled(true);
    KeepClockInStep(Timer3);
}

void Form5::BreakFound(int i, double m, int s) {
    const Module1& module = program_.module();
    const auto flag = module.LanguageFlag;
    const auto& bells = module.BellSchedule;
    const double length = module.DaySettings.LessonLength.number();
    const double pause = bells.BreakAfter[i].number();
    TickCount = 0;
    PeriodSeconds = 60 * (length + pause - m) - s;
    CoverStep = Picture4.Height() / pause / 60;
    const double v = Shape1.Height() - 60 * CoverStep * (m - length) - CoverStep * s;
    if (v > CoverFloor) Shape1.SetHeight(v);
    Label11.SetCaption(texts::FromPrefix.pick(flag) + bells.LessonEndHour[i].text() + ":" +
                       bells.LessonEndMinute[i].text());
    Label17.SetCaption(texts::ToPrefix + bells.LessonStartHour[i + 1].text() + ":" +
                       bells.LessonStartMinute[i + 1].text());
    Label10[0].SetCaption(Label1[4].Caption());
    Label10[1].SetCaption(Label1[5].Caption());
    Label5.SetCaption(QString::number(i));
    Label6.SetCaption({});
    Label7.SetCaption(Text(pause));
    Label8.SetCaption(Text(m - length));
    Label9.SetCaption(Text(length + pause - m));
    SecondOfMinute = s;
    Timer2.SetEnabled(false);
    Label1[2].SetCaption(texts::ElapsedCaption.pick(flag));
    Label1[3].SetCaption(texts::RemainingCaption.pick(flag));
    if (PeriodSeconds == 60 * pause) PlaySignal(BellSoundPath);
    Timer1.SetEnabled(true);
    KeepClockInStep(Timer3);
}

void Form5::NoPeriod(int n, double minuteOfDay) {
    const Module1& module = program_.module();
    const auto flag = module.LanguageFlag;
    const auto& bells = module.BellSchedule;
    Label6.SetCaption(texts::ClassesAhead.pick(flag));
    ClearLessonInfo();
    if (minuteOfDay >= 60 * bells.LessonEndHour[n].number() + bells.LessonEndMinute[n].number()) {
        Label6.SetCaption(texts::ClassesOver.pick(flag));
        ClearLessonInfo();
        Timer2.SetEnabled(false);
    }
}

CountdownState Form5::Countdown() const {
    return {TickCount, SecondOfMinute, Shape1.Height()};
}

CountdownRules Form5::CountdownRulesNow() const {
    // The lesson's length and parts are read at every tick: the structure window may change them while a
    // period is counted.
    const Module1& module = program_.module();
    const auto& parts = module.BellSchedule.PartMinutes;
    return {PeriodSeconds,     CoverStep,         module.DaySettings.LessonLength.number(),
            parts[1].number(), parts[3].number(), LessonBarLength};
}

void Form5::Timer1_Timer() {
    const CountdownTick tick = NextCountdownTick(Countdown(), CountdownRulesNow());
    TickCount = tick.after.tickCount;
    if (tick.periodOver) {
        PlaySignal(BellSoundPath);
        SecondOfMinute = tick.after.secondOfMinute;
        Shape1.SetHeight(tick.after.coverHeight);
        Timer1.SetEnabled(false);
        Timer2.SetEnabled(true);
        return;
    }
    if (tick.after.coverHeight != Shape1.Height()) Shape1.SetHeight(tick.after.coverHeight);
    SecondOfMinute = tick.after.secondOfMinute;
    if (tick.partSignal) PlaySignal(PartSoundPath);
    if (tick.minuteCaptions) ApplyMinuteCaptions();
}

int Form5::QuietCountdownTicks(int most) const {
    // A tick is quiet when it rings nothing, steps no caption and leaves the cover on the same pixels.
    const CountdownRules rules = CountdownRulesNow();
    const QRect shown = Shape1.geometry();
    CountdownState state = Countdown();
    int quiet = 0;
    for (; quiet < most; ++quiet) {
        const CountdownTick tick = NextCountdownTick(state, rules);
        if (tick.periodOver || tick.partSignal || tick.minuteCaptions) break;
        if (Shape1.PlaceAt(Shape1.Left(), Shape1.Top(), Shape1.Width(), tick.after.coverHeight) != shown)
            break;
        state = tick.after;
    }
    return quiet;
}

void Form5::ApplyMinuteCaptions() {
    // The captions are empty only when the panel was cleared while a period is counted (a load run again
    // that found no lessons today): they stay empty until the next find.
    if (!Label8.Caption().isEmpty()) {
        Label8.SetCaption(Text(TaggedValue::Text(Label8.Caption()).number() + 1));
    }
    if (!Label9.Caption().isEmpty()) {
        Label9.SetCaption(Text(TaggedValue::Text(Label9.Caption()).number() - 1));
    }
}

void Form5::Timer3_Timer() {
    auto& services = program_.services();
    Label4.SetCaption(services.regional.TimeText(services.clock.Now().time()));
}

void Form5::PlaySignal(const QString& path) {
    if (SoundMuted != 0) return;
    // A sound that cannot be played is no reason to stop the tracking.
    (void)program_.services().sound.Play(path, platform::SoundFlags::Async | platform::SoundFlags::NoStop);
}

void Form5::ClearLessonInfo() {
    for (platform::Label* label : {&Label10[0], &Label10[1], &Label1[2], &Label1[3], &Label5, &Label7,
                                   &Label11, &Label17, &Label8, &Label9}) {
        label->SetCaption({});
    }
}

void Form5::BuildLessonBar() {
    Form4& structure = program_.form<Form4>();
    for (int i = 0; i <= 2; ++i) Shape4[i].SetHeight(structure.Shape4[i].Width());
    Shape4[1].SetTop(Shape4[2].Height());
    Shape4[0].SetTop(Shape4[1].Top() + Shape4[1].Height());
}

void Form5::RestartLessonTracking() {
    if (program_.module().NoLessonsToday != 0) {
        Timer2.SetEnabled(false);
        return;
    }
    if (TodaysWeekday() > SchoolDaysPerWeek) return;
    Timer1.SetEnabled(false);
    Timer2.SetEnabled(false);
    BuildLessonBar();
    Shape1.SetHeight(LessonBarLength);
    const auto flag = program_.module().LanguageFlag;
    Label1[2].SetCaption(texts::ElapsedCaption.pick(flag));
    Label1[3].SetCaption(texts::RemainingCaption.pick(flag));
    Timer2.SetEnabled(true);
}
