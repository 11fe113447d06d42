// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "tooltipgeometry.h"

#include <QBitmap>
#include <QPainter>

#include <vector>

namespace corvanta {

// Works out where a tooltip's frame goes on the screen, and builds the outline, shadow and mask of
// a balloon. The functions keep no state between calls. A path from balloonPath can go to
// softShadow, which fills it at device resolution and blurs it, or to pathRegion, which thresholds
// it at one pixel per unit. Both draw into an image of the given size, so parts of the path beyond
// it are lost.
TooltipPlacement placeTooltip(const QSize &size, const TooltipAnchor &anchor, const QRect &screen,
                              int margin)
{
    const QRect room = screen.adjusted(margin, margin, -margin, -margin);
    // QRect::bottom() is the last row inside, hence the 1: if the room ends at row 1075, a frame
    // 40 high with belowY 1040 would end at 1079 and does not fit.
    const bool fitsBelow = anchor.belowY + size.height() - 1 <= room.bottom();
    const bool fitsAbove = anchor.aboveY - size.height() + 1 >= room.top();

    TooltipPlacement placement;
    placement.above = !fitsBelow && fitsAbove;
    const int top = placement.above ? anchor.aboveY - size.height() + 1 : anchor.belowY;
    int left = anchor.x - anchor.indent;
    // The left bound is applied last, so a frame wider than the room keeps its left edge and
    // overflows on the right.
    left = qMax(room.left(), qMin(left, room.right() - size.width() + 1));
    placement.frame = QRect(QPoint(left, top), size);
    // The frame then ends at the room's bottom or, if taller than the room, starts at its top;
    // above stays false.
    if (!fitsBelow && !fitsAbove)
        placement.frame.moveTop(qMax(room.top(), room.bottom() - size.height() + 1));
    return placement;
}

QPainterPath balloonPath(const QRectF &body, StemSide side, qreal tipX, qreal stemHeight,
                         qreal stemWidth, qreal radius)
{
    const qreal l = body.left(), r = body.right(), t = body.top(), b = body.bottom();
    const qreal d = 2 * radius;
    // The stem's edge on the tip's side is upright, the other slants back towards the middle.
    tipX = qBound(l + radius, tipX, r - radius);
    qreal base1, base2;
    // For a body from 0 to 100 with radius 7 and stem width 16, a tip at 22 gives a base from 22
    // to 38, and a tip at 80 one from 64 to 80. The other bound matters only for bodies narrower
    // than 46, where the base would run into a corner.
    if (tipX <= body.center().x()) {
        base1 = qMin(tipX, r - radius - stemWidth);
        base2 = base1 + stemWidth;
    } else {
        base2 = qMax(tipX, l + radius + stemWidth);
        base1 = base2 - stemWidth;
    }

    QPainterPath path;
    path.moveTo(l + radius, t);
    if (side == StemSide::Top) {
        path.lineTo(base1, t);
        path.lineTo(tipX, t - stemHeight);
        path.lineTo(base2, t);
    }
    path.lineTo(r - radius, t);
    path.arcTo(QRectF(r - d, t, d, d), 90, -90);
    path.lineTo(r, b - radius);
    path.arcTo(QRectF(r - d, b - d, d, d), 0, -90);
    if (side == StemSide::Bottom) {
        path.lineTo(base2, b);
        path.lineTo(tipX, b + stemHeight);
        path.lineTo(base1, b);
    }
    path.lineTo(l + radius, b);
    path.arcTo(QRectF(l, b - d, d, d), 270, -90);
    path.lineTo(l, t + radius);
    path.arcTo(QRectF(l, t, d, d), 180, -90);
    path.closeSubpath();
    return path;
}

namespace {

// One box-blur pass over a row or column of alpha values, in place.
void boxBlur(quint8 *first, int count, int stride, int radius, std::vector<int> &scratch)
{
    // Results wait in scratch because the running sum must still subtract original values it has
    // passed. Positions outside count as zero while the divisor stays the full window: radius 1
    // turns 0 0 255 0 0 into 0 85 85 85 0.
    scratch.assign(size_t(count), 0);
    const int window = 2 * radius + 1;
    int sum = 0;
    for (int i = -radius; i <= radius; ++i)
        sum += (i >= 0 && i < count) ? first[i * stride] : 0;
    for (int i = 0; i < count; ++i) {
        scratch[size_t(i)] = sum / window;
        const int out = i - radius;
        const int in = i + radius + 1;
        sum -= out >= 0 ? first[out * stride] : 0;
        sum += in < count ? first[in * stride] : 0;
    }
    for (int i = 0; i < count; ++i)
        first[i * stride] = quint8(scratch[size_t(i)]);
}

} // namespace

QImage softShadow(const QPainterPath &path, const QSize &size, qreal devicePixelRatio, int radius,
                  const QColor &color)
{
    QImage alpha(size * devicePixelRatio, QImage::Format_Alpha8);
    alpha.fill(0);
    {
        QPainter p(&alpha);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(devicePixelRatio, devicePixelRatio);
        p.fillPath(path, QColor(0, 0, 0, color.alpha()));
    }
    // Three box passes come close to a Gaussian of the same reach.
    const int pass = qMax(1, int(radius * devicePixelRatio / 3 + 0.5));
    // A radius of 7 gives passes of 2 pixels at ratio 1 and of 5 at ratio 2.
    std::vector<int> scratch;
    for (int n = 0; n < 3; ++n) {
        for (int y = 0; y < alpha.height(); ++y)
            boxBlur(alpha.scanLine(y), alpha.width(), 1, pass, scratch);
        // Columns step by bytesPerLine, not by width, because scan lines are padded.
        for (int x = 0; x < alpha.width(); ++x)
            boxBlur(alpha.bits() + x, alpha.height(), int(alpha.bytesPerLine()), pass, scratch);
    }

    QImage shadow(alpha.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < shadow.height(); ++y) {
        const quint8 *a = alpha.constScanLine(y);
        auto *out = reinterpret_cast<QRgb *>(shadow.scanLine(y));
        for (int x = 0; x < shadow.width(); ++x)
            out[x] = qPremultiply(qRgba(color.red(), color.green(), color.blue(), a[x]));
    }
    shadow.setDevicePixelRatio(devicePixelRatio);
    return shadow;
}

QRegion pathRegion(const QPainterPath &path, const QSize &size)
{
    QImage coverage(size, QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    {
        QPainter p(&coverage);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(path, Qt::black);
    }
    return QRegion(QBitmap::fromImage(coverage.createAlphaMask(Qt::ThresholdAlphaDither)));
}

} // namespace corvanta
