#include "reports/empty_plan_file.h"

#include <QFileInfo>

#include "dailytools/plan_name.h"
#include "model/safe_file.h"
#include "platform/services.h"

EmptyPlanFile CreateEmptyPlanFile(const platform::Folders& folders, const QString& planName) {
    if (!PlanNameNamesFile(planName)) return EmptyPlanFile::NamesNoFile;
    const QString name = PlanFileName(planName);
    const QString target = folders.ProgramFile(name);
    // Anything in the file's place counts: a folder there is not a plan to make.
    if (QFileInfo::exists(folders.CurrentFile(name)) || QFileInfo::exists(target))
        return EmptyPlanFile::Exists;
    return WriteFileSafely(target, QByteArrayLiteral("\"\"\r\n")) ? EmptyPlanFile::Created
                                                                  : EmptyPlanFile::Failed;
}
