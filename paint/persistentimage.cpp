/*
 * Draws lines given in twips into an RGB image held in device pixels. An axis-aligned line becomes
 * a fixed row or column plus a clipped run along it, and the run is written straight to pixel
 * memory; slanted lines go through QPainter. A batch of parallel lines is first reduced to the
 * last line on each row or column, so covered lines cost no pixel writes.
 */
#include "persistentimage.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace paint {

PersistentImage::PersistentImage(QSize logicalSize, qreal devicePixelRatio,
                                 const QColor &background)
    : m_image(logicalSize * devicePixelRatio, QImage::Format_RGB32), m_logicalSize(logicalSize)
{
    m_image.setDevicePixelRatio(devicePixelRatio);
    m_image.fill(background);
    // Stays 0 for a fractional ratio such as 1.5 and for one below 1; a ratio of 2 gives 2.
    const qreal whole = std::round(devicePixelRatio);
    m_wholeRatio = whole >= 1 && whole == devicePixelRatio ? int(whole) : 0;
}

int PersistentImage::scaleWidth() const
{
    return m_logicalSize.width() * twipsPerPixel;
}

int PersistentImage::scaleHeight() const
{
    return m_logicalSize.height() * twipsPerPixel;
}

int PersistentImage::toDeviceScaled(int twips) const
{
    // Rounding down keeps negative positions off pixel 0: at ratio 1, -1 twip gives -1, where
    // truncation would give 0.
    return int(std::floor(twips * m_image.devicePixelRatio() / twipsPerPixel));
}

namespace {

QRgb rgbOf(corvanta::OleColor color)
{
    return qRgb(int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF));
}

} // namespace

PersistentImage::Span PersistentImage::span(int from, int to, bool horizontal) const
{
    // The far end is not drawn, as with any line, so (0, y) to (width, y) covers the row.
    const int a = toDevice(from);
    const int limit = horizontal ? m_image.width() : m_image.height();
    // The a + 1 makes a very short line cover one pixel. A run wholly outside the image comes back
    // with start >= end, which fill() takes as empty.
    return {std::max(0, a), std::min(limit, std::max(toDevice(to), a + 1))};
}

void PersistentImage::fill(bool horizontal, int fixed, Span span, QRgb rgb)
{
    if (span.start >= span.end)
        return;
    if (horizontal) {
        // The cast relies on Format_RGB32, which stores one 32-bit QRgb per pixel.
        auto *row = reinterpret_cast<QRgb *>(m_image.scanLine(fixed));
        std::fill(row + span.start, row + span.end, rgb);
    } else {
        for (int y = span.start; y < span.end; ++y)
            reinterpret_cast<QRgb *>(m_image.scanLine(y))[fixed] = rgb;
    }
}

void PersistentImage::line(QPoint from, QPoint to, corvanta::OleColor color)
{
    if (m_image.isNull())
        return;
    const QRgb rgb = rgbOf(color);
    if (from.y() == to.y() || from.x() == to.x()) {
        const bool horizontal = from.y() == to.y();
        const int fixed = toDevice(horizontal ? from.y() : from.x());
        const int across = horizontal ? m_image.height() : m_image.width();
        if (fixed < 0 || fixed >= across)
            return;
        fill(horizontal, fixed,
             horizontal ? span(std::min(from.x(), to.x()), std::max(from.x(), to.x()), true)
                        : span(std::min(from.y(), to.y()), std::max(from.y(), to.y()), false),
             rgb);
        return;
    }
    QPainter painter(&m_image);
    // A pen of width 0 is cosmetic, so it stays one device pixel wide at a ratio of 2 as well.
    painter.setPen(QPen(QColor(rgb), 0));
    painter.drawLine(QPointF(from) / twipsPerPixel, QPointF(to) / twipsPerPixel);
}

void PersistentImage::parallelLines(bool horizontal, int count,
                                    const std::function<corvanta::OleColor(int)> &colorOf)
{
    if (m_image.isNull())
        return;
    const int across = horizontal ? m_image.height() : m_image.width();
    std::vector<int> lastOn(size_t(across), -1);
    for (int i = 0; i < count; ++i) {
        const int at = toDevice(i);
        if (at >= 0 && at < across)
            lastOn[size_t(at)] = i;
    }
    // Every line runs the full inner width (height), so all share one span.
    const Span along = span(0, horizontal ? scaleWidth() : scaleHeight(), horizontal);
    for (int at = 0; at < across; ++at) {
        if (lastOn[size_t(at)] >= 0)
            fill(horizontal, at, along, rgbOf(colorOf(lastOn[size_t(at)])));
    }
}

} // namespace paint
