// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "displayprobe.h"

#include <xcb/xcb.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace app {
namespace {

// Tests, before the toolkit starts, whether a window can be opened, by connecting to the display
// server behind each candidate platform in turn. The command line is parsed by one helper, used
// both to choose the platform names and to hand the X11 probe its display option. Each probe
// answers with an Attempt, and the first one without a failure text ends the search. Otherwise the
// failure texts and the distinct pieces of advice are joined into a single line for the user.
struct Arguments
{
    std::optional<QString> platform; // -platform
    std::optional<QString> display;  // -display, for X11
};

Arguments readArguments(const QStringList &args)
{
    Arguments result;
    // Starts at 1 to skip the program name. When an option is repeated, the last one wins.
    for (qsizetype i = 1; i < args.size(); ++i) {
        QString arg = args.at(i);
        // The toolkit takes "--platform" for "-platform".
        if (arg.startsWith(QLatin1String("--")))
            arg.remove(0, 1);
        // An option in last place has no value and is ignored; this also keeps the at(++i) below
        // within the list.
        if (i + 1 >= args.size())
            break;
        if (arg == QLatin1String("-platform"))
            result.platform = args.at(++i);
        else if (arg == QLatin1String("-display"))
            result.display = args.at(++i);
    }
    return result;
}

// What one platform's probe found: empty when it can open a window.
struct Attempt
{
    QString failure; // "X11: no X server accepts a connection at DISPLAY=:97"
    QString advice;  // "check DISPLAY", or empty
};

Attempt probeX11(const Arguments &args, const Environment &env, DisplayHold *hold)
{
    const QString source = args.display ? QStringLiteral("-display") : QStringLiteral("DISPLAY");
    // A -display argument wins over DISPLAY even when it is empty, and then counts as not set.
    const QByteArray display =
        args.display ? args.display->toLocal8Bit() : env("DISPLAY").value_or("");
    if (display.isEmpty())
        return {QStringLiteral("X11: %1 is not set").arg(source), {}};
    const QString named =
        (args.display ? QStringLiteral("-display %1") : QStringLiteral("DISPLAY=%1"))
            .arg(QString::fromLocal8Bit(display));
    const QString advice = QStringLiteral("check %1").arg(source);
    // xcb reads XAUTHORITY itself; the probe sees the environment the toolkit will see.
    const DisplayHold connection(xcb_connect(display.constData(), nullptr), [](void *c) {
        xcb_disconnect(static_cast<xcb_connection_t *>(c));
    });
    // xcb_connect returns a connection object even when it fails, so the outcome has to be asked
    // for here, and the object has to be disconnected on the failure paths too.
    const int error = xcb_connection_has_error(static_cast<xcb_connection_t *>(connection.get()));
    switch (error) {
    case 0:
        // The copy shares ownership, so the connection outlives this function; without hold it
        // closes on return.
        if (hold)
            *hold = connection;
        return {};
    case XCB_CONN_CLOSED_PARSE_ERR:
        return {QStringLiteral("X11: %1 is not a display name").arg(named), advice};
    case XCB_CONN_CLOSED_INVALID_SCREEN:
        return {QStringLiteral("X11: the X server at %1 has no such screen").arg(named), advice};
    case XCB_CONN_ERROR:
        return {QStringLiteral("X11: no X server accepts a connection at %1").arg(named), advice};
    default:
        return {
            QStringLiteral("X11: the connection to %1 failed (xcb error %2)").arg(named).arg(error),
            advice};
    }
}

// The socket libwayland-client connects to: WAYLAND_DISPLAY (default "wayland-0"), absolute or
// in XDG_RUNTIME_DIR.
Attempt probeWayland(const Environment &env)
{
    if (env("WAYLAND_SOCKET"))
        return {}; // a connection handed over by the parent; nothing to probe
    QByteArray name = env("WAYLAND_DISPLAY").value_or("");
    if (name.isEmpty())
        name = "wayland-0";
    QByteArray path = name;
    if (!name.startsWith('/')) {
        const QByteArray runtimeDir = env("XDG_RUNTIME_DIR").value_or("");
        if (runtimeDir.isEmpty())
            return {QStringLiteral("Wayland: XDG_RUNTIME_DIR is not set, so %1 cannot be found")
                        .arg(QString::fromLocal8Bit(name)),
                    QStringLiteral("check XDG_RUNTIME_DIR")};
        // With XDG_RUNTIME_DIR=/run/user/1000 and no WAYLAND_DISPLAY, this gives
        // /run/user/1000/wayland-0.
        path = runtimeDir + '/' + name;
    }
    const QString socketName = QString::fromLocal8Bit(path);
    const QString advice = QStringLiteral("check WAYLAND_DISPLAY");
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Equal length is refused too, because the last byte must stay zero from the initialisation
    // above to end the path.
    if (size_t(path.size()) >= sizeof address.sun_path)
        return {QStringLiteral("Wayland: the socket path %1 is too long").arg(socketName), advice};
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return {QStringLiteral("Wayland: no socket: %1")
                    .arg(QString::fromLocal8Bit(std::strerror(errno))),
                {}};
    const int result = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    // Saved before close(), which may overwrite errno.
    const int error = errno;
    ::close(fd);
    if (result == 0)
        return {};
    if (error == ENOENT)
        return {QStringLiteral("Wayland: no compositor socket at %1").arg(socketName), advice};
    // The socket file exists but nothing accepts on it, as when a compositor has ended and left it
    // behind.
    if (error == ECONNREFUSED)
        return {QStringLiteral("Wayland: no compositor listens at %1 any more").arg(socketName),
                advice};
    return {QStringLiteral("Wayland: cannot connect to %1: %2")
                .arg(socketName, QString::fromLocal8Bit(std::strerror(error))),
            advice};
}

} // namespace

// A variable set to nothing gives an empty array, not nullopt; callers that test only for presence
// rely on the difference.
std::optional<QByteArray> processEnvironment(const char *name)
{
    if (const char *value = std::getenv(name))
        return QByteArray(value);
    return std::nullopt;
}

QStringList platformsToTry(const QStringList &args, const Environment &env)
{
    QString requested;
    // An empty -platform value still counts as a choice and yields no names, while an empty
    // QT_QPA_PLATFORM is passed over.
    if (const auto platform = readArguments(args).platform)
        requested = *platform;
    else if (const auto variable = env("QT_QPA_PLATFORM"); variable && !variable->isEmpty())
        requested = QString::fromLocal8Bit(*variable);
    else if (env("WAYLAND_DISPLAY") || env("XDG_SESSION_TYPE") == "wayland")
        requested = QStringLiteral("wayland;xcb");
    else
        requested = QStringLiteral("xcb");
    QStringList names;
    // For example, "Wayland-EGL;;XCB:x" becomes "wayland-egl", "xcb".
    for (const QString &entry : requested.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        names << entry.section(QLatin1Char(':'), 0, 0).toLower();
    return names;
}

QString displayProblem(const QStringList &args, const Environment &env, DisplayHold *hold)
{
    const Arguments arguments = readArguments(args);
    QStringList failures;
    QStringList advice;
    for (const QString &platform : platformsToTry(args, env)) {
        Attempt attempt;
        if (platform == QLatin1String("xcb"))
            attempt = probeX11(arguments, env, hold);
        else if (platform.startsWith(QLatin1String("wayland")))
            attempt = probeWayland(env);
        else
            return {}; // offscreen, minimal, vnc...: no display to probe
        // One usable platform is enough: failures gathered from earlier ones are dropped.
        if (attempt.failure.isEmpty())
            return {};
        failures << attempt.failure;
        if (!attempt.advice.isEmpty() && !advice.contains(attempt.advice))
            advice << attempt.advice;
    }
    if (failures.isEmpty())
        return QStringLiteral("corvanta-demo: no window system to try (-platform or "
                              "QT_QPA_PLATFORM names none); run it headless with: "
                              "xvfb-run corvanta-demo");
    // If Wayland refuses and then X11 does too, this reads "check WAYLAND_DISPLAY or check
    // DISPLAY, or run it headless".
    const QString todo =
        advice.isEmpty()
            ? QStringLiteral("run it in a desktop session, or headless")
            : advice.join(QLatin1String(" or ")) + QStringLiteral(", or run it headless");
    // Both texts go in through one arg() call, so a "%2" inside a failure text is not taken for a
    // placeholder.
    return QStringLiteral("corvanta-demo: no display to open its window on: %1; %2 with: "
                          "xvfb-run corvanta-demo")
        .arg(failures.join(QLatin1String("; ")), todo);
}

} // namespace app
