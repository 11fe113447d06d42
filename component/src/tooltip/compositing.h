// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

class QWindow;

namespace corvanta {

// True where the desktop blends translucent windows over what lies beneath them; elsewhere
// their transparent pixels would show black, so shaped windows need a mask instead.
bool desktopComposites();

// True when a translucent top-level, created on such a desktop, really is blended: always on
// Wayland, on X11 when it got a visual with alpha.
bool windowBlends(const QWindow *window);

// Lets tests take either path whatever the desktop; nullopt asks the desktop again.
void setDesktopCompositesForTesting(std::optional<bool> composites);

} // namespace corvanta
