// The calendar-plan window's plans: which plan is shown, how it is read, chosen, deleted and written back.
#include <QFile>

#include "dailytools/form10.h"
#include "dailytools/plan_folder.h"
#include "dailytools/plan_lines.h"
#include "dailytools/plan_name.h"
#include "mainwindow/form5.h"
#include "model/program.h"
#include "model/safe_file.h"
#include "model/save_failure.h"

namespace {

const std::array<TextPair, 6> kPlanTexts{{
    {QString::fromUtf8("текст отсутствует"), QString::fromUtf8("текст відсутній")},
    {QString::fromUtf8("при необходимости можете упорядочить/изменить записи тем, д.з.,прим."),
     QString::fromUtf8("при необхідності можете упорядкувати/змінити записи тем, д.з.,прим.")},
    {QString::fromUtf8("Файл найден. "), QString::fromUtf8("Файл  знайдено. ")},
    {QString::fromUtf8(" На сегодня записи нет"), QString::fromUtf8(" На сьогодні запису немає")},
    {QString::fromUtf8("удалить "), QString::fromUtf8("видалити ")},
    {QString::fromUtf8("удаление ненужных файлов"), QString::fromUtf8("видалення непотрібних файлів ")},
}};

// The combo's text once its plan has been deleted.
const QString kPlanDeleted = QStringLiteral("======");

}  // namespace

QString Form10::PlanText(int pair) const {
    return PlanTexts[pair].pick(program_.module().LanguageFlag);
}

bool Form10::PlanFileExists(const QString& planName) const {
    return PlanNameNamesFile(planName) &&
           IsRegularFile(program_.services().folders.CurrentFile(PlanFileName(planName)));
}

void Form10::ListPlanFiles() {
    for (const QString& name : ListPlanNames(program_.services().folders.CurrentDirectory()))
        Combo1.AddItem(name);
}

void Form10::Form_Load() {
    ListPlanFiles();
    PlanTexts = kPlanTexts;
    Text1.SetEnabled(true);
}

void Form10::Form_Activate() {
    ShowCurrentLessonPlan();
}

void Form10::ShowCurrentLessonPlan() {
    const QString dayStatus = program_.form<Form5>().DayStatus();
    Combo1.SetText(dayStatus);
    LoadPlan(dayStatus);
    ShowPlanStatus();
}

void Form10::LoadPlan(const QString& planName) {
    if (!PlanFileExists(planName)) return;
    // Emptied before the read: a plan that cannot be read shows nothing, so nothing of another plan can
    // be written over it at the close.
    List1.Clear();
    Text1.SetText(QString());
    const auto bytes = ReadRegularFile(program_.services().folders.ProgramFile(PlanFileName(planName)));
    if (!bytes) return;
    const PlanContent plan = ReadPlanContent(*bytes, program_.services().clock.Today());
    Text1.SetText(plan.text);
    for (const QString& line : plan.todays) List1.AddItem(line);
}

void Form10::ShowPlanStatus() {
    if (Text1.Text().isEmpty()) {
        Label1.SetCaption(PlanText(0));
        SetWindowHeight(kCollapsedHeight);
    } else if (List1.ListCount() == 0) {
        Label1.SetCaption(PlanText(2) + PlanText(3));
        SetWindowHeight(kExpandedHeight);
    } else {
        Label1.SetCaption(PlanText(2));
        SetWindowHeight(kCollapsedHeight);
    }
    state_.CurrentPlanName = Combo1.Text();
    Text1.SetEnabled(true);
}

void Form10::Combo1_Click() {
    LoadPlan(Combo1.Text());
    ShowPlanStatus();
}

void Form10::Combo1_KeyUp() {
    Combo1.SetText(NoPlanChosen());
}

void Form10::Image1_Click() {
    if (Text1.Text().isEmpty()) return;
    if (WindowHeight() == kCollapsedHeight) {
        SetWindowHeight(kExpandedHeight);
        Label1.SetCaption(PlanText(1));
        Text1.SetEnabled(true);
    } else {
        SetWindowHeight(kCollapsedHeight);
    }
}

void Form10::Image5_Click() {
    const QString name = Combo1.Text();
    if (!PlanFileExists(name)) return;
    Module1& m = program_.module();
    m.MessageText = PlanText(4) + QStringLiteral("   ") + name + QStringLiteral(".txt");
    const int answer = program_.services().messages.Show(
        m.MessageText, platform::MsgBox::YesNo | platform::MsgBox::Exclamation, QStringLiteral("Qm"));
    if (answer != platform::MsgBox::Yes) return;
    // A plan that stays on disk stays shown, so the user sees it was not deleted.
    if (!QFile::remove(program_.services().folders.CurrentFile(PlanFileName(name)))) return;
    Combo1.Clear();
    ListPlanFiles();
    Combo1.SetText(kPlanDeleted);
    Text1.SetText(QString());
    SetWindowHeight(kCollapsedHeight);
}

void Form10::Form_Unload() {
    Form_Save();
}

void Form10::Form_Save() {
    const QString text = Text1.Text();
    if (text.isEmpty()) return;
    const QString name = state_.CurrentPlanName;
    // Only a plan file of exactly that name is rewritten: a name differing in letter case, or one that
    // names no file, writes nothing.
    if (!PlanNameNamesFile(name)) return;
    if (!ListPlanNames(program_.services().folders.CurrentDirectory()).contains(name)) return;
    const QString fileName = PlanFileName(name);
    if (!WriteFileSafely(program_.services().folders.ProgramFile(fileName), PlanWriteBackBytes(text)))
        ReportSaveFailure(program_, fileName);
}
