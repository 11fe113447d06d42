// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace app {

// An environment variable's value, or nothing when it is not set.
using Environment = std::function<std::optional<QByteArray>(const char *name)>;
std::optional<QByteArray> processEnvironment(const char *name);

// The platform plugins the toolkit will try, in its order: the -platform argument, else
// QT_QPA_PLATFORM, else Wayland first when a Wayland session shows, then X11. Names are
// lower-case, without their ":arguments".
QStringList platformsToTry(const QStringList &args, const Environment &env);

// The connection a successful probe made to an X server, closed when released. Keep it until
// the toolkit has connected: an X server without other clients, as under xvfb-run, resets
// itself when its last client leaves, and refuses or delays connections meanwhile.
using DisplayHold = std::shared_ptr<void>;

// Before the toolkit starts: whether one of those platforms can open a window. Wayland and
// X11 are probed by connecting to the compositor or X server the toolkit would use; other
// platforms need no display. Empty when a window can be opened, otherwise one line naming
// each display tried and what to do. With hold, a successful X11 probe leaves its
// connection there.
QString displayProblem(const QStringList &args, const Environment &env,
                       DisplayHold *hold = nullptr);

} // namespace app
