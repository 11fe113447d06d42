// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "compositing.h"

#include <QGuiApplication>
#include <QLibrary>
#include <QWindow>

#if QT_CONFIG(xcb) && __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define CORVANTA_HAVE_XCB 1
#endif

#include <cstdlib>

namespace corvanta {
namespace {

std::optional<bool> testOverride;

#ifdef CORVANTA_HAVE_XCB
// A compositing manager owns the selection _NET_WM_CM_S<screen>. The calls come from the
// libxcb that the platform plugin has already loaded, so the library links nothing new.
bool x11CompositingManagerRunning()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;

    static QLibrary xcb(QStringLiteral("xcb"), 1);
    static const auto internAtom =
        reinterpret_cast<decltype(&xcb_intern_atom)>(xcb.resolve("xcb_intern_atom"));
    static const auto internAtomReply =
        reinterpret_cast<decltype(&xcb_intern_atom_reply)>(xcb.resolve("xcb_intern_atom_reply"));
    static const auto selectionOwner = reinterpret_cast<decltype(&xcb_get_selection_owner)>(
        xcb.resolve("xcb_get_selection_owner"));
    static const auto selectionOwnerReply =
        reinterpret_cast<decltype(&xcb_get_selection_owner_reply)>(
            xcb.resolve("xcb_get_selection_owner_reply"));
    if (!internAtom || !internAtomReply || !selectionOwner || !selectionOwnerReply)
        return false;

    // One X screen spans all monitors on today's desktops.
    static const char name[] = "_NET_WM_CM_S0";
    xcb_intern_atom_reply_t *atom =
        internAtomReply(connection, internAtom(connection, 1, sizeof name - 1, name), nullptr);
    if (!atom)
        return false;
    const xcb_atom_t selection = atom->atom;
    std::free(atom);
    if (selection == XCB_ATOM_NONE)
        return false; // nobody ever interned it: no compositing manager has run
    xcb_get_selection_owner_reply_t *owner =
        selectionOwnerReply(connection, selectionOwner(connection, selection), nullptr);
    if (!owner)
        return false;
    const bool owned = owner->owner != XCB_WINDOW_NONE;
    std::free(owner);
    return owned;
}
#endif

} // namespace

bool desktopComposites()
{
    if (testOverride)
        return *testOverride;
    const QString platform = QGuiApplication::platformName();
#ifdef CORVANTA_HAVE_XCB
    if (platform == QLatin1String("xcb"))
        return x11CompositingManagerRunning();
#endif
    // Wayland, Windows and macOS always composite; offscreen, framebuffer and VNC do not.
    return platform.startsWith(QLatin1String("wayland")) || platform == QLatin1String("windows") ||
           platform == QLatin1String("cocoa");
}

bool windowBlends(const QWindow *window)
{
    if (testOverride)
        return *testOverride;
    // A Wayland compositor blends every surface whose buffer has alpha, and Qt's Wayland
    // backing store always has it; the window's format does not say so there.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return true;
    // On X11 the visual decides: with a compositing manager Qt picks one with alpha if the
    // server has one.
    return window && window->format().hasAlpha();
}

void setDesktopCompositesForTesting(std::optional<bool> composites)
{
    testOverride = composites;
}

} // namespace corvanta
