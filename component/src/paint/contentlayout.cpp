#include "contentlayout.h"

#include "metrics.h"

#include <array>
#include <optional>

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
};

// The caption's box in room, clipped to it.
void placeCaption(const ContentRequest &r, GridCell cell, const QRect &room, Attempt &a)
{
    if (!r.hasCaption || room.width() <= 0 || room.height() <= 0) {
        a.fits = !r.hasCaption;
        return;
    }
    const QSize size = r.captionSize(room.width());
    a.fits = size.width() <= room.width() && size.height() <= room.height();
    a.layout.caption = placed(room, size, cell) & room;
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
    const QRect right(QPoint(pic.right() + 1 + spacing, area.top()), area.bottomRight());
    const QRect left(area.topLeft(), QPoint(pic.left() - 1 - spacing, area.bottom()));
    const QRect below(QPoint(area.left(), pic.bottom() + 1 + spacing), area.bottomRight());
    const QRect above(area.topLeft(), QPoint(area.right(), pic.top() - 1 - spacing));

    if (column == 1 && row == 1 && r.hasCaption) {
        // Centred picture: picture and caption stacked, the pair centred.
        const int captionHeight = r.captionSize(area.width()).height();
        const int group = r.picture.height() + spacing + captionHeight;
        pic.moveTop(qMax(area.top(), area.top() + (area.height() - group) / 2) +
                    r.pictureOffset.y());
        a.layout.picture = pic;
        placeCaption(r, captionCell,
                     QRect(QPoint(area.left(), pic.bottom() + 1 + spacing), area.bottomRight()), a);
        return a;
    }
    if (column == 1) {
        placeCaption(r, captionCell, row == 0 ? below : above, a);
        return a;
    }
    placeCaption(r, captionCell, column == 0 ? right : left, a);
    if (!a.fits && row != 1) {
        Attempt stacked = a;
        placeCaption(r, captionCell, row == 0 ? below : above, stacked);
        if (stacked.fits)
            return stacked;
    }
    return a;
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
        {0, Metrics::tightSpacing},
    }};
    // The roomiest attempt that fits, unless a tighter one fits the caption on fewer lines.
    std::optional<Attempt> best;
    for (const auto &[padding, spacing] : attempts) {
        const Attempt a = attempt(request, padding, spacing);
        if (!best ||
            (a.fits && (!best->fits || a.layout.caption.height() < best->layout.caption.height())))
            best = a;
    }
    Attempt a = *best;
    const GridCell alignment =
        request.rightToLeft ? mirrored(request.captionAlignment) : request.captionAlignment;
    // The box fits the text, so only the column says anything: how the lines sit.
    a.layout.captionFlags = (alignmentOf(alignment) & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter;
    return a.layout;
}

} // namespace corvanta
