#pragma once

#include <QByteArray>

namespace platform {

// The session bus address for a process that names none: the user's bus in the runtime folder (or the
// user's usual runtime folder when none is named), escaped as D-Bus addresses are. Empty when one is
// named already.
QByteArray UserSessionBusAddress(const QByteArray& named, const QByteArray& runtimeFolder, unsigned userId);

// Names the user's session bus when the environment names none. Otherwise the D-Bus library, finding no
// bus, forks a helper to start one the first time Qt asks whether a screen reader listens: a fork beside
// the program's threads may hang in the child before the helper runs, and the start-up waits for it for
// ever (SIGTERM included); and a bus started so has no screen reader on it. Named, the bus is connected
// to if it is there, and given up at once if not. Called before the application is made.
void NameUserSessionBus();

}  // namespace platform
