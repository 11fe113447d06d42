// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "../buttonoptions.h"

#include <QMargins>
#include <QRect>

#include <functional>

namespace corvanta {

// What the layout places: a picture of a known size and a caption that wraps to a width.
struct ContentRequest
{
    QRect area;    // inside the frame
    QSize picture; // empty: no picture
    GridCell pictureCell = GridCell::MiddleLeft;
    QPoint pictureOffset;
    GridCell captionCell = GridCell::Centre;
    GridCell captionAlignment = GridCell::Centre;
    bool captionOverPicture = false; // the picture is the button's face (shaped style)
    bool rightToLeft = false;        // mirrors every cell left to right
    bool hasCaption = true;
    // How far the caption's drawing reaches past its text on each side (effect copies, and
    // depth when only one of caption and picture moves): kept clear of the picture.
    QMargins captionReach;
    // The caption's size when wrapped to at most the given width.
    std::function<QSize(int width)> captionSize;
    // Where the caption's glyphs may go (a pixel clear of the frame and the focus
    // rectangle), and where they lie relative to the caption's box at the given width. The
    // box moves inside its room to keep them there; a room where it cannot does not fit.
    QRect inkBounds;
    std::function<QRect(int width)> captionInk;
    // Cheap rectangles holding captionInk's, the quick one looser: where either lies inside
    // inkBounds, the glyphs do.
    std::function<QRect(int width)> captionQuickBound;
    std::function<QRect(int width)> captionInkBound;
};

struct ContentLayout
{
    QRect picture;
    QRect caption;              // the room the caption is drawn in, clipped to it
    Qt::Alignment captionFlags; // how its lines sit in that room
};

// Places picture and caption in the 3 x 3 grid: the picture at its cell (shifted by its
// offset), the caption at its cell of the room the picture leaves. They never overlap, nor
// does the caption's reach touch the picture, unless the picture fills the area or is the
// face. Padding and spacing shrink when the content needs the room.
ContentLayout layoutContent(const ContentRequest &request);

// Whether the cheap bounds prove the caption's glyphs at the width, with its box's top left at
// topLeft, inside the request's inkBounds.
bool inkBoundHeld(const ContentRequest &request, int width, QPoint topLeft);

// The cell's column (0 left, 1 centre, 2 right) and row, and the cell mirrored left to right.
constexpr int cellColumn(GridCell cell)
{
    return int(cell) % 3;
}
constexpr int cellRow(GridCell cell)
{
    return int(cell) / 3;
}
constexpr GridCell mirrored(GridCell cell)
{
    return GridCell(cellRow(cell) * 3 + (2 - cellColumn(cell)));
}

// Qt alignment flags of a cell.
Qt::Alignment alignmentOf(GridCell cell);

} // namespace corvanta
