#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace platform {

// Turns SIGTERM, SIGHUP and SIGINT (the end of the desktop session, a closed terminal, Ctrl+C) into a call
// on the event loop, so that the program closes its windows the same way as when the user closes them.
class TerminationSignals {
public:
    // Catches the signals from now on; the first thing the program does, so that a signal during the
    // start-up ends it cleanly instead of by the signal's default action. A signal caught before the
    // object below exists waits for it. Safe to call more than once.
    static void Install();
    // Whether a signal came that no object has handled yet.
    static bool Pending();

    // Installs when needed, and calls onSignal on the event loop for every signal caught, also for one
    // that came before.
    explicit TerminationSignals(std::function<void()> onSignal);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

private:
    std::function<void()> onSignal_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

// Closes every modal dialog that is open, as its Cancel would; true when there was one.
bool EndModalDialogs();

}  // namespace platform
