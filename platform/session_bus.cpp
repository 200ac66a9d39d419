/*
 * Builds the address of the user's D-Bus session bus from the environment and puts it there when
 * none is set.
 */
#include "platform/session_bus.h"

#include <unistd.h>

#include <QtGlobal>

namespace platform {

namespace {
// Bytes a D-Bus address value may hold as they are; any other is written %XX.
bool PlainInAddress(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
           c == '_' || c == '/' || c == '.' || c == '\\' || c == '*';
}
}  // namespace

QByteArray UserSessionBusAddress(const QByteArray& named, const QByteArray& runtimeFolder, unsigned userId) {
    // A variable set to nothing counts as unset, so it is filled in too.
    if (!named.isEmpty()) return {};
    const QByteArray folder =
        runtimeFolder.isEmpty() ? "/run/user/" + QByteArray::number(userId) : runtimeFolder;
    const QByteArray path = folder + "/bus";
    QByteArray address = "unix:path=";
    for (const char c : path) {
        if (PlainInAddress(c)) {
            address += c;
        } else {
            address += '%';
            // The cast keeps bytes above 0x7F from turning negative, and the padding keeps two
            // digits: a space becomes %20, a line feed %0a.
            address += QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
        }
    }
    return address;
}

void NameUserSessionBus() {
    const QByteArray address = UserSessionBusAddress(
        qgetenv("DBUS_SESSION_BUS_ADDRESS"), qgetenv("XDG_RUNTIME_DIR"), static_cast<unsigned>(::getuid()));
    // Empty here means that a bus is named already, and that value must stay.
    if (!address.isEmpty()) qputenv("DBUS_SESSION_BUS_ADDRESS", address);
}

}  // namespace platform
