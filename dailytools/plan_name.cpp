/*
 * Joins two texts into a plan name and that into a relative path; PlanFileName does not check its
 * argument, so callers must ask PlanNameNamesFile first.
 */
#include "dailytools/plan_name.h"

QString PlanName(const QString& classText, const QString& subjectText) {
    return classText + QStringLiteral("  ") + subjectText;
}

bool PlanNameNamesFile(const QString& planName) {
    static const QString kForbidden = QStringLiteral("\\/:*?\"<>|");
    for (const QChar c : planName) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || kForbidden.contains(c)) return false;
    }
    return true;
}

QString PlanFileName(const QString& planName) {
    return QString::fromLatin1(kPlanFolder) + QLatin1Char('/') + planName + QStringLiteral(".txt");
}
