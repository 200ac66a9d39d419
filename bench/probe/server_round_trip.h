#pragma once

#include <xcb/xcb.h>
#include <QGuiApplication>
#include <cstdlib>

// On X, waits until the server has taken every request sent so far (a flushed frame included): one round
// trip. Elsewhere there is no server to wait for.
inline void WaitForWindowServer() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t* connection = x11 ? x11->connection() : nullptr) {
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }
}
