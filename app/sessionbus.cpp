// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "sessionbus.h"

#include <QDBusConnection>
#include <QGuiApplication>

#include <thread>

namespace app {

void beginConnectingSessionBus()
{
    static std::jthread thread; // joins at exit
    // Only X11 and Wayland have the bridge; elsewhere the connection would be made for nothing
    // (and might launch a bus).
    const QString platform = QGuiApplication::platformName();
    if (thread.joinable() || (platform != QLatin1String("xcb") && !platform.startsWith(u"wayland")))
        return;
    // The connection is shared by every thread: the bridge's own request waits for this one.
    thread = std::jthread([] { QDBusConnection::sessionBus(); });
}

} // namespace app
