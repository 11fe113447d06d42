// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRect>
#include <QRegion>

namespace corvanta {

// Where a tooltip goes: below the spot it belongs to if it fits on the screen, else above.
struct TooltipAnchor
{
    int x = 0;      // the spot, horizontally; the balloon's stem points at it
    int belowY = 0; // the frame's top edge when shown below
    int aboveY = 0; // the frame's bottom edge when shown above
    int indent = 0; // how far right of the frame's left edge x falls, unless the screen's edge
                    // pushes the frame aside
};

struct TooltipPlacement
{
    QRect frame;
    bool above = false;
};

// Below or above the anchor, whichever fits (below when both or neither do, then kept on the
// screen), and moved sideways to stay within the screen's margin.
TooltipPlacement placeTooltip(const QSize &size, const TooltipAnchor &anchor, const QRect &screen,
                              int margin);

enum class StemSide
{
    Top,
    Bottom
};

// A balloon's outline: body is the rounded bubble; the stem leaves its top or bottom edge and
// ends stemHeight beyond it, at tipX, or as close to it as the rounded corners allow.
QPainterPath balloonPath(const QRectF &body, StemSide side, qreal tipX, qreal stemHeight,
                         qreal stemWidth, qreal radius);

// The path filled with color and blurred by about radius pixels, for a drop shadow; the image
// has size device-independent pixels at the given pixel ratio.
QImage softShadow(const QPainterPath &path, const QSize &size, qreal devicePixelRatio, int radius,
                  const QColor &color);

// The pixels that the path covers at least half, for a window mask.
QRegion pathRegion(const QPainterPath &path, const QSize &size);

} // namespace corvanta
