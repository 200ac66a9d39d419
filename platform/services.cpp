#include "platform/services.h"

#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace platform {

int Regional::Weekday(const QDate& date) const {
    return (date.dayOfWeek() - int(FirstDayOfWeek()) + 7) % 7 + 1;
}

QString Regional::ShortDate(const QDate& date) const {
    return date.toString(QStringLiteral("dd.MM.yyyy"));
}

QString Regional::TimeText(const QTime& time) const {
    // H:mm:ss, put together directly: the clock shows it every second, and a formatted toString builds a
    // locale each time.
    if (!time.isValid()) return {};
    const auto twoDigits = [](int v) {
        const QChar digits[] = {QChar(u'0' + v / 10), QChar(u'0' + v % 10)};
        return QString(digits, 2);
    };
    return QString::number(time.hour()) + u':' + twoDigits(time.minute()) + u':' + twoDigits(time.second());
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

Colour RenderedPixel(QWidget& widget, const QPoint& pixel) {
    if (!widget.rect().contains(pixel)) return InvalidColour;
    // Rendered at one device pixel per logical pixel, so the colour is the one drawn, never a blend.
    QPixmap shot(1, 1);
    shot.setDevicePixelRatio(1);
    widget.render(&shot, QPoint(), QRegion(QRect(pixel, QSize(1, 1))), QWidget::DrawChildren);
    const QImage image = shot.toImage();
    return image.isNull() ? InvalidColour : FromQColor(image.pixelColor(0, 0));
}

}  // namespace platform
