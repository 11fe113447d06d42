// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

// Values the layout tables share: fonts, colours and the place of the content panels.
// The tables are built on first use of mainWindowLayout(), after static initialisation.

#include "controldef.h"

namespace layout {

// Fonts
inline const FontSpec buttonFont{
    .name = QStringLiteral("MS Sans Serif"), .size = 8.25, .weight = 400};
inline const FontSpec barFont{.name = QStringLiteral("Tahoma"), .size = 8.25, .weight = 400};
inline const FontSpec titleFont{.name = QStringLiteral("Tahoma"), .size = 24, .weight = 700};
inline const FontSpec makerFont{.name = QStringLiteral("Fixedsys"), .size = 9, .weight = 400};
inline const FontSpec headingFont{.name = QStringLiteral("Tahoma"), .size = 14.25, .weight = 400};
inline const FontSpec subheadingFont{.name = QStringLiteral("Tahoma"), .size = 9.75, .weight = 700};
inline const FontSpec listFont{.name = QStringLiteral("Tahoma"), .size = 9.75, .weight = 400};

// Tahoma 9.75 pt in the character set of each Unicode caption's script.
inline const FontSpec thaiFont{.name = QStringLiteral("Tahoma"), .size = 9.75, .charset = 222};
inline const FontSpec hebrewFont{.name = QStringLiteral("Tahoma"), .size = 9.75, .charset = 177};
inline const FontSpec cyrillicFont{.name = QStringLiteral("Tahoma"), .size = 9.75, .charset = 204};
inline const FontSpec greekFont{.name = QStringLiteral("Tahoma"), .size = 9.75, .charset = 161};

// Colours of windows and labels
constexpr OleColor windowBackColor = 0x00C0A57C;  // R 124, G 165, B 192
constexpr OleColor contentBackColor = 0x00E0C59C; // R 156, G 197, B 224
constexpr OleColor headingColor = 0x0013E4D6;     // R 214, G 228, B 19
constexpr OleColor white = 0x00FFFFFF;
constexpr OleColor black = 0x00000000;
constexpr OleColor darkGrey = 0x00404040;

// System colours, resolved from the desktop palette when drawn
constexpr OleColor sysWindowBackground = 0x80000005;
constexpr OleColor sysWindowText = 0x80000008;
constexpr OleColor sysButtonShadow = 0x80000010;

// The six content panels lie stacked below the tabs; they are 45 twips wider than the
// window's client area and lose that strip to clipping.
constexpr Twips contentLeft = 0;
constexpr Twips contentTop = 1605;
constexpr Twips contentWidth = 8250;
constexpr Twips contentHeight = 4155;

inline constexpr AssetRef panelBackground{"PanelBackground"};

inline constexpr const char *window = "frmMain";

// A content panel with the shared background picture, which covers its back colour.
inline ControlDef contentPanel(const char *name, int tabIndex)
{
    return {.kind = ControlKind::Panel,
            .name = name,
            .container = window,
            .left = contentLeft,
            .top = contentTop,
            .width = contentWidth,
            .height = contentHeight,
            .tabIndex = tabIndex,
            .props = {.backColor = contentBackColor,
                      .foreColor = sysWindowText,
                      .picture = panelBackground,
                      .borderStyle = BorderStyle::None}};
}

} // namespace layout
