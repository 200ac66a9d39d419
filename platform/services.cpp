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
    // H:mm:ss, written digit by digit: the clock shows it every second, and a formatted toString builds a
    // locale each time.
    if (!time.isValid()) return {};
    const int hour = time.hour();
    QString text(hour >= 10 ? 8 : 7, Qt::Uninitialized);
    QChar* out = text.data();
    const auto twoDigits = [&out](int v) {
        *out++ = QChar(u'0' + v / 10);
        *out++ = QChar(u'0' + v % 10);
    };
    if (hour >= 10) {
        twoDigits(hour);
    } else {
        *out++ = QChar(u'0' + hour);
    }
    *out++ = u':';
    twoDigits(time.minute());
    *out++ = u':';
    twoDigits(time.second());
    return text;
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
