#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/controls.h"
#include "platform/line_list.h"
#include "reports/report_engine.h"

class Program;

// The pair list of the latest build: it lives for the program's run, across closing and opening the
// report window. Readers read slots 1..PairCount only.
struct Form3State {
    int PairCount = 0;
    std::vector<QString> PairClasses = std::vector<QString>(PairSlots);
    std::vector<QString> PairSubjects = std::vector<QString>(PairSlots);
    std::vector<std::int16_t> PairLessonsPerWeek = std::vector<std::int16_t>(PairSlots);
    std::vector<WeekdayCounts> PairLessonsByWeekday = std::vector<WeekdayCounts>(1);
    std::vector<std::int16_t> PairLessonsGiven = std::vector<std::int16_t>(PairSlots);
};

// The report kinds, by their index in the kind list.
namespace ReportKind {
constexpr int GeneralReport = 0;
constexpr int AnalysisReport = 1;
constexpr int SummaryReport = 2;
constexpr int JournalReport = 3;
constexpr int FilterMode = 4;
}  // namespace ReportKind

// The report window: the lessons given between two dates, in four views and a class-and-subject filter.
class Form3 : public platform::Form {
public:
    explicit Form3(Program& program);

    // Listed from the bottom of the stack to the top.
    platform::ControlArray<platform::Image> Image2{"Image2", {2}};
    platform::Shape Shape1{"Shape1"};
    platform::Label Label3{"Label3"};
    platform::Shape Shape3{"Shape3"};
    platform::Label Label7{"Label7"};
    platform::Shape Shape6{"Shape6"};
    platform::Label Label2{"Label2"};
    platform::Shape Shape2{"Shape2"};
    platform::Label Label4{"Label4"};
    platform::Image Image20{"Image20"};
    platform::ControlArray<platform::Shape> Shape4{"Shape4", {0}};
    platform::Label Label5{"Label5"};
    platform::ComboBox Combo3{"Combo3", platform::ComboStyle::DropDownList};
    platform::ComboBox Combo1{"Combo1", platform::ComboStyle::DropDownList};
    platform::ComboBox Combo2{"Combo2", platform::ComboStyle::DropDownList};
    platform::ProgressBar ProgressBar1{"ProgressBar1"};
    platform::RichTextBox RichTextBox1{"RichTextBox1"};
    platform::Image Image1{"Image1"};
    platform::DatePicker DTPicker2{"DTPicker2"};
    platform::ControlArray<platform::Label> Label1{"Label1", 0, 1};
    platform::DatePicker DTPicker1{"DTPicker1"};
    // Never seen: the analysis (List1), journal (List2), pair journal (List3) and summary (List4) lines,
    // and the report help in Russian (0) and Ukrainian (1).
    platform::LineList List1{"List1"};
    platform::LineList List2{"List2"};
    platform::LineList List3{"List3"};
    platform::LineList List4{"List4"};
    platform::ControlArray<platform::Label> Label6{"Label6", 0, 1};
    // One-shot: the deferred build and the deferred journal view.
    platform::Timer Timer1{"Timer1"};
    platform::Timer Timer2{"Timer2"};

    // The accepted first and last day of the report range.
    QDate RangeStart;
    QDate RangeEnd;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;

    // The report engine and the writing of line lists into the view.
    void BuildReports();
    void AppendLinesToView(const platform::LineList& list, bool step);
    void AppendJournalToView();
    void StepReportProgress();

    void SetDefaultReportRange();
    void ScheduleReportBuild();
    void ShowJournalReport();
    void FillClassFilter();
    void FillSubjectFilter();
    void ShowPairJournal();
    void ShowReportHelp();

    // The office exports of the two buttons: the text into a new word-processor document, given back
    // unchanged; the blank calendar plan of the pair in List3 into a new spreadsheet.
    QString SpellCheck(const QString& text);
    void SpellCheckex();

private:
    void PlaceControls();
    void WireHandlers();

    void ChooseReportKind();
    void ChooseClass();
    void ChooseSubject();
    void CheckRangeStart();
    void CheckRangeEnd();
    void ExplainRefusedDate();
    void FilterStripClicked();
    void ToggleEditing();
    void MarkExportButton(platform::Shape& frame);
    void UnmarkExportButtons();
    void ExportToWord();
    void ExportToExcel();

    void ShowMessage(const QString& text);
    void SetFilterEnabled(bool enabled);

    Program& program_;
    Form3State& state_;
    bool building_ = false;
};
