#pragma once

#include <QWidget>
#include <memory>

namespace platform {

// Holds the place of a compound control's inner Qt widget in its window's tab order while the widget is
// made, after the window is built: the widget then takes the place right after the control, as if it had
// been made with the control, and the control hands it its focus.
class InnerWidgetPlace {
public:
    explicit InnerWidgetPlace(QWidget& control);
    void Take(QWidget& inner);

private:
    QWidget& control_;
    // A widget made later joins the end of the window's focus chain, and the tab order moves a widget
    // only past another one that takes the focus: this mark, made before the inner widget, is that one.
    std::unique_ptr<QWidget> mark_;
};

// Makes the inner widget of the control in its place: next in the tab order, over the control's area.
template <class W>
W* MakeInnerWidget(QWidget& control) {
    InnerWidgetPlace place(control);
    auto* inner = new W(&control);
    place.Take(*inner);
    inner->setGeometry(control.rect());
    return inner;
}

}  // namespace platform
