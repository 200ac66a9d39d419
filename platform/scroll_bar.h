#pragma once

#include "platform/control.h"

class QScrollBar;

namespace platform {

// A vertical scroll bar. Its value set by code raises Change, as the user's scrolling does;
// dragging the thumb raises Scroll.
class VScrollBar : public Control {
public:
    explicit VScrollBar(const QString& name);

    int Min() const;
    int Max() const;
    void SetMin(int v);
    void SetMax(int v);
    int Value() const;
    void SetValue(int v);
    void SetSmallChange(int v);
    void SetLargeChange(int v);

    Handler Change;
    Handler Scroll;

protected:
    void ApplyGeometry() override;

private:
    QScrollBar* bar_;
};

}  // namespace platform
