#pragma once

#include "twipssurface.h"

#include <QImage>

namespace paint {

// The off-screen image of a panel that keeps what is drawn into it. Lines in twips map to
// device pixels (15 twips a logical pixel), so at a device pixel ratio of 2 a gradient has
// twice the rows. Axis-aligned lines are written straight into the scan lines: the last line
// that falls on a row decides it, and drawing thousands of them stays cheap.
class PersistentImage : public TwipsSurface
{
public:
    PersistentImage() = default;
    PersistentImage(QSize logicalSize, qreal devicePixelRatio, const QColor &background);

    int scaleWidth() const override;
    int scaleHeight() const override;
    void line(QPoint from, QPoint to, corvanta::OleColor color) override;

    const QImage &image() const { return m_image; }
    QImage &image() { return m_image; }

private:
    int toDevice(int twips) const;
    QImage m_image;
    QSize m_logicalSize;
};

} // namespace paint
