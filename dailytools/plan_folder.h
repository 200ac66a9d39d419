#pragma once

#include <QString>
#include <QStringList>

// The names of the plans in the plan folder beneath `folder`: every regular file matching *.txt that is
// not hidden, each without its last four characters, in name order. The match is exact in letter case,
// so that each name listed names its file "<name>.txt" on a file system that tells cases apart.
QStringList ListPlanNames(const QString& folder);
