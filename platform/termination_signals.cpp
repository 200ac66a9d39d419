#include "platform/termination_signals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <csignal>

namespace platform {

namespace {
// A signal handler may only write to a descriptor: this is its one piece of process-wide state.
int g_writeEnd = -1;

void OnSignal(int) {
    const char byte = 1;
    if (g_writeEnd >= 0) (void)!::write(g_writeEnd, &byte, 1);
}
}  // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal) : onSignal_(std::move(onSignal)) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return;
    readEnd_ = ends[0];
    g_writeEnd = ends[1];
    ::fcntl(g_writeEnd, F_SETFL, O_NONBLOCK);
    notifier_ = std::make_unique<QSocketNotifier>(readEnd_, QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] {
        char bytes[16];
        (void)!::read(readEnd_, bytes, sizeof bytes);
        if (onSignal_) onSignal_();
    });
    struct sigaction action = {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(sig, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
    for (int sig : {SIGTERM, SIGHUP, SIGINT}) std::signal(sig, SIG_DFL);
    notifier_.reset();
    if (readEnd_ >= 0) ::close(readEnd_);
    if (g_writeEnd >= 0) ::close(g_writeEnd);
    g_writeEnd = -1;
}

}  // namespace platform
