#pragma once

#include <QDir>
#include <QFile>

#include "dailytools/form10.h"
#include "mainwindow/main_window_fixture.h"
#include "model/ansi_text.h"
#include "support/controls.h"

// The calendar-plan window beside a main window loaded on Friday 20 November 2026, whose day status
// the tests set as the day tracker would.
class PlanWindowTest : public main_window_testing::MainWindowTest {
public:
    static QDate PlanDay() { return QDate(2026, 11, 20); }
    static QString U(const char* text) { return QString::fromUtf8(text); }
    // A lesson line as the spreadsheet saves it.
    static QString Lesson(const char* number, const char* date, const char* topic = "тема") {
        return U("№  ") + number + "\t." + date + ".\t" + U(topic) + "\t\t";
    }
    // What the text box shows of plan lines: each followed by CR LF.
    static QString Shown(const QStringList& lines) {
        QString text;
        for (const QString& line : lines) text += line + "\r\n";
        return text;
    }

protected:
    // Ukrainian unless a test chooses Russian.
    explicit PlanWindowTest(bool separateFolders = false) : MainWindowTest(separateFolders) {
        UseLanguage(0);
    }

    // The main window with its tracking stopped, so that its day status is the test's.
    Form5& Main() {
        if (!program().isLoaded<Form5>()) {
            LoadDay(PlanDay(), QTime(10, 0));
            Form5& main = program().form<Form5>();
            main.Timer1.SetEnabled(false);
            main.Timer2.SetEnabled(false);
            main.Timer3.SetEnabled(false);
            fakes.messages.shown.clear();
        }
        return program().form<Form5>();
    }
    void SetDayStatus(const QString& status) { Main().Label6.SetCaption(status); }

    // A plan file in the plan folder (the program folder and the current directory are one unless split).
    void WritePlan(const QString& name, const QByteArray& bytes) const {
        WriteIn(ProgramFile("pl"), name, bytes);
    }
    void WritePlanLines(const QString& name, const QStringList& lines) const {
        WritePlan(name, ToAnsi(Shown(lines)));
    }
    static void WriteIn(const QString& folder, const QString& name, const QByteArray& bytes) {
        QDir().mkpath(folder);
        QFile file(QDir(folder).filePath(name + ".txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadPlan(const QString& name) const { return ReadProgramFile("pl/" + name + ".txt"); }
    bool PlanExists(const QString& name) const { return QFile::exists(CurrentFile("pl/" + name + ".txt")); }

    // The plan window shown and activated with the given day status, as the main window's button does.
    Form10& OpenPlans(const QString& dayStatus) {
        SetDayStatus(dayStatus);
        Form10& plans = program().show<Form10>();
        platform::testing::ShowForTest(plans);
        return plans;
    }
    // The user works in the main window, then comes back to the plan window.
    void ComeBack(const QString& dayStatus) {
        SetDayStatus(dayStatus);
        program().Show(Main());
        program().Show(program().form<Form10>());
    }
    void ClosePlans() { program().unload<Form10>(); }
    QString CurrentPlanName() { return program().state<Form10State>().CurrentPlanName; }
};
