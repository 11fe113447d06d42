#include "persistentimage.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace paint {

constexpr int twipsPerPixel = 15;

PersistentImage::PersistentImage(QSize logicalSize, qreal devicePixelRatio,
                                 const QColor &background)
    : m_image(logicalSize * devicePixelRatio, QImage::Format_RGB32), m_logicalSize(logicalSize)
{
    m_image.setDevicePixelRatio(devicePixelRatio);
    m_image.fill(background);
}

int PersistentImage::scaleWidth() const
{
    return m_logicalSize.width() * twipsPerPixel;
}

int PersistentImage::scaleHeight() const
{
    return m_logicalSize.height() * twipsPerPixel;
}

int PersistentImage::toDevice(int twips) const
{
    return int(std::floor(twips * m_image.devicePixelRatio() / twipsPerPixel));
}

void PersistentImage::line(QPoint from, QPoint to, corvanta::OleColor color)
{
    if (m_image.isNull())
        return;
    const QRgb rgb = qRgb(int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF));
    if (from.y() == to.y() || from.x() == to.x()) {
        // The far end is not drawn, as with any line, so (0, y) to (width, y) covers the row.
        const bool horizontal = from.y() == to.y();
        const int fixed = toDevice(horizontal ? from.y() : from.x());
        const int a =
            toDevice(horizontal ? std::min(from.x(), to.x()) : std::min(from.y(), to.y()));
        const int b =
            toDevice(horizontal ? std::max(from.x(), to.x()) : std::max(from.y(), to.y()));
        const int limit = horizontal ? m_image.width() : m_image.height();
        const int across = horizontal ? m_image.height() : m_image.width();
        if (fixed < 0 || fixed >= across)
            return;
        const int start = std::max(0, a);
        const int end = std::min(limit, std::max(b, a + 1));
        if (horizontal) {
            auto *row = reinterpret_cast<QRgb *>(m_image.scanLine(fixed));
            std::fill(row + start, row + end, rgb);
        } else {
            for (int y = start; y < end; ++y)
                reinterpret_cast<QRgb *>(m_image.scanLine(y))[fixed] = rgb;
        }
        return;
    }
    QPainter painter(&m_image);
    painter.setPen(QPen(QColor(rgb), 0));
    painter.drawLine(QPointF(from) / twipsPerPixel, QPointF(to) / twipsPerPixel);
}

} // namespace paint
