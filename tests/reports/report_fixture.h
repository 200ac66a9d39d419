#pragma once

#include <QDir>
#include <QFile>

#include "calendar/calendar_bytes.h"
#include "calendar/form9.h"
#include "reports/form3.h"
#include "support/controls.h"
#include "support/qm_test.h"
#include "timetable/form1.h"

// A program on Sunday 14 September 2025 of the school year 2025/26, five lessons a day, with a public
// holiday on Wednesday 10 September, and helpers to fill the timetable and drive the report window.
class ReportTest : public QmTest {
protected:
    explicit ReportTest(bool separateFolders = false) : QmTest(separateFolders) {
        fakes.clock.Set(QDate(2025, 9, 14), QTime(10, 0));
        module().DaySettings.LessonsPerDay = 5;
        WriteCalendar({"10.09.2025   " + calendar_bytes::kIndependenceDay});
        QDir(fakes.folders.CurrentDirectory()).mkpath("pl");
        QDir(fakes.folders.ProgramFolder()).mkpath("pl");
    }

    void WriteCalendar(std::initializer_list<QByteArray> holidays) {
        WriteProgramFile("param.txt", calendar_bytes::File(calendar_bytes::kYear2025, holidays));
    }
    // A timetable cell of day 1..5 and lesson 1..8, as the timetable window shows it.
    void SetCell(int day, int lesson, const QString& classText, const QString& subjectText) {
        Form1& timetable = program().form<Form1>();
        timetable.Label3[CellIndex(day, lesson)].SetCaption(classText);
        timetable.Label4[CellIndex(day, lesson)].SetCaption(subjectText);
    }
    // The pairs (5А, матем) on Monday 1, Tuesday 2 and Wednesday 3; (5А, фіз) on Monday 2; (6Б, матем) on
    // Tuesday 1 and twice on Friday; a cell of lesson 6 beyond the lessons per day.
    void SetSampleTimetable() {
        const QString maths = QString::fromUtf8("матем");
        SetCell(1, 1, QString::fromUtf8("5А"), maths);
        SetCell(1, 2, QString::fromUtf8("5А"), QString::fromUtf8("фіз"));
        SetCell(1, 6, QString::fromUtf8("7В"), QString::fromUtf8("хім"));
        SetCell(2, 1, QString::fromUtf8("6Б"), maths);
        SetCell(2, 2, QString::fromUtf8("5А"), maths);
        SetCell(3, 3, QString::fromUtf8("5А"), maths);
        SetCell(5, 1, QString::fromUtf8("6Б"), maths);
        SetCell(5, 2, QString::fromUtf8("6Б"), maths);
    }

    // The window loaded (its first build scheduled), then the build run as the timer's tick runs it.
    Form3& Reports() { return program().form<Form3>(); }
    Form3& Built() {
        Form3& window = Reports();
        window.Timer1.Fire();
        return window;
    }
    // The user's choice of an item in a list.
    static void Choose(platform::ComboBox& combo, int index) {
        combo.SetListIndex(index);
        combo.Click();
    }
    static void Choose(platform::ComboBox& combo, const QString& item) {
        for (int i = 0; i < combo.ListCount(); ++i) {
            if (combo.List(i) == item) return Choose(combo, i);
        }
        ADD_FAILURE() << "no item " << item.toStdString();
    }
    static QString Golden(const QString& name) {
        QFile file(QStringLiteral(QM_SOURCE_DIR "/tests/data/") + name);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    QByteArray ReadCurrentFile(const QString& name) const {
        QFile file(CurrentFile(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};
