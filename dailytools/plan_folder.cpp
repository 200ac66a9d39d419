/*
 * Lists a folder through one QDir whose name filter, entry filter and sorting are set before
 * entryList applies them; a missing folder gives an empty list.
 */
#include "dailytools/plan_folder.h"

#include <QDir>

#include "dailytools/plan_name.h"

QStringList ListPlanNames(const QString& folder) {
    QDir plans(QDir(folder).filePath(QString::fromLatin1(kPlanFolder)));
    plans.setNameFilters({QStringLiteral("*.txt")});
    plans.setFilter(QDir::Files | QDir::CaseSensitive);
    plans.setSorting(QDir::Name | QDir::IgnoreCase);
    QStringList names;
    for (const QString& file : plans.entryList()) names << file.chopped(4);
    return names;
}
