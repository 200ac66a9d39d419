#include "platform/services.h"

#include <QDir>

namespace platform {

int Regional::Weekday(const QDate& date) const {
    return (date.dayOfWeek() - int(FirstDayOfWeek()) + 7) % 7 + 1;
}

QString Regional::ShortDate(const QDate& date) const {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString Regional::TimeText(const QTime& time) const {
    return time.toString(QStringLiteral("H:mm:ss"));
}

QChar DateSeparatorOfPattern(const QString& pattern) {
    bool quoted = false;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (!quoted && !c.isLetter() && !c.isSpace()) {
            return c;
        }
    }
    return QLatin1Char('.');
}

QChar Regional::DateSeparator() const {
    return QLatin1Char('.');
}

QString Folders::ProgramFile(const QString& name) const {
    return QDir(ProgramFolder()).filePath(name);
}

QString Folders::CurrentFile(const QString& name) const {
    return QDir(CurrentDirectory()).filePath(name);
}

}  // namespace platform
