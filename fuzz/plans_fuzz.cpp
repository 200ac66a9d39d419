// Calendar plans: a plan file read as the plan window shows it on a day, written back as the window
// writes it at its close, and read again; and the plan name of a timetable cell's two texts, which must
// name one file in the plan folder or none, as the report window makes it.
#include <QDir>
#include <QFileInfo>

#include "dailytools/plan_folder.h"
#include "dailytools/plan_lines.h"
#include "dailytools/plan_name.h"
#include "model/ansi_text.h"
#include "model/safe_file.h"
#include "reports/empty_plan_file.h"
#include "support/fuzz_support.h"

namespace {

// A text of a timetable record: at most 26 bytes.
QString CellText(fuzz::InputReader& input) {
    QByteArray bytes;
    for (int n = input.byte() % 27; n > 0; --n) bytes.append(char(input.byte()));
    return FromAnsi(bytes);
}

// The report window gives every pair of the week an empty plan file under the pair's plan name.
void CheckName(const QString& name) {
    QDir(fuzz::ProgramFolder()).mkpath(QString::fromLatin1(kPlanFolder));
    const fuzz::FixedFolders folders;
    const EmptyPlanFiles plans(folders);
    const EmptyPlanFile made = plans.Create(name);
    fuzz::Check(PlanNameNamesFile(name) || made == EmptyPlanFile::NamesNoFile,
                "a plan name that names no file was given a file", name);
    if (made != EmptyPlanFile::Created) return;
    const QString path = fuzz::ProgramFile(PlanFileName(name));
    // The file lies in the plan folder itself, whatever the name holds.
    const QString folder = QDir(fuzz::ProgramFile(QString::fromLatin1(kPlanFolder))).canonicalPath();
    fuzz::Check(QFileInfo(QFileInfo(path).absolutePath()).canonicalFilePath() == folder,
                "a plan name names a file outside the plan folder", name);
    fuzz::Check(ReadPlanContent(fuzz::FileBytes(path), QDate(2026, 12, 9)).text.isEmpty(),
                "an empty plan file shows plan lines", name);
    fuzz::Check(plans.Create(name) == EmptyPlanFile::Exists, "an empty plan file is made twice", name);
    const QStringList listed = ListPlanNames(fuzz::ProgramFolder());
    for (const QString& other : listed) {
        fuzz::Check(QFileInfo(fuzz::ProgramFile(PlanFileName(other))).isFile(), "a listed plan names no file",
                    other);
    }
    fuzz::Check(listed.contains(name) || name.startsWith('.'), "a plan made is not listed", name);
    QFile::remove(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::InputReader input(data, size);
    const QDate today = QDate(2026, 1, 1).addDays(input.byte() + 256 * (input.byte() % 2));
    const QString name = PlanName(CellText(input), CellText(input));
    CheckName(name);

    const QByteArray bytes = input.rest();
    const PlanContent read = ReadPlanContent(bytes, today);
    for (const QString& line : read.todays) {
        fuzz::Check(IsPlanLine(line) && IsPlanLineOfDay(line, today), "a line of another day is today's",
                    line);
        const int position = PlanDatePosition(line);
        fuzz::Check(position >= 7 && position <= 9, "a plan line's date lies elsewhere", line);
    }

    const QString path = fuzz::ProgramFile(QStringLiteral("plan.txt"));
    fuzz::Check(WriteFileSafely(path, PlanWriteBackBytes(read.text)), "a plan cannot be written back");
    const PlanContent again = ReadPlanContent(fuzz::FileBytes(path), today);
    fuzz::Check(again.text == read.text, "a plan written back reads other lines", read.text);
    fuzz::Check(again.todays == read.todays, "a plan written back has other lines today", read.text);
    return 0;
}
