#include "platform/termination_signals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <csignal>

namespace platform {

namespace {
// A signal handler may only write to a descriptor: the two ends of the pair are the one piece of
// process-wide state, set once and kept for the whole run.
int g_readEnd = -1;
int g_writeEnd = -1;

void OnSignal(int) {
    const int saved = errno;
    const char byte = 1;
    if (g_writeEnd >= 0) (void)!::write(g_writeEnd, &byte, 1);
    errno = saved;
}

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
}  // namespace

void TerminationSignals::Install() {
    if (g_writeEnd >= 0) return;
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
    ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
    ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
    g_readEnd = ends[0];
    g_writeEnd = ends[1];
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : kSignals) ::sigaction(sig, &action, nullptr);
}

bool TerminationSignals::Pending() {
    if (g_readEnd < 0) return false;
    char byte;
    return ::recv(g_readEnd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 1;
}

TerminationSignals::TerminationSignals(std::function<void()> onSignal) : onSignal_(std::move(onSignal)) {
    Install();
    if (g_readEnd < 0) return;
    notifier_ = std::make_unique<QSocketNotifier>(g_readEnd, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        char bytes[16];
        while (::read(g_readEnd, bytes, sizeof bytes) > 0) {
        }
        if (onSignal_) onSignal_();
    });
}

TerminationSignals::~TerminationSignals() {
    // The signals stay caught: one that comes while the program ends goes into the pair and is dropped.
    notifier_.reset();
}

bool EndModalDialogs() {
    bool ended = false;
    // One at a time from the top: a box opened from another box lies above it.
    for (int guard = 0; guard < 16; ++guard) {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr) break;
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            dialog->reject();
        } else {
            modal->close();
        }
        ended = true;
        if (QApplication::activeModalWidget() == modal) modal->hide();
    }
    return ended;
}

}  // namespace platform
