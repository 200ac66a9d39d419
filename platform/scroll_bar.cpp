/*
 * Fills a control with a Qt scroll bar and turns its signals into two handlers: a new value runs
 * Scroll while the thumb is held and Change otherwise.
 */
#include "platform/scroll_bar.h"

#include <QScrollBar>

namespace platform {

VScrollBar::VScrollBar(const QString& name) : Control(name), bar_(new QScrollBar(Qt::Vertical, this)) {
    bar_->setObjectName(name + "_bar");
    bar_->setRange(0, 32767);
    connect(bar_, &QScrollBar::valueChanged, this, [this](int) {
        if (bar_->isSliderDown()) {
            if (Scroll) Scroll();
        } else if (Change) {
            Change();
        }
    });
    // The drag itself ran only Scroll, so the release runs Change once, even with the thumb back
    // where it began.
    connect(bar_, &QScrollBar::sliderReleased, this, [this] {
        if (Change) Change();
    });
    ForwardMouseEventsOf(bar_);
}

int VScrollBar::Min() const {
    return bar_->minimum();
}
int VScrollBar::Max() const {
    return bar_->maximum();
}
void VScrollBar::SetMin(int v) {
    bar_->setMinimum(v);
}
void VScrollBar::SetMax(int v) {
    bar_->setMaximum(v);
}
int VScrollBar::Value() const {
    return bar_->value();
}
void VScrollBar::SetValue(int v) {
    // Qt clamps the value to the range and signals nothing when it stays the same, so Change does
    // not run then.
    bar_->setValue(v);
}
void VScrollBar::SetSmallChange(int v) {
    bar_->setSingleStep(v);
}
void VScrollBar::SetLargeChange(int v) {
    bar_->setPageStep(v);
}

void VScrollBar::ApplyGeometry() {
    Control::ApplyGeometry();
    bar_->setGeometry(rect());
}

}  // namespace platform
