// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "shapemask.h"

#include <QList>

namespace corvanta {

QRegion coarseMask(const QRegion &shape, int bandHeight)
{
    if (shape.rectCount() <= 1 || bandHeight <= 1)
        return shape;
    const QRect bounds = shape.boundingRect();
    QList<QRect> bands;
    for (int top = bounds.top(); top <= bounds.bottom(); top += bandHeight) {
        const QRect band(bounds.left(), top, bounds.width(), bandHeight);
        const QRect hull = (shape & band).boundingRect();
        if (hull.isEmpty())
            continue;
        // One rectangle for the band's rows, full height, so that bands meet without gaps.
        const QRect rows(hull.left(), band.top(), hull.width(),
                         qMin(band.bottom(), bounds.bottom()) - band.top() + 1);
        // Neighbouring bands of the same extent make one rectangle.
        if (!bands.isEmpty() && bands.last().left() == rows.left() &&
            bands.last().right() == rows.right() && bands.last().bottom() + 1 == rows.top())
            bands.last().setBottom(rows.bottom());
        else
            bands.append(rows);
    }
    QRegion mask;
    mask.setRects(bands.constData(), int(bands.size()));
    return mask;
}

} // namespace corvanta
