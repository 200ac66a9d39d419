// Preloaded (LD_PRELOAD) into a program under measure, the same way into qm and into the empty window:
// writes the monotonic time, in nanoseconds, at which the first frame of the first top-level window has
// been flushed to the window system and, on X, taken by the server (one round trip after the flush), to
// the file descriptor named by QM_FIRST_FRAME_FD. Without that variable it does nothing at all.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "server_round_trip.h"

namespace {

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

class FirstFrameProbe : public QObject {
public:
    FirstFrameProbe(int fd, QObject* parent) : QObject(parent), fd_(fd) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (reported_ || event->type() != QEvent::Expose) return false;
        auto* window = qobject_cast<QWindow*>(watched);
        if (!window || !window->isTopLevel() || !window->isExposed()) return false;
        // The window paints and flushes its backing store while it handles the expose: the report waits
        // until the handler has returned.
        reported_ = true;
        QMetaObject::invokeMethod(this, &FirstFrameProbe::Report, Qt::QueuedConnection);
        return false;
    }

private:
    void Report() {
        WaitForWindowServer();
        const long long at = MonotonicNanoseconds();
        dprintf(fd_, "%lld\n", at);
        close(fd_);
        qApp->removeEventFilter(this);
    }

    int fd_;
    bool reported_ = false;
};

void InstallFirstFrameProbe() {
    const char* fd = std::getenv("QM_FIRST_FRAME_FD");
    if (!fd || !*fd) return;
    qApp->installEventFilter(new FirstFrameProbe(std::atoi(fd), qApp));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFirstFrameProbe)
