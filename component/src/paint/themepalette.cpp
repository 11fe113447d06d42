// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "themepalette.h"

#include <array>

namespace corvanta {
namespace {

// Figures of the classic desktop schemes; royal's toolbar, which the schemes lack, follows its
// rounded colours.
constexpr std::array<ThemePalette, 4> themes = {{
    {
        .name = "blue",
        .border = 0xff003c74,
        .borderDisabled = 0xffc9c7ba,
        .face = {0xffffffff, 0xffecebe6},
        .faceBand = 0xffd6d0c5,
        .faceDisabled = 0xfff5f4ea,
        .downShadow = 0xffd1ccc1,
        .overGlow = {0xffffe7a2, 0xffe59700},
        .focusGlow = {0xffcee7ff, 0xff6982ee},
        .text = 0xff000000,
        .textDisabled = 0xffa1a192,
        .toolbar = {0xffe3efff, 0xff87ade4},
        .toolbarBorder = 0xff7b9ebd,
        .toolbarBorderHot = 0xff000080,
        .toolbarOver = {0xfffff4cc, 0xffffd091},
        .toolbarDown = {0xfffe9153, 0xffffd38e},
        .toolbarChecked = {0xffffd58c, 0xffffad55},
    },
    {
        .name = "olive",
        .border = 0xff376206,
        .borderDisabled = 0xffc9c9b0,
        .face = {0xffffffff, 0xffe6e8d2},
        .faceBand = 0xffcdd3ad,
        .faceDisabled = 0xfff4f4ea,
        .downShadow = 0xffcbcfb2,
        .overGlow = {0xffffe7a2, 0xffe59700},
        .focusGlow = {0xffd8e6b2, 0xff8cb454},
        .text = 0xff000000,
        .textDisabled = 0xffa1a192,
        .toolbar = {0xffffffed, 0xffb5c48f},
        .toolbarBorder = 0xff8ca06c,
        .toolbarBorderHot = 0xff3f5d38,
        .toolbarOver = {0xfffff4cc, 0xffffd091},
        .toolbarDown = {0xfffe9153, 0xffffd38e},
        .toolbarChecked = {0xffffd58c, 0xffffad55},
    },
    {
        .name = "silver",
        .border = 0xff767492,
        .borderDisabled = 0xffcac8d4,
        .face = {0xffffffff, 0xffe3e3ec},
        .faceBand = 0xffc7c6d6,
        .faceDisabled = 0xfff2f2f5,
        .downShadow = 0xffc4c3d2,
        .overGlow = {0xffffe7a2, 0xffe59700},
        .focusGlow = {0xffd6dcf4, 0xff7482d0},
        .text = 0xff000000,
        .textDisabled = 0xffa5a4b4,
        .toolbar = {0xfff9f9ff, 0xff9f9db9},
        .toolbarBorder = 0xff9c9bb4,
        .toolbarBorderHot = 0xff4b4b6f,
        .toolbarOver = {0xfffff4cc, 0xffffd091},
        .toolbarDown = {0xfffe9153, 0xffffd38e},
        .toolbarChecked = {0xffffd58c, 0xffffad55},
    },
    {
        .name = "royal",
        .border = 0xff2d5082,
        .borderDisabled = 0xffc3cad8,
        .face = {0xffffffff, 0xffdfe8f7},
        .faceBand = 0xffbccbe8,
        .faceDisabled = 0xfff1f4f9,
        .downShadow = 0xffbfcbe2,
        .overGlow = {0xffffe7a2, 0xffe59700},
        .focusGlow = {0xffc6dcff, 0xff3c78dc},
        .text = 0xff000000,
        .textDisabled = 0xffa0a7b6,
        .toolbar = {0xfff6f8fd, 0xffb1c4e6},
        .toolbarBorder = 0xff8aa0c8,
        .toolbarBorderHot = 0xff0a246a,
        .toolbarOver = {0xfffff4cc, 0xffffd091},
        .toolbarDown = {0xfffe9153, 0xffffd38e},
        .toolbarChecked = {0xffffd58c, 0xffffad55},
    },
}};

} // namespace

// Sorts by saturation first and hue second, both on Qt's integer scales (saturation 0 to 255, hue
// 0 to 359). The result is always Silver, Olive or Own, never Detect, which themePalette() relies
// on; royal is never suggested and has to be chosen by name.
Theme detectTheme(const QPalette &desktop)
{
    const QColor highlight = desktop.color(QPalette::Active, QPalette::Highlight);
    // Must come before the hue test: a grey has hue -1 and a near-grey has a hue that means
    // little. RGB 178, 180, 191 has a saturation of about 17 and so gives Silver.
    if (highlight.hsvSaturation() < 48)
        return Theme::Silver;
    const int hue = highlight.hsvHue();
    // The range takes in 45 and leaves out 150. RGB 147, 160, 112 has saturation 76 and hue 76, so
    // it gives Olive; RGB 49, 106, 197 has hue 217 and falls through to Own.
    if (hue >= 45 && hue < 150)
        return Theme::Olive;
    return Theme::Own;
}

// The reference points into the constant table, so it stays valid for the whole run and may be
// kept. The desktop palette is read only for Detect.
const ThemePalette &themePalette(Theme theme, const QPalette &desktop)
{
    // Detect has no row in the table, so it has to become a real theme before the index is taken.
    if (theme == Theme::Detect)
        theme = detectTheme(desktop);
    // Own is row 0, the blue one, and each later theme is found by its distance from Own. The rows
    // must therefore stay in the order of the enum, and a new theme needs its row at the matching
    // place; the index is not checked.
    return themes[std::size_t(theme) - std::size_t(Theme::Own)];
}

} // namespace corvanta
