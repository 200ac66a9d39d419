#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <functional>

class QWidget;

namespace platform {

// Whether an area of a widget, in the widget's own coordinates, lies wholly beyond every screen.
bool OffScreen(const QWidget& widget, const QRect& area);

// Keeps a widget found off the screen known to be there until the widget, one of its ancestors or a
// screen moves, or the widget changes its parent; then it runs the handler, which looks again. The docked
// main window's clock changes every second: it is looked for on the screen only when it may have come
// back. Made as a child of the widget.
class ScreenWatch : public QObject {
public:
    ScreenWatch(QWidget& widget, std::function<void()> moved);
    // The widget was found off the screen.
    void Wait();
    bool Waiting() const { return waiting_; }
    void Stop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowScreens();
    void Moved();
    QWidget& widget_;
    std::function<void()> moved_;
    QList<QPointer<QWidget>> followed_;  // the widget and its ancestors up to its window
    bool waiting_ = false;
    bool screensFollowed_ = false;
};

}  // namespace platform
