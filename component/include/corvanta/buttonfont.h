// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

/// \file
/// The font of a settings record.
#pragma once

#include <corvanta/global.h>

#include <QFont>
#include <QString>

namespace corvanta {

/// A font as the settings record stores it: face, size in points, weight (400 regular,
/// 700 bold), style flags and a character-set number (0 Western, 161 Greek, 177 Hebrew,
/// 204 Cyrillic, 222 Thai).
struct FontSpec
{
    QString name;               ///< The face name.
    double size = 8.25;         ///< The size in points.
    int weight = 400;           ///< 1 to 1000: 400 regular, 700 bold.
    bool italic = false;        ///< Italic.
    bool underline = false;     ///< Underlined.
    bool strikethrough = false; ///< Struck out.
    int charset = 0;            ///< The character set, 0 to 255.

    /// Equal when every field is.
    friend bool operator==(const FontSpec &, const FontSpec &) = default;
};

/// The QFont for a font setting. The size is set in pixels at 96 dpi (8.25 pt is 11 px), so text
/// keeps the metrics the layout was measured with; the face goes through QFont's family
/// substitution and the script of the character set picks fallbacks for its glyphs.
CORVANTA_EXPORT QFont toQFont(const FontSpec &fontSpec);

} // namespace corvanta
