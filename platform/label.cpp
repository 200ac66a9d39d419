#include "platform/label.h"

#include <QPainter>

namespace platform {

Label::Label(const QString& name) : Control(name) {}

void Label::SetCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    setAccessibleName(caption_);
    update();
}

void Label::SetAlignment(int alignment) {
    alignment_ = alignment;
    update();
}

void Label::SetBackStyle(int style) {
    backStyle_ = style;
    update();
}

void Label::SetBorderStyle(int style) {
    borderStyle_ = style;
    update();
}

void Label::SetWordWrap(bool wrap) {
    wordWrap_ = wrap;
    update();
}

void Label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QRect area = rect();
    if (backStyle_ == 1) p.fillRect(area, ToQColor(BackColor()));
    if (borderStyle_ == 1) {
        p.setPen(QColor(0, 0, 0));
        p.drawRect(area.adjusted(0, 0, -1, -1));
        area.adjust(2, 1, -2, -1);
    }
    if (caption_.isEmpty()) return;
    int flags = Qt::AlignTop;
    if (alignment_ == AlignCenter)
        flags |= Qt::AlignHCenter;
    else if (alignment_ == AlignRight)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    if (wordWrap_) flags |= Qt::TextWordWrap;
    p.setFont(font());
    p.setPen(isEnabled() ? ToQColor(ForeColor()) : ToQColor(SystemColour::GrayText));
    // A line break may be CR LF or a carriage return alone.
    QString shown = caption_;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QChar('\r'), QChar('\n'));
    p.drawText(area, flags, shown);
}

}  // namespace platform
