/*
 * Joins a plan name into a path in each of two folders, looks for something at either place, and
 * only then writes a new file into the second. Each refusal returns before the write.
 */
#include "reports/empty_plan_file.h"

#include <QFileInfo>

#include "dailytools/plan_name.h"
#include "model/safe_file.h"
#include "platform/services.h"

EmptyPlanFiles::EmptyPlanFiles(const platform::Folders& folders)
    : lookedFor_(folders.CurrentFile(QString::fromLatin1(kPlanFolder)) + QLatin1Char('/')),
      made_(folders.ProgramFile(QString::fromLatin1(kPlanFolder)) + QLatin1Char('/')) {}

EmptyPlanFile EmptyPlanFiles::Create(const QString& planName) const {
    // The name goes into both paths unaltered, so it is tested before they are built.
    if (!PlanNameNamesFile(planName)) return EmptyPlanFile::NamesNoFile;
    const QString name = planName + QStringLiteral(".txt");
    const QString found = lookedFor_ + name;
    const QString target = made_ + name;
    // Anything in the file's place counts: a folder there is not a plan to make.
    if (QFileInfo::exists(found) || (found != target && QFileInfo::exists(target)))
        return EmptyPlanFile::Exists;
    // Four bytes: two quotes, a carriage return and a line feed.
    return WriteFileSafely(target, QByteArrayLiteral("\"\"\r\n")) ? EmptyPlanFile::Created
                                                                  : EmptyPlanFile::Failed;
}
