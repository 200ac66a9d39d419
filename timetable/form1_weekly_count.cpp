// The statistics of a clicked cell: how often the week holds its class and subject.
#include <algorithm>

#include "model/program.h"
#include "timetable/form1.h"
#include "timetable/timetable_texts.h"
#include "timetable/weekly_count.h"

using namespace platform;
using namespace timetable;

namespace {
// The counters are kept as decimal text in their labels.
int CounterValue(const Label& counter) {
    return WholeNumberOf(TaggedValue::Text(counter.Caption())).value_or(0);
}
void RaiseCounter(Label& counter) {
    counter.SetCaption(QString::number(CounterValue(counter) + 1));
}
}  // namespace

void Form1::ShowWeeklyCount(const QString& classText, const QString& subjectText) {
    Label6.SetVisible(false);
    for (int c = 0; c < CellCount; ++c) {
        StyleCell(Label3[c], false, RGB(0, 0, 0), 0);
        StyleCell(Label4[c], false, RGB(0, 0, 0), 0);
    }
    if (classText.isEmpty() && subjectText.isEmpty()) return;

    const std::int16_t flag = program_.module().LanguageFlag;
    Label9.SetCaption("0");
    Label7.SetCaption("0");
    Label6.SetCaption(CountClosingWords.pick(flag));
    // Beyond eight lessons the rows would run into the next day's column.
    const int lessons = std::min<int>(program_.module().DaySettings.LessonsPerDay, MaxLessonsPerDay);
    for (int d = 0; d < SchoolDaysPerWeek; ++d) {
        for (int i = 1; i <= lessons; ++i) {
            const int c = CellIndex(d + 1, i);
            if (!Label3[c].Caption().isEmpty()) RaiseCounter(Label9);
            if (Label3[c].Caption() == classText && Label4[c].Caption() == subjectText) {
                RaiseCounter(Label7);
                StyleCell(Label3[c], true, RGB(255, 0, 0), 1);
                StyleCell(Label4[c], true, RGB(255, 0, 0), 1);
            }
        }
    }
    const int clicked = std::clamp(state_.HoverIndex, 0, CellCount - 1);
    Label6.SetCaption(
        WeeklyCountLine(flag, CounterValue(Label9), Cell(clicked), CounterValue(Label7), Label6.Caption()));
    Label6.SetVisible(true);
}
