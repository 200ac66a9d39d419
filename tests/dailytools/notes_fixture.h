#pragma once

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "dailytools/form7.h"
#include "dailytools/note_file.h"
#include "mainwindow/main_window_fixture.h"

namespace notes_testing {

// The main window on the fake services with a notes folder to fill, and the notes window to drive.
class NotesTest : public main_window_testing::MainWindowTest {
protected:
    explicit NotesTest(bool separateFolders = false) : MainWindowTest(separateFolders) {}

    // A file in the notes folder of the current directory.
    QString NotePath(const QString& name) const { return CurrentFile(QString(kNoteFolder) + "/" + name); }
    void WriteNote(const QString& name, const QByteArray& bytes) const {
        QDir().mkpath(CurrentFile(kNoteFolder));
        QFile file(NotePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    bool NoteExists(const QString& name) const { return QFileInfo::exists(NotePath(name)); }
    QByteArray ReadNote(const QString& name) const {
        QFile file(NotePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The names in the notes folder, sorted.
    std::vector<std::string> NoteFolder() const {
        std::vector<std::string> names;
        for (const QString& name : QDir(CurrentFile(kNoteFolder)).entryList(QDir::Files | QDir::Hidden)) {
            names.push_back(name.toStdString());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // The main window loaded on a day at ten o'clock.
    Form5& LoadOn(const QDate& date) { return LoadDay(date, QTime(10, 0, 0)); }

    // The notes window loaded and shown on a day (tomorrow picked).
    Form7& OpenNotes(const QDate& today) {
        fakes.clock.Set(today, QTime(10, 0, 0));
        // The language stored in cl.bzd, as the start-up takes it.
        LoadLanguageFlag(program());
        Form7& notes = program().show<Form7>();
        platform::testing::ShowForTest(notes);
        return notes;
    }
    static QPlainTextEdit& Editor(Form7& notes) { return *notes.Text1.findChild<QPlainTextEdit*>(); }
    // Keys typed into the note box, each pressed and released.
    static void Type(Form7& notes, const QString& text) { QTest::keyClicks(&Editor(notes), text); }
    static void Key(Form7& notes, Qt::Key key) { QTest::keyClick(&Editor(notes), key); }
    // The user's pick of a date: the picker takes it and raises Change.
    static void Pick(Form7& notes, const QDate& date) {
        notes.DTPicker1.SetValue(date);
        notes.DTPicker1.Change();
    }
    // A left click on the picker's date field, through the window: MouseUp, then Click.
    static void ClickPicker(Form7& notes) { platform::testing::ClickAt(notes, 300, 190); }
};

}  // namespace notes_testing
