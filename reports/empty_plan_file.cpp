#include "reports/empty_plan_file.h"

#include <QFileInfo>

#include "dailytools/plan_name.h"
#include "model/safe_file.h"
#include "platform/services.h"

namespace {
// Anything in the file's place counts, a dangling link included.
bool SomethingAt(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}
}  // namespace

EmptyPlanFile CreateEmptyPlanFile(const platform::Folders& folders, const QString& planName) {
    if (!PlanNameNamesFile(planName)) return EmptyPlanFile::NamesNoFile;
    const QString name = PlanFileName(planName);
    const QString target = folders.ProgramFile(name);
    if (SomethingAt(folders.CurrentFile(name)) || SomethingAt(target)) return EmptyPlanFile::Exists;
    return WriteFileSafely(target, QByteArrayLiteral("\"\"\r\n")) ? EmptyPlanFile::Created
                                                                  : EmptyPlanFile::Failed;
}
