// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "twipssurface.h"

#include <QColor>
#include <QImage>

#include <vector>

class QPainter;

namespace gradient {

// The off-screen image of a panel that keeps what is drawn into it. Lines in twips map to
// device pixels (15 twips a logical pixel), so at a device pixel ratio of 2 a gradient has
// twice the rows. Axis-aligned lines are written straight into the scan lines: the last line
// that falls on a row decides it, and drawing thousands of them stays cheap.
//
// The pixels are made when the image is first asked for; until then the axis-aligned runs
// drawn are kept in order, so a panel painted while hidden holds no pixels until it shows.
class PersistentImage : public TwipsSurface
{
public:
    PersistentImage() = default;
    PersistentImage(QSize logicalSize, qreal devicePixelRatio, const QColor &background);

    int scaleWidth() const override;
    int scaleHeight() const override;
    void line(QPoint from, QPoint to, corvanta::OleColor color) override;
    // Of the lines that land on one device row (or column) only the last shows, so only
    // that one is written: a gradient draws some fifteen lines a row.
    void parallelLines(bool horizontal, int count,
                       const std::function<corvanta::OleColor(int)> &colorOf) override;

    const QImage &image() const;
    QImage &image();

    // Paints the part of the image under rect (logical pixels) at the painter's origin. While
    // no pixels are made and the ratio is whole, the background and the kept runs are filled
    // straight onto the painter, so a panel that shows only a gradient never needs pixels.
    void paint(QPainter &painter, const QRect &rect) const;

private:
    static constexpr int twipsPerPixel = 15;

    struct Span
    {
        int start, end; // device pixels along the line, end excluded; empty when nothing shows
    };
    struct Run
    {
        bool horizontal;
        int fixed; // the device row, or column
        Span span;
        QRgb rgb;
    };

    int toDevice(int twips) const
    {
        // A whole ratio in integers, floored: it is asked for every line of a gradient.
        if (m_wholeRatio != 0) {
            const int scaled = twips * m_wholeRatio;
            return scaled / twipsPerPixel - (scaled % twipsPerPixel < 0 ? 1 : 0);
        }
        return toDeviceScaled(twips);
    }
    int toDeviceScaled(int twips) const;
    Span span(int from, int to, bool horizontal) const; // from <= to, in twips
    void fill(const Run &run);
    void write(const Run &run) const;
    void makePixels() const;

    QSize m_logicalSize;
    QSize m_deviceSize;
    qreal m_devicePixelRatio = 1;
    int m_wholeRatio = 0; // the device pixel ratio when it is a whole number, else 0
    QColor m_background;
    mutable QImage m_image;          // null until first asked for
    mutable std::vector<Run> m_runs; // drawn before that, in order
};

} // namespace gradient
