// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

/// \file
/// Colours as a settings record stores them, and their QColor forms.
#pragma once

#include <corvanta/global.h>

#include <QColor>
#include <QPalette>

#include <optional>

namespace corvanta {

/// A colour as 0x00BBGGRR (red in the low byte), or 0x800000nn for system colour nn of the
/// desktop, which is looked up in the palette each time it is drawn.
using OleColor = quint32;

/// The fixed colour of red, green and blue, 0 to 255 each.
constexpr OleColor rgbOleColor(int r, int g, int b)
{
    return OleColor(r & 0xFF) | OleColor(g & 0xFF) << 8 | OleColor(b & 0xFF) << 16;
}

/// True for 0x800000nn, a system colour (valid or not).
constexpr bool isSystemColor(OleColor color)
{
    return (color & 0xFF000000u) == 0x80000000u;
}

/// Index 0 to 24 of the classic system colour table; larger indices are not valid colours.
constexpr int systemColorCount = 25;

/// True for a fixed colour (high byte 0) and for a known system colour.
constexpr bool isValidOleColor(OleColor color)
{
    return (color & 0xFF000000u) == 0 ||
           (isSystemColor(color) && (color & 0x00FFFFFFu) < systemColorCount);
}

/// System colours map onto palette roles: 5 window background is Base, 8 window text is Text,
/// 15 button face is Button, 16 button shadow is Dark, 18 button text is ButtonText, 19 inactive
/// title-bar text is the disabled window text, 20 3-D highlight is Light; the header of the
/// implementation lists the rest.
CORVANTA_EXPORT QColor resolveOleColor(OleColor color, const QPalette &palette);

/// An OleColor as a colour property holds it: a fixed colour opaque, system colour nn as the
/// colour whose ARGB value is the OleColor itself, 0x800000nn (alpha 128, blue nn), which Qt
/// Designer edits as #8000000f for the button face.
CORVANTA_EXPORT QColor toQColor(OleColor color);
/// The reverse: nullopt for an invalid colour and for one of the form 0x800000nn that names no
/// system colour; any other alpha is dropped.
CORVANTA_EXPORT std::optional<OleColor> toOleColor(const QColor &color);

} // namespace corvanta
