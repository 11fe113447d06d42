// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "../buttonoptions.h"

#include <QColor>
#include <QPalette>

namespace corvanta {

// A gradient's two ends.
struct ColorPair
{
    QRgb top, bottom;
};

// The named colours of one theme, for the rounded style and for the toolbar style.
struct ThemePalette
{
    const char *name;
    // Rounded style.
    QRgb border;
    QRgb borderDisabled;
    ColorPair face; // near-white top to the theme's face colour
    QRgb faceBand;  // darker band along the bottom
    QRgb faceDisabled;
    QRgb downShadow;     // pressed face: shade along the top
    ColorPair overGlow;  // warm inner glow under the mouse
    ColorPair focusGlow; // cool inner glow with the keyboard focus
    QRgb text;
    QRgb textDisabled;
    // Toolbar style.
    ColorPair toolbar;
    QRgb toolbarBorder;    // frame at rest
    QRgb toolbarBorderHot; // dark frame under the mouse and pressed
    ColorPair toolbarOver;
    ColorPair toolbarDown;
    ColorPair toolbarChecked; // a toggle pressed in, mouse elsewhere
};

// The palette of a theme; Detect asks the desktop which one.
const ThemePalette &themePalette(Theme theme, const QPalette &desktop);

// The theme the desktop suggests: the hue of its highlight colour picks blue, olive or
// silver; anything else is blue.
Theme detectTheme(const QPalette &desktop);

} // namespace corvanta
