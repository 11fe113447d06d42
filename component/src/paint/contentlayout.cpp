// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "contentlayout.h"

#include "metrics.h"

#include <array>
#include <limits>
#include <optional>
#include <vector>

namespace corvanta {
namespace {

// x of a box of width w in the column of area; likewise y in the row.
int alignedX(const QRect &area, int w, int column)
{
    return area.left() + (area.width() - w) * column / 2;
}

int alignedY(const QRect &area, int h, int row)
{
    return area.top() + (area.height() - h) * row / 2;
}

QRect placed(const QRect &room, QSize size, GridCell cell)
{
    return QRect(alignedX(room, size.width(), cellColumn(cell)),
                 alignedY(room, size.height(), cellRow(cell)), size.width(), size.height());
}

struct Attempt
{
    ContentLayout layout;
    bool fits = true;
    int clipped = 0; // pixels of the caption's box its room cuts off
};

} // namespace

bool inkBoundHeld(const ContentRequest &r, int width, QPoint topLeft)
{
    // The quick bound first: it spares the placed glyphs of a face only drawn at other scales.
    if (r.captionQuickBound && r.inkBounds.contains(r.captionQuickBound(width).translated(topLeft)))
        return true;
    return r.captionInkBound && r.inkBounds.contains(r.captionInkBound(width).translated(topLeft));
}

namespace {

// The caption's box in room, clipped to it.
void placeCaption(const ContentRequest &r, GridCell cell, const QRect &room, Attempt &a)
{
    if (!r.hasCaption || room.width() <= 0 || room.height() <= 0) {
        a.fits = !r.hasCaption;
        a.layout.caption = {};
        a.clipped = r.hasCaption ? std::numeric_limits<int>::max() : 0;
        return;
    }
    const QSize size = r.captionSize(room.width());
    a.fits = size.width() <= room.width() && size.height() <= room.height();
    QRect box = placed(room, size, cell);
    // Where the glyphs' boxes lie inside the bounds, the box stays where it is; only
    // otherwise is it worth finding the pixels they cover.
    if (a.fits && r.captionInk && !r.inkBounds.isEmpty() &&
        !inkBoundHeld(r, room.width(), box.topLeft())) {
        const QRect &bounds = r.inkBounds;
        const QRect ink = r.captionInk(room.width()).translated(box.topLeft());
        auto into = [](int low, int high, int boundLow, int boundHigh) {
            return low < boundLow ? boundLow - low : high > boundHigh ? boundHigh - high : 0;
        };
        const QPoint move(into(ink.left(), ink.right(), bounds.left(), bounds.right()),
                          into(ink.top(), ink.bottom(), bounds.top(), bounds.bottom()));
        const QRect moved = box.translated(move);
        if (room.contains(moved) && bounds.contains(ink.translated(move)))
            box = moved;
        else
            a.fits = false;
    }
    a.layout.caption = box & room;
    a.clipped = size.width() * size.height() - a.layout.caption.width() * a.layout.caption.height();
    if (!a.fits)
        a.clipped =
            qMax(1, a.clipped); // a room where the glyphs touch loses to one that holds them
}

Attempt attempt(const ContentRequest &r, int padding, int spacing)
{
    const bool rtl = r.rightToLeft;
    const GridCell pictureCell = rtl ? mirrored(r.pictureCell) : r.pictureCell;
    const GridCell captionCell = rtl ? mirrored(r.captionCell) : r.captionCell;
    const QRect area = r.area.adjusted(padding, padding, -padding, -padding);

    Attempt a;
    if (r.picture.isEmpty()) {
        placeCaption(r, captionCell, area, a);
        return a;
    }
    QRect pic = placed(area, r.picture, pictureCell).translated(r.pictureOffset);
    a.layout.picture = pic;
    if (r.captionOverPicture) {
        placeCaption(r, captionCell, pic & r.area, a);
        return a;
    }
    if (r.picture.width() >= area.width() && r.picture.height() >= area.height()) {
        placeCaption(r, captionCell, area, a);
        return a;
    }

    const int column = cellColumn(pictureCell), row = cellRow(pictureCell);
    // The gap on each side is at least as wide as the caption reaches towards the picture.
    const QMargins &reach = r.captionReach;
    auto roomsBeside = [&](const QRect &p) {
        return std::array<QRect, 4>{
            QRect(QPoint(p.right() + 1 + qMax(spacing, reach.left()), area.top()),
                  area.bottomRight()),
            QRect(area.topLeft(),
                  QPoint(p.left() - 1 - qMax(spacing, reach.right()), area.bottom())),
            QRect(QPoint(area.left(), p.bottom() + 1 + qMax(spacing, reach.top())),
                  area.bottomRight()),
            QRect(area.topLeft(),
                  QPoint(area.right(), p.top() - 1 - qMax(spacing, reach.bottom())))};
    };
    enum Room
    {
        Right,
        Left,
        Below,
        Above
    };

    if (column == 1 && row == 1 && r.hasCaption) {
        // Centred picture: picture and caption stacked, the pair centred, when it fits.
        const int captionHeight = r.captionSize(area.width()).height();
        const int group = r.picture.height() + qMax(spacing, reach.top()) + captionHeight;
        if (group <= area.height()) {
            QRect stacked = pic;
            stacked.moveTop(area.top() + (area.height() - group) / 2 + r.pictureOffset.y());
            a.layout.picture = stacked;
            placeCaption(r, captionCell, roomsBeside(stacked)[Below], a);
            return a;
        }
    }
    // The rooms to try in turn: beside the picture first where it stands at a side, above or
    // below it where it stands in the middle column. The first that holds the caption wins;
    // failing all, the one that cuts the least off it.
    std::vector<Room> order;
    if (column == 0)
        order = {Right, row == 2 ? Above : Below};
    else if (column == 2)
        order = {Left, row == 2 ? Above : Below};
    else
        order = {row == 2 ? Above : Below, Right, Left};
    const auto rooms = roomsBeside(pic);
    std::optional<Attempt> least;
    for (const Room room : order) {
        Attempt candidate = a;
        placeCaption(r, captionCell, rooms[room], candidate);
        if (candidate.fits)
            return candidate;
        if (!least || candidate.clipped < least->clipped)
            least = candidate;
    }
    return *least;
}

} // namespace

Qt::Alignment alignmentOf(GridCell cell)
{
    static constexpr std::array<Qt::Alignment::Int, 3> columns = {Qt::AlignLeft, Qt::AlignHCenter,
                                                                  Qt::AlignRight};
    static constexpr std::array<Qt::Alignment::Int, 3> rows = {Qt::AlignTop, Qt::AlignVCenter,
                                                               Qt::AlignBottom};
    return Qt::Alignment(columns[cellColumn(cell)] | rows[cellRow(cell)]);
}

ContentLayout layoutContent(const ContentRequest &request)
{
    const std::array<std::pair<int, int>, 3> attempts = {{
        {Metrics::padding, Metrics::spacing},
        {Metrics::tightPadding, Metrics::tightSpacing},
        {0, 0},
    }};
    // The roomiest attempt that fits, unless the tight one fits the caption on fewer lines;
    // content against the frame only when nothing else holds it; when nothing does, the
    // attempt that cuts the least off the caption.
    Attempt a = attempt(request, attempts[0].first, attempts[0].second);
    const Attempt tight = attempt(request, attempts[1].first, attempts[1].second);
    if (tight.fits && (!a.fits || tight.layout.caption.height() < a.layout.caption.height()))
        a = tight;
    if (!a.fits) {
        if (tight.clipped < a.clipped)
            a = tight;
        const Attempt last = attempt(request, attempts[2].first, attempts[2].second);
        if (last.fits || last.clipped < a.clipped)
            a = last;
    }
    const GridCell alignment =
        request.rightToLeft ? mirrored(request.captionAlignment) : request.captionAlignment;
    // The box fits the text, so only the column says anything: how the lines sit.
    a.layout.captionFlags = (alignmentOf(alignment) & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    return a.layout;
}

} // namespace corvanta
