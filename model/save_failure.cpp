/*
 * Queues failed saves and damaged reads in the program's PendingReports and shows them as message
 * boxes in the current language. Both report functions add to a queue; TellPendingReports then
 * empties the queues and words the boxes. While a SaveBatch is open the queues just fill, and the
 * destructor that brings batchDepth back to 0 shows them. A failed save is told at once outside a
 * batch, whereas a damaged file is handed to TellReportsLater.
 */
#include "model/save_failure.h"

#include <QFileInfo>
#include <utility>

#include "model/program.h"
#include "model/safe_file.h"
#include "model/text_pair.h"

namespace {

const TextPair kCannotSave{QString::fromUtf8("Не удалось сохранить файл %1. Изменения не записаны."),
                           QString::fromUtf8("Не вдалося зберегти файл %1. Зміни не записані.")};
const TextPair kCannotSaveSeveral{QString::fromUtf8("Не удалось сохранить файлы %1. Изменения не записаны."),
                                  QString::fromUtf8("Не вдалося зберегти файли %1. Зміни не записані.")};
const TextPair kDamaged{QString::fromUtf8("Файл %1 повреждён: вместо неверных данных использованы значения "
                                          "по умолчанию."),
                        QString::fromUtf8("Файл %1 пошкоджено: замість хибних даних використано значення "
                                          "за замовчуванням.")};
const TextPair kCopyKept{QString::fromUtf8(" Копия повреждённого файла сохранена как %1."),
                         QString::fromUtf8(" Копію пошкодженого файлу збережено як %1.")};

// Leaves the text in the module's MessageText as well as showing it, so that field holds the
// latest report afterwards.
void Tell(Program& program, const QString& text) {
    Module1& m = program.module();
    m.MessageText = text;
    program.services().messages.Show(m.MessageText, platform::MsgBox::OkOnly | platform::MsgBox::Exclamation,
                                     "Qm");
}

}  // namespace

void ReportSaveFailure(Program& program, const QString& fileName) {
    PendingReports& pending = program.reports();
    // A file that fails twice before the user is told is named once in the message.
    if (!pending.failedFiles.contains(fileName)) pending.failedFiles.append(fileName);
    TellPendingReports(program);
}

QString DamagedCopyPath(const QString& path) {
    return path + QStringLiteral(".damaged");
}

void ReportDamagedFile(Program& program, const QString& path, const std::optional<QByteArray>& bytes) {
    PendingReports& pending = program.reports();
    // The absolute path is the key, so a relative and a full spelling of one file count as the
    // same. Returning here also keeps the first copy: a second report would otherwise overwrite it
    // with later bytes.
    if (!pending.damagedPaths.insert(QFileInfo(path).absoluteFilePath()).second) return;
    // copyName starts empty and stays so when there are no bytes or the copy cannot be written;
    // the message then leaves out its second sentence.
    PendingReports::Damaged damaged{QFileInfo(path).fileName(), {}};
    // The copy is made now, before any save can write over the file.
    if (bytes && WriteFileSafely(DamagedCopyPath(path), *bytes))
        damaged.copyName = QFileInfo(DamagedCopyPath(path)).fileName();
    pending.damaged.push_back(damaged);
    // A file is read during a load: the user is told once the running handler has returned.
    program.TellReportsLater();
}

void TellPendingReports(Program& program, bool force) {
    PendingReports& pending = program.reports();
    // The queues are left untouched here, so a later call still finds everything.
    if (pending.batchDepth > 0 && !force) return;
    // Taken out first: a box runs events, and they may bring more.
    const std::vector<PendingReports::Damaged> damaged = std::exchange(pending.damaged, {});
    // Both queues are emptied before the first box opens. A report arriving while a box is up goes
    // into the fresh queues and cannot disturb the loop below.
    const QStringList failed = std::exchange(pending.failedFiles, {});
    const std::int16_t flag = program.module().LanguageFlag;
    for (const PendingReports::Damaged& file : damaged) {
        QString text = kDamaged.pick(flag).arg(file.fileName);
        if (!file.copyName.isEmpty()) text += kCopyKept.pick(flag).arg(file.copyName);
        Tell(program, text);
    }
    // All failed files share one box: one name takes the singular text, two are joined as "a, b"
    // in the plural one, and an empty list shows nothing.
    if (failed.size() == 1) Tell(program, kCannotSave.pick(flag).arg(failed.front()));
    if (failed.size() > 1)
        Tell(program, kCannotSaveSeveral.pick(flag).arg(failed.join(QStringLiteral(", "))));
}

SaveBatch::SaveBatch(Program& program) : program_(program) {
    ++program_.reports().batchDepth;
}

// Batches may nest: closing an inner one takes the depth from 2 to 1 and tells nothing, closing
// the outer one reaches 0 and tells all.
SaveBatch::~SaveBatch() {
    if (--program_.reports().batchDepth == 0) TellPendingReports(program_);
}
