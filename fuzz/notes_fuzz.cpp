// Dated notes: a note file read as the notes window and the main window's load read it, written back as
// the window saves it and read again; note names and the dates they stand for; the purge of passed notes
// and today's note over a notes folder holding the file.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "dailytools/note_file.h"
#include "dailytools/todays_note.h"
#include "model/safe_file.h"
#include "support/fuzz_support.h"

namespace {

// A file name of digits, now and then another character, as a hand-made notes folder may hold.
QString NoteName(fuzz::InputReader& input) {
    static const char kOthers[] = "0123456789-._a ";
    QString name;
    for (int n = 1 + input.byte() % 10; n > 0; --n) {
        const std::uint8_t b = input.byte();
        name += QChar(b < 200 ? char('0' + b % 10) : kOthers[b % 15]);
    }
    return name;
}

void CheckNames(const QString& name, const QDate& someDay, const QDate& today) {
    const std::vector<QDate> dates = NoteDates(name);
    QString digits = name;
    while (digits.startsWith('0')) digits.remove(0, 1);
    for (const QDate& date : dates) {
        fuzz::Check(date.isValid(), "a note name stands for a date that does not exist", name);
        fuzz::Check(NoteNumber(date) == digits, "a note name stands for a date of another name", name);
    }
    const bool passed =
        !dates.empty() && std::all_of(dates.begin(), dates.end(), [&](const QDate& d) { return d < today; });
    fuzz::Check(IsPassedNote(name, today) == passed, "a note passes otherwise than its dates", name);
    const std::vector<QDate> back = NoteDates(NoteNumber(someDay));
    fuzz::Check(std::find(back.begin(), back.end(), someDay) != back.end(),
                "the name of a day does not stand for it", NoteNumber(someDay));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::InputReader input(data, size);
    const QDate today = QDate(2026, 1, 1).addDays(input.byte() + 256 * (input.byte() % 4));
    const QDate someDay = QDate(1990, 1, 1).addDays(input.byte() * 97 + input.byte() * 7);
    const QString name = NoteName(input);
    CheckNames(name, someDay, today);
    const QByteArray bytes = input.rest();

    // The notes window: read, saved under the day's name, read again.
    const QString text = NoteText(bytes);
    const fuzz::FixedFolders folders;
    QDir(fuzz::ProgramFolder()).mkpath(QString::fromLatin1(kNoteFolder));
    const QString todays = fuzz::ProgramFile(NoteFile(today));
    fuzz::Check(WriteFileSafely(todays, NoteFileBytes(text)), "a note cannot be saved");
    fuzz::Check(NoteText(fuzz::FileBytes(todays)) == text, "a note saved reads back otherwise", text);

    // The main window's load over a folder holding today's note and the fuzzed one.
    const QString other = fuzz::ProgramFile(QString::fromLatin1(kNoteFolder) + '/' + name + ".txt");
    const bool separate = QFileInfo(other).absoluteFilePath() != QFileInfo(todays).absoluteFilePath();
    if (separate) fuzz::PutFile(QString::fromLatin1(kNoteFolder) + '/' + name + ".txt", bytes);
    PurgePassedNotes(folders, today);
    if (separate) {
        fuzz::Check(QFileInfo::exists(other) == !IsPassedNote(name, today),
                    "the purge kept a passed note or deleted one to come", name);
    }
    fuzz::Check(QFileInfo::exists(todays), "the purge deleted today's note");
    const std::optional<QString> taken = TakeTodaysNote(folders, today);
    fuzz::Check(taken.has_value() && *taken == text, "today's note shows another text", text);
    fuzz::Check(!QFileInfo::exists(todays), "today's note stays after it was shown");
    QFile::remove(other);
    return 0;
}
