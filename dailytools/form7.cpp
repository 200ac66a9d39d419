#include "dailytools/form7.h"

#include <QDir>
#include <QFileInfo>

#include "dailytools/form7_texts.h"
#include "dailytools/note_file.h"
#include "dailytools/note_pictures.h"
#include "model/day_records.h"
#include "model/program.h"
#include "model/safe_file.h"
#include "model/save_failure.h"

using namespace platform;

Form7::Form7(Program& program) : Form("Form7"), program_(program) {
    SetCaption(QString());
    SetWindowStyle(FormBorder::FixedToolWindow, false);
    Resize(3225, 2010);
    SetBackColor(0x00E0E0E0);

    Image1.SetStretch(true);
    Image1.SetPicture(NotePaperPicture(TwipsToPixels(3975), TwipsToPixels(2775)));
    Image1.Place(this, 0, 0, 3975, 2775);

    DTPicker1.Place(this, 120, 70, 1335, 255);

    Text1.SetScrollBars(2);
    Text1.SetMaxLength(kNoteLength);
    Text1.SetBackColor(0x00C0C0C0);
    Text1.Place(this, 40, 360, 3135, 1335);

    Label1.SetForeColor(0x000000FF);
    Label1.Place(this, 45, 1725, 3165, 315);

    DTPicker1.Change = [this] { DTPicker1_Change(); };
    DTPicker1.Click = [this] { ShowPickedDateText(); };
    DTPicker1.MouseUp = [this](const MouseEvent&) { DTPicker1_MouseUp(); };
    Text1.KeyPress = [this](int& keyAscii) { Text1_KeyPress(keyAscii); };
    Text1.KeyUp = [this](int, int) { Text1_KeyUp(); };
    Text1.Click = [this] { Label1.SetCaption(QString()); };
}

void Form7::Form_Load() {
    const QString folder = program_.services().folders.CurrentFile(kNoteFolder);
    // A folder that cannot be created shows when a note cannot be saved; the window opens all the same.
    if (!QFileInfo::exists(folder)) QDir().mkdir(folder);
    DTPicker1.SetValue(program_.services().clock.Today().addDays(1));
    ShowPickedDateText();
}

void Form7::Form_Unload() {
    Form_Save();
}

void Form7::Form_Save() {
    if (Text1.Text() != PickedDateText()) SaveNote();
}

void Form7::DTPicker1_Change() {
    const QDate today = program_.services().clock.Today();
    Label1.SetCaption(QString());
    if (IsDayOff(DTPicker1.Value())) {
        ShowMessage(form7_texts::DayOffNoteMessage);
        // Tomorrow may itself be a day off: it is taken as it is.
        DTPicker1.SetValue(today.addDays(1));
    } else if (DTPicker1.Value() < today) {
        DTPicker1.SetValue(today);
        ShowMessage(InvalidDateMessage);
    }
    // A text typed and not saved is dropped.
    ShowPickedDateText();
}

void Form7::DTPicker1_MouseUp() {
    // The release comes before the click that puts the date text back: a note typed is saved first.
    if (Text1.Text() != PickedDateText()) SaveNote();
}

void Form7::Text1_KeyPress(int&) {
    // The box's own limit refuses the character; this only says why.
    if (Text1.Text().size() == kNoteLength) ShowMessage(form7_texts::NoteLengthMessage);
}

void Form7::Text1_KeyUp() {
    if (!IsDayOff(DTPicker1.Value())) return;
    ShowMessage(form7_texts::DayOffNoteMessage);
    Text1.SetText(QString());
}

void Form7::SaveNote() {
    const QString file = NoteFile(DTPicker1.Value());
    const QByteArray bytes = NoteFileBytes(Text1.Text());
    if (WriteFileSafely(program_.services().folders.ProgramFile(file), bytes)) {
        reportedFailure_.clear();
        return;
    }
    // The user must know the note is lost, but not hear of the same loss at every release.
    const QByteArray failure = file.toUtf8() + '\0' + bytes;
    if (failure == reportedFailure_) return;
    reportedFailure_ = failure;
    ReportSaveFailure(program_, QDir::toNativeSeparators(file));
}

QString Form7::PickedDateText() const {
    return program_.services().regional.ShortDate(DTPicker1.Value());
}

bool Form7::IsDayOff(const QDate& date) const {
    return program_.services().regional.Weekday(date) > SchoolDaysPerWeek;
}

void Form7::ShowMessage(const TextPair& message) {
    Module1& m = program_.module();
    m.MessageText = message.pick(m.LanguageFlag);
    Label1.SetCaption(m.MessageText);
}

void Form7::ShowPickedDateText() {
    Text1.SetText(PickedDateText());
}
