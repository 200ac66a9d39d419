#pragma once

#include <QStringList>

#include "platform/control.h"

namespace platform {

// A list box that is never seen (it lies outside its window's visible area): an ordered list of text
// lines kept without a view, so that filling it with thousands of lines costs no more than the lines.
// Line -1, like any line beyond the list, reads as the empty text.
class LineList : public Control {
public:
    explicit LineList(const QString& name);

    void AddItem(const QString& item) { lines_.append(item); }
    void Clear() { lines_.clear(); }
    QString List(int index) const { return index >= 0 && index < lines_.size() ? lines_[index] : QString(); }
    int ListCount() const { return int(lines_.size()); }
    // Every line at once, in order.
    const QStringList& Lines() const { return lines_; }
    void SetLines(QStringList lines) { lines_ = std::move(lines); }

private:
    QStringList lines_;
};

}  // namespace platform
