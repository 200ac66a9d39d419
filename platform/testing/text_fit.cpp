#include "platform/testing/text_fit.h"

#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QListWidget>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QWidget>

#include "platform/containers.h"
#include "platform/control.h"
#include "platform/label.h"

namespace platform::testing {

namespace {

// The name of the control that holds the widget (inner parts of compound controls answer with it).
QString ControlName(const QWidget* widget) {
    while (widget && !dynamic_cast<const Control*>(widget)) widget = widget->parentWidget();
    return widget ? widget->objectName() : QString();
}

// The part of the widget that shows, in its own coordinates: its rectangle cut by every container's.
QRect ShownPart(const QWidget& widget, const QWidget& window) {
    const QPoint origin = widget.mapTo(&window, QPoint(0, 0));
    QRect shown(origin, widget.size());
    for (const QWidget* w = widget.parentWidget(); w; w = w->parentWidget()) {
        const QPoint at = w == &window ? QPoint(0, 0) : w->mapTo(&window, QPoint(0, 0));
        shown &= QRect(at, w->size());
        if (w == &window) break;
    }
    return shown.translated(-origin);
}

// The width inside a line edit that its text may take: the contents less the margins it keeps.
int LineEditTextWidth(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth =
        edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    const QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    const QMargins margins = edit.textMargins();
    constexpr int kHorizontalMargin = 2;  // QLineEdit's own, on each side
    return contents.width() - margins.left() - margins.right() - 2 * kHorizontalMargin;
}

// The boxes of the caption's words as drawn on one line, in the label's coordinates; none when the
// caption takes more than one line.
std::vector<QRectF> WordBoxes(const Label& label) {
    const QFontMetricsF metrics(label.PaintedFont());
    const QRect area = label.TextArea();
    const QString& text = label.Caption();
    const QRectF line =
        metrics.boundingRect(QRectF(area.left(), area.top(), area.width(), 1e6), label.TextFlags(), text);
    if (line.height() > metrics.height() + 0.5) return {};
    std::vector<QRectF> words;
    qsizetype start = 0;
    while (start < text.size()) {
        while (start < text.size() && text[start] == ' ') ++start;
        qsizetype end = start;
        while (end < text.size() && text[end] != ' ') ++end;
        if (end > start) {
            words.emplace_back(line.left() + metrics.horizontalAdvance(text.left(start)), line.top(),
                               metrics.horizontalAdvance(text.mid(start, end - start)), line.height());
        }
        start = end;
    }
    return words;
}

// Whether the sibling paints all of its place over what lies beneath it.
bool Opaque(const QWidget& widget) {
    if (const auto* label = dynamic_cast<const Label*>(&widget)) return label->BackStyle() == 1;
    return widget.findChild<QLineEdit*>() || widget.findChild<QListWidget*>() ||
           widget.findChild<QComboBox*>() || dynamic_cast<const PictureBox*>(&widget);
}

// The first opaque control stacked above the label that covers one of its words, or none.
const QWidget* CoveringControl(const Label& label) {
    const QWidget* container = label.parentWidget();
    if (!container) return nullptr;
    const std::vector<QRectF> words = WordBoxes(label);
    const QObjectList& stack = container->children();
    for (qsizetype i = stack.indexOf(const_cast<Label*>(&label)) + 1; i < stack.size(); ++i) {
        const auto* above = qobject_cast<const QWidget*>(stack[i]);
        if (!above || !above->isVisibleTo(container) || !Opaque(*above)) continue;
        const QRectF place(above->geometry().translated(-label.pos()));
        for (const QRectF& word : words) {
            if (word.intersects(place)) return above;
        }
    }
    return nullptr;
}

int ComboTextWidth(const QComboBox& combo) {
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    option.frame = combo.hasFrame();
    option.subControls = QStyle::SC_All;
    return combo.style()
               ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo)
               .width() -
           4;
}

}  // namespace

std::vector<CutText> CutTexts(QWidget& window) {
    std::vector<CutText> cut;
    // The controls declare no meta-object of their own: they are told apart by their C++ type.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const auto* label = dynamic_cast<const Label*>(widget);
        if (!label || label->Caption().isEmpty()) continue;
        const QRect area = label->TextArea();
        if ((area & ShownPart(*label, window)).isEmpty()) continue;  // never seen
        if (!TextFits(label->PaintedFont(), area, label->TextFlags(), label->Caption(),
                      area & ShownPart(*label, window)))
            cut.push_back({label->objectName(), label->Caption(), "caption"});
        else if (const QWidget* above = CoveringControl(*label))
            cut.push_back({label->objectName(), label->Caption(), "caption under " + above->objectName()});
    }
    for (const QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        if (edit->text().isEmpty() || ShownPart(*edit, window).isEmpty()) continue;
        const int room = std::min(LineEditTextWidth(*edit), ShownPart(*edit, window).width());
        if (QFontMetricsF(edit->font()).horizontalAdvance(edit->text()) > room + 0.5)
            cut.push_back({ControlName(edit), edit->text(), "box text"});
    }
    // A combo box's open list is made as wide as its widest item; closed, it shows its current text, in
    // the line edit of an editable one (taken above) or in the field of a drop-down list.
    for (const QComboBox* combo : window.findChildren<QComboBox*>()) {
        if (combo->isEditable() || combo->currentText().isEmpty()) continue;
        if (QFontMetricsF(combo->font()).horizontalAdvance(combo->currentText()) >
            ComboTextWidth(*combo) + 0.5)
            cut.push_back({ControlName(combo), combo->currentText(), "shown item"});
    }
    for (const QListWidget* list : window.findChildren<QListWidget*>()) {
        if (ShownPart(*list, window).isEmpty()) continue;  // a list kept outside the window
        // An item's text keeps a margin of three pixels on each side.
        const int room = std::min(list->viewport()->width(), ShownPart(*list, window).width()) - 6;
        for (int i = 0; i < list->count(); ++i) {
            if (QFontMetricsF(list->font()).horizontalAdvance(list->item(i)->text()) > room + 0.5)
                cut.push_back({ControlName(list), list->item(i)->text(), "list item"});
        }
    }
    return cut;
}

}  // namespace platform::testing
