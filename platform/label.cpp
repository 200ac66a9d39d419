#include "platform/label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "platform/containers.h"
#include "platform/date_picker.h"
#include "platform/list_box.h"
#include "platform/screen_watch.h"
#include "platform/text_box.h"

namespace platform {

namespace {
// A line break in a caption may be CR LF or a carriage return alone.
QString ShownText(QString caption) {
    caption.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    caption.replace(QChar('\r'), QChar('\n'));
    return caption;
}
}  // namespace

namespace {
// A screen reader reads a label's caption when it asks for the label's name: the caption is not copied
// into the widget's accessible name at every change (the clock's changes every second), which would make
// Qt build an accessible interface for every label even when no screen reader listens.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(Label& label) : QAccessibleWidget(&label, QAccessible::StaticText) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return static_cast<const Label*>(widget())->Caption();
        return QAccessibleWidget::text(kind);
    }
};

// Qt's accessibility cache owns the interfaces its factories make.
QAccessibleInterface* AccessibleLabel(const QString&, QObject* object) {
    auto* label = dynamic_cast<Label*>(object);
    return label ? new LabelAccessible(*label) : nullptr;
}
}  // namespace

Label::Label(const QString& name) : Control(name) {
    static const bool factoryInstalled = (QAccessible::installFactory(AccessibleLabel), true);
    (void)factoryInstalled;
}

bool Label::OutOfSight() const {
    return !isVisible() || (watch_ && watch_->Waiting()) || OffScreen(*this, rect());
}

void Label::Repaint() {
    // A hidden label paints with its window when the window is shown.
    if (isVisible() && OutOfSight()) {
        if (!watch_) watch_ = new ScreenWatch(*this, [this] { Repaint(); });  // a child of the label
        watch_->Wait();
        return;
    }
    update();
}

void Label::SetCaption(const QString& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    if (QAccessible::isActive()) {
        QAccessibleEvent changed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    Repaint();
}

void Label::SetAlignment(int alignment) {
    alignment_ = alignment;
    Repaint();
}

void Label::SetBackStyle(int style) {
    backStyle_ = style;
    Repaint();
}

void Label::SetBorderStyle(int style) {
    borderStyle_ = style;
    Repaint();
}

void Label::SetWordWrap(bool wrap) {
    wordWrap_ = wrap;
    Repaint();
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

namespace {
// Controls that paint their whole place: what lies beneath them does not show.
bool PaintsItsWholePlace(const QWidget* widget) {
    if (const auto* label = dynamic_cast<const Label*>(widget)) return label->BackStyle() == 1;
    return dynamic_cast<const DatePicker*>(widget) || dynamic_cast<const TextBox*>(widget) ||
           dynamic_cast<const ListBox*>(widget) || dynamic_cast<const ComboBox*>(widget) ||
           dynamic_cast<const PictureBox*>(widget);
}
}  // namespace

std::vector<QRect> Label::CoveringControls() const {
    std::vector<QRect> covering;
    const QWidget* container = parentWidget();
    if (!container) return covering;
    const QObjectList& siblings = container->children();  // in stacking order, the topmost last
    bool above = false;
    for (const QObject* sibling : siblings) {
        if (sibling == this) {
            above = true;
            continue;
        }
        const auto* widget = qobject_cast<const QWidget*>(sibling);
        if (!above || !widget || !widget->isVisibleTo(container) || !PaintsItsWholePlace(widget)) continue;
        const QRect place = widget->geometry().translated(-pos()) & rect();
        if (!place.isEmpty()) covering.push_back(place);
    }
    return covering;
}

bool Label::WordsClear(const QFont& face, const std::vector<QRect>& covering) const {
    if (covering.empty()) return true;
    const QFontMetricsF metrics(face);
    const QRect area = TextArea();
    const double width = metrics.horizontalAdvance(caption_);
    if (width > area.width()) return true;  // wrapped: its words are not placed by its spaces
    double left = area.left();
    if (alignment_ == AlignCenter) left += (area.width() - width) / 2;
    if (alignment_ == AlignRight) left = area.left() + area.width() - width;
    const QRectF band(0, area.top(), 1, metrics.height());
    for (qsizetype start = 0; start < caption_.size();) {
        if (caption_[start].isSpace()) {
            ++start;
            continue;
        }
        qsizetype end = start;
        while (end < caption_.size() && !caption_[end].isSpace()) ++end;
        const QRectF word(left + metrics.horizontalAdvance(caption_.left(start)), band.top(),
                          metrics.horizontalAdvance(caption_.mid(start, end - start)), band.height());
        for (const QRect& place : covering) {
            if (word.intersects(QRectF(place))) return false;
        }
        start = end;
    }
    return true;
}

QFont Label::PaintedFont() const {
    const QFont base = font();
    if (caption_.isEmpty()) return base;
    std::vector<QRect> covering = CoveringControls();
    if (fittedCaption_ == caption_ && fittedSize_ == size() && fittedFor_ == base &&
        fittedCovering_ == covering)
        return fitted_;
    const QRect area = TextArea();
    const int flags = TextFlags();
    const auto fits = [&](const QFont& face) {
        return TextFits(face, area, flags, ShownText(caption_), area) && WordsClear(face, covering);
    };
    QFont face = base;
    constexpr int kNarrowest = 80;
    // Each try lays the caption out: the answer of the last one is kept rather than asked again.
    bool fitting = fits(face);
    for (int stretch = 99; !fitting && stretch >= kNarrowest; --stretch) {
        face.setStretch(stretch);
        fitting = fits(face);
    }
    if (!fitting) face = base;  // cut whatever the face: keep ours
    fittedCaption_ = caption_;
    fittedSize_ = size();
    fittedFor_ = base;
    fittedCovering_ = std::move(covering);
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
    p.drawText(TextArea(), TextFlags(), ShownText(caption_));
}

}  // namespace platform
