// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

namespace corvanta {

// Every pixel constant of the look, in logical pixels.
struct Metrics
{
    static constexpr double cornerRadius = 3.0; // rounded style's frame
    static constexpr int frameWidth = 1;        // the default frame of every style
    static constexpr int glowWidth = 2;         // hover and focus glow inside the frame
    static constexpr int bandHeight = 3;        // darker band along the rounded face's bottom
    static constexpr int padding = 3;           // between frame and content, when it fits
    static constexpr int tightPadding = 2;      // when the content needs the room
    static constexpr int spacing = 3;           // between picture and caption, when it fits
    static constexpr int tightSpacing = 2;
    static constexpr int depthShift = 1;      // content moves right and down by this
    static constexpr int effectOffset = 1;    // caption shadow, engraving and embossing
    static constexpr int focusInset = 3;      // dotted focus rectangle inside the frame
    static constexpr int classicFocusGap = 1; // standard 3-D: between bevel and focus dots
    static constexpr int shapeFocusInset = 2; // shaped style: focus outline inside the shape
    static constexpr int arrowWidth = 7;      // drop-down arrow: a triangle 7 wide, 4 high
    static constexpr int arrowHeight = 4;
    static constexpr int splitInset = 3;       // drop-down split line, from top and bottom
    static constexpr int smallIconHeight = 40; // buttons lower than this use 16 px icons
    static constexpr int smallIcon = 16;
    static constexpr int toolbarShadow = 2; // pressed toolbar face: inner top shadow
};

} // namespace corvanta
