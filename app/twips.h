// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QRect>

namespace app {

// The layout is in twips; the window is laid out at 96 dpi logical pixels, 15 twips each.
constexpr int twipsPerPixel = 15;

constexpr int toPixels(int twips)
{
    return twips / twipsPerPixel;
}
constexpr int toTwips(int pixels)
{
    return pixels * twipsPerPixel;
}

constexpr QRect toPixels(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

} // namespace app
