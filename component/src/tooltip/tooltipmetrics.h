// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

namespace corvanta {

// Every pixel constant of the three tooltip styles, in device-independent pixels.
struct TooltipMetrics
{
    static constexpr int maxTextWidth = 320;
    static constexpr int iconSize = 16;
    static constexpr int iconGap = 6;
    static constexpr int titleGap = 3; // between the title row and the text

    // Placement: a pointer tooltip starts below the cursor's arrow; a keyboard one just
    // below the button; none comes closer than this to the screen's edge.
    static constexpr int cursorHeight = 20;
    static constexpr int pointerIndent = -2; // the frame starts this far right of the pointer
    static constexpr int buttonGap = 2;
    static constexpr int screenMargin = 4;

    static constexpr int standardPadding = 3; // inside the style's tooltip frame

    static constexpr int balloonPaddingX = 10;
    static constexpr int balloonPaddingY = 7;
    static constexpr int balloonRadius = 7;
    static constexpr int stemHeight = 13;
    static constexpr int stemWidth = 16;
    static constexpr int stemIndent = 22; // the stem's tip from the bubble's left edge
    static constexpr int shadowBlur = 7;
    static constexpr int shadowOffsetY = 2;
    static constexpr int shadowAlpha = 80;

    static constexpr int rectPaddingX = 8;
    static constexpr int rectBandPaddingY = 4;
    static constexpr int rectBodyPaddingY = 6;

    // Shown at least this long; long texts add time per character, up to the maximum.
    static constexpr int minDisplayMsec = 5000;
    static constexpr int maxDisplayMsec = 20000;
    static constexpr int readMsec = 3000;
    static constexpr int msecPerChar = 65;
};

} // namespace corvanta
