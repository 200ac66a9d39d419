/*
 * Tells whether an area of a widget misses every screen, and waits by events for a change that may
 * bring it back. Wait filters the events of the widget and its ancestors and connects to the
 * screens. A move, a new parent or a screen change reaches Moved, which ends the wait and runs the
 * handler once.
 */
#include "platform/screen_watch.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

bool OffScreen(const QWidget& widget, const QRect& area) {
    const QRect global(widget.mapToGlobal(area.topLeft()), area.size());
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->geometry().intersects(global)) return false;
    }
    return true;
}

ScreenWatch::ScreenWatch(QWidget& widget, std::function<void()> moved)
    : QObject(&widget), widget_(widget), moved_(std::move(moved)) {}

void ScreenWatch::Wait() {
    if (waiting_) return;
    waiting_ = true;
    for (QWidget* w = &widget_; w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        w->installEventFilter(this);
        followed_.append(w);
    }
    FollowScreens();
}

void ScreenWatch::Stop() {
    waiting_ = false;
    for (QWidget* w : std::as_const(followed_)) {
        if (w) w->removeEventFilter(this);
    }
    followed_.clear();
}

void ScreenWatch::FollowScreens() {
    // The screen connections outlast Stop, so a second set would only repeat them; Moved ignores
    // them between waits.
    if (screensFollowed_) return;
    screensFollowed_ = true;
    const auto follow = [this](QScreen* screen) {
        connect(screen, &QScreen::geometryChanged, this, &ScreenWatch::Moved);
    };
    for (QScreen* screen : QGuiApplication::screens()) follow(screen);
    connect(qApp, &QGuiApplication::screenAdded, this, [this, follow](QScreen* screen) {
        follow(screen);
        Moved();
    });
}

void ScreenWatch::Moved() {
    if (!waiting_) return;
    // Stopped before the handler runs, so that a Wait called from the handler stays in force.
    Stop();
    moved_();
}

bool ScreenWatch::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Move || event->type() == QEvent::ParentChange) Moved();
    return false;
}

}  // namespace platform
