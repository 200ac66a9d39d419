#include "platform/label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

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

QRect Label::TextArea() const {
    return borderStyle_ == 1 ? rect().adjusted(2, 1, -2, -1) : rect();
}

int Label::TextFlags() const {
    int flags = Qt::AlignTop;
    if (alignment_ == AlignCenter)
        flags |= Qt::AlignHCenter;
    else if (alignment_ == AlignRight)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    if (wordWrap_) flags |= Qt::TextWordWrap;
    return flags;
}

bool TextFits(const QFont& font, const QRect& area, int flags, const QString& text, const QRectF& visible) {
    constexpr double kSlack = 0.5;  // advances are fractional, pixels whole
    const QRectF laidOut = QFontMetricsF(font).boundingRect(
        QRectF(area.left(), area.top(), std::max(1, area.width()), 1e6), flags, text);
    return laidOut.left() >= visible.left() - kSlack && laidOut.right() <= visible.right() + 1 + kSlack &&
           laidOut.top() >= visible.top() - kSlack && laidOut.bottom() <= visible.bottom() + 1 + kSlack;
}

QFont Label::PaintedFont() const {
    const QFont base = font();
    if (caption_.isEmpty()) return base;
    if (fittedCaption_ == caption_ && fittedSize_ == size() && fittedFor_ == base) return fitted_;
    const QRect area = TextArea();
    const int flags = TextFlags();
    QFont face = base;
    constexpr int kNarrowest = 80;
    for (int stretch = 99; !TextFits(face, area, flags, caption_, area) && stretch >= kNarrowest; --stretch)
        face.setStretch(stretch);
    if (!TextFits(face, area, flags, caption_, area)) face = base;  // cut whatever the face: keep ours
    fittedCaption_ = caption_;
    fittedSize_ = size();
    fittedFor_ = base;
    fitted_ = face;
    return face;
}

void Label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (backStyle_ == 1) p.fillRect(rect(), ToQColor(BackColor()));
    if (borderStyle_ == 1) {
        p.setPen(QColor(0, 0, 0));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    if (caption_.isEmpty()) return;
    p.setFont(PaintedFont());
    p.setPen(isEnabled() ? ToQColor(ForeColor()) : ToQColor(SystemColour::GrayText));
    p.drawText(TextArea(), TextFlags(), caption_);
}

}  // namespace platform
