#include "platform/inner_widget.h"

namespace platform {

InnerWidgetPlace::InnerWidgetPlace(QWidget& control)
    : control_(control), mark_(std::make_unique<QWidget>(&control)) {
    mark_->setFocusPolicy(Qt::TabFocus);
}

void InnerWidgetPlace::Take(QWidget& inner) {
    // The tab order moves a widget only after one that takes the focus: the control takes it for the move.
    const Qt::FocusPolicy policy = control_.focusPolicy();
    control_.setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(&control_, &inner);
    control_.setFocusPolicy(policy);
    // The focus proxy puts the control before its first child widget in the chain: the mark goes first.
    mark_.reset();
    control_.setFocusProxy(&inner);
}

}  // namespace platform
