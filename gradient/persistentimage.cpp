// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "persistentimage.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace gradient {

// Turns lines given in twips into device-pixel runs and keeps them either as a list or as pixels,
// never both. Axis-aligned lines go through fill, which appends to the list until the image exists
// and writes scan lines afterwards. makePixels makes the switch by replaying the list in order, so
// later lines still cover earlier ones. It is const and works on mutable members, so even reading
// the image can trigger it.
PersistentImage::PersistentImage(QSize logicalSize, qreal devicePixelRatio,
                                 const QColor &background)
    : m_logicalSize(logicalSize), m_deviceSize(logicalSize * devicePixelRatio),
      m_devicePixelRatio(devicePixelRatio), m_background(background)
{
    const qreal whole = std::round(devicePixelRatio);
    // A ratio of 2 is kept as 2, while 1.5 rounds to 2, differs and gives 0, which selects the
    // floating-point path.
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
    // Floors instead of truncating, so at ratio 1.25 a position of -1 twip gives pixel -1, off the
    // image, and not pixel 0.
    return int(std::floor(twips * m_devicePixelRatio / twipsPerPixel));
}

const QImage &PersistentImage::image() const
{
    makePixels();
    return m_image;
}

QImage &PersistentImage::image()
{
    makePixels();
    return m_image;
}

void PersistentImage::paint(QPainter &painter, const QRect &rect) const
{
    if (m_image.isNull() && m_wholeRatio != 0) {
        const QRect area = rect & QRect(QPoint(0, 0), m_logicalSize);
        painter.fillRect(area, m_background);
        // At a whole ratio every run's edges fall on device pixels.
        const qreal k = m_wholeRatio;
        for (const Run &run : m_runs) {
            // Back from device to logical pixels: at ratio 2, row 7 becomes a strip at y 3.5, half
            // a pixel high.
            const qreal along = run.span.start / k, length = (run.span.end - run.span.start) / k;
            const QRectF r = run.horizontal ? QRectF(along, run.fixed / k, length, 1 / k)
                                            : QRectF(run.fixed / k, along, 1 / k, length);
            if (r.intersects(area))
                painter.fillRect(r & QRectF(area), QColor(run.rgb));
        }
        return;
    }
    const QImage &pixels = image();
    // The source rectangle counts in image pixels, so the logical one is scaled by the ratio.
    painter.drawImage(rect, pixels,
                      QRectF(QPointF(rect.topLeft()) * m_devicePixelRatio,
                             QSizeF(rect.size()) * m_devicePixelRatio));
}

void PersistentImage::makePixels() const
{
    if (!m_image.isNull() || m_deviceSize.isEmpty())
        return;
    m_image = QImage(m_deviceSize, QImage::Format_RGB32);
    m_image.setDevicePixelRatio(m_devicePixelRatio);
    m_image.fill(m_background);
    for (const Run &run : m_runs)
        write(run);
    // The pixels now hold these runs; shrinking gives their memory back as well.
    m_runs.clear();
    m_runs.shrink_to_fit();
}

namespace {

QRgb rgbOf(corvanta::OleColor color)
{
    return qRgb(int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF));
}

// A gradient's rows are long runs of one colour. Where the processor has AVX2, as Qt's own
// fills use, the run is written 32 bytes at a time: the compiler makes both versions and the
// loader picks one.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
void fillRun(QRgb *first, QRgb *last, QRgb rgb)
{
    std::fill(first, last, rgb);
}

} // namespace

PersistentImage::Span PersistentImage::span(int from, int to, bool horizontal) const
{
    // The far end is not drawn, as with any line, so (0, y) to (width, y) covers the row.
    const int a = toDevice(from);
    const int limit = horizontal ? m_deviceSize.width() : m_deviceSize.height();
    // A line shorter than a pixel still gets one: 0 to 10 twips at ratio 1 gives 0 to 1. A line
    // wholly outside ends with start at or past end, which fill drops.
    return {std::max(0, a), std::min(limit, std::max(toDevice(to), a + 1))};
}

void PersistentImage::write(const Run &run) const
{
    if (run.horizontal) {
        auto *row = reinterpret_cast<QRgb *>(m_image.scanLine(run.fixed));
        fillRun(row + run.span.start, row + run.span.end, run.rgb);
    } else {
        for (int y = run.span.start; y < run.span.end; ++y)
            reinterpret_cast<QRgb *>(m_image.scanLine(y))[run.fixed] = run.rgb;
    }
}

void PersistentImage::fill(const Run &run)
{
    if (run.span.start >= run.span.end)
        return;
    if (!m_image.isNull()) {
        write(run);
        return;
    }
    // Appended before the limit is tested, so the run that exceeds it is replayed with the others.
    // At 100 by 50 device pixels, 600 runs are kept and the 601st makes the pixels.
    m_runs.push_back(run);
    // Kept runs stay few against the pixels: past that, the pixels are cheaper.
    if (m_runs.size() > size_t(4 * (m_deviceSize.width() + m_deviceSize.height())))
        makePixels();
}

void PersistentImage::line(QPoint from, QPoint to, corvanta::OleColor color)
{
    if (m_deviceSize.isEmpty())
        return;
    const QRgb rgb = rgbOf(color);
    // A line of zero length counts as horizontal and draws one pixel.
    if (from.y() == to.y() || from.x() == to.x()) {
        const bool horizontal = from.y() == to.y();
        const int fixed = toDevice(horizontal ? from.y() : from.x());
        const int across = horizontal ? m_deviceSize.height() : m_deviceSize.width();
        if (fixed < 0 || fixed >= across)
            return;
        fill({horizontal, fixed,
              horizontal ? span(std::min(from.x(), to.x()), std::max(from.x(), to.x()), true)
                         : span(std::min(from.y(), to.y()), std::max(from.y(), to.y()), false),
              rgb});
        return;
    }
    // A slanted line cannot be kept as a run, so the earlier runs must be in the pixels before it
    // is drawn over them.
    makePixels();
    QPainter painter(&m_image);
    painter.setPen(QPen(QColor(rgb), 0));
    // The image carries its ratio, so the painter works in logical pixels and only the twips are
    // divided out.
    painter.drawLine(QPointF(from) / twipsPerPixel, QPointF(to) / twipsPerPixel);
}

void PersistentImage::parallelLines(bool horizontal, int count,
                                    const std::function<corvanta::OleColor(int)> &colorOf)
{
    if (m_deviceSize.isEmpty())
        return;
    const int across = horizontal ? m_deviceSize.height() : m_deviceSize.width();
    std::vector<int> lastOn(size_t(across), -1);
    if (m_wholeRatio != 0) {
        // Line i falls on device line i * k / 15, floored: the last one on device line d is
        // the greatest i with i * k <= 15 * d + 14, when it is not before d.
        for (int at = 0; at < across; ++at) {
            const int last =
                std::min(count - 1, (twipsPerPixel * at + twipsPerPixel - 1) / m_wholeRatio);
            if (last >= 0 && toDevice(last) == at)
                lastOn[size_t(at)] = last;
        }
    } else {
        for (int i = 0; i < count; ++i) {
            const int at = toDevice(i);
            if (at >= 0 && at < across)
                lastOn[size_t(at)] = i;
        }
    }
    // Every line runs the full inner width (height), so all share one span.
    const Span along = span(0, horizontal ? scaleWidth() : scaleHeight(), horizontal);
    for (int at = 0; at < across; ++at) {
        if (lastOn[size_t(at)] >= 0)
            fill({horizontal, at, along, rgbOf(colorOf(lastOn[size_t(at)]))});
    }
}

} // namespace gradient
