// The report kinds, the journal view and the class-and-subject filter.
#include "dailytools/plan_name.h"
#include "model/program.h"
#include "reports/form3.h"
#include "reports/report_texts.h"

void Form3::SetFilterEnabled(bool enabled) {
    Combo1.SetEnabled(enabled);
    Combo3.SetEnabled(enabled);
}

// Only the general report builds; the other kinds show what the latest build left in the lists.
void Form3::ChooseReportKind() {
    switch (Combo2.ListIndex()) {
        case ReportKind::AnalysisReport:
        case ReportKind::SummaryReport: {
            SetFilterEnabled(false);
            platform::RichTextBox::Batch batch(RichTextBox1);
            RichTextBox1.SetText(QString());
            // The lists are already filled, so no progress is stepped.
            AppendLinesToView(Combo2.ListIndex() == ReportKind::AnalysisReport ? List1 : List4, false);
            return;
        }
        case ReportKind::JournalReport:
            SetFilterEnabled(false);
            // AppendJournalToView only adds text, so the view is emptied here. The writing waits
            // for Timer2, which lets this click finish first with the view hidden.
            RichTextBox1.SetText(QString());
            RichTextBox1.SetVisible(false);
            Timer2.SetEnabled(true);
            return;
        case ReportKind::FilterMode:
            SetFilterEnabled(true);
            FillClassFilter();
            return;
        // The general report lands here, as does any index not named above.
        default:
            ScheduleReportBuild();
            SetFilterEnabled(false);
            return;
    }
}

void Form3::ShowJournalReport() {
    AppendJournalToView();
    RichTextBox1.SetVisible(true);
}

// Classes are listed in the order of their first pair. Each is compared with all earlier slots:
// for 5A, 5B, 5A the third matches slot 1 and is left out.
void Form3::FillClassFilter() {
    Combo1.Clear();
    Combo3.Clear();
    Combo1.AddItem(report_texts::kAll);
    Combo3.AddItem(report_texts::kAll);
    for (int i = 1; i <= state_.PairCount; ++i) {
        const QString& classText = state_.PairClasses[i];
        bool listed = false;
        for (int e = 1; e < i && !listed; ++e) listed = state_.PairClasses[e] == classText;
        if (!listed) Combo1.AddItem(classText);
    }
    Combo1.SetListIndex(0);
    Combo3.SetListIndex(0);
}

void Form3::ChooseClass() {
    if (Combo1.Text() != report_texts::kAll) {
        FillSubjectFilter();
        return;
    }
    Combo3.Clear();
    Combo3.AddItem(report_texts::kAll);
    Combo3.SetListIndex(0);
    ScheduleReportBuild();
}

// Unlike the class list, this one gets no entry for all, so index 0 is a real subject. It must be
// selected before ShowPairJournal, which reads the text of both lists.
void Form3::FillSubjectFilter() {
    Combo3.Clear();
    for (int i = 1; i <= state_.PairCount; ++i) {
        if (state_.PairClasses[i] == Combo1.Text()) Combo3.AddItem(state_.PairSubjects[i]);
    }
    Combo3.SetListIndex(0);
    ShowPairJournal();
}

// The entry for all names no single pair, so there is no journal to look up.
void Form3::ChooseSubject() {
    if (Combo3.Text() != report_texts::kAll) ShowPairJournal();
}

// Searches the journal lines that the latest build left in List2, by the plan name made from the
// chosen class and subject; nothing is built anew. The lines found stay in List3 for the Excel
// export.
void Form3::ShowPairJournal() {
    List3.Clear();
    platform::RichTextBox::Batch batch(RichTextBox1);
    RichTextBox1.SetText(QString());
    const PairJournal journal = FindPairJournal(List2.Lines(), PlanName(Combo1.Text(), Combo3.Text()));
    RichTextBox1.AppendText(journal.viewText);
    List3.SetLines(journal.lines);
}
