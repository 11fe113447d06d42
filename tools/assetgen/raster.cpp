// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "raster.h"

#include "quantise.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>

namespace assetgen {

QImage renderSvg(const QString &path, QSize size)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "assetgen: cannot read %s\n", qPrintable(path));
        std::exit(1);
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    // Qt's own conversion divides by alpha with the processor's approximate reciprocal, whose
    // last bits differ between makers, and a colour halfway between two values then rounds
    // either way: the exact division gives the same bytes on every machine.
    QImage out(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            to[x] = qUnpremultiply(from[x]);
    }
    return out;
}

QImage flattened(const QImage &argb, Rgb background)
{
    QImage out(argb.size(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = argb.pixel(x, y);
            // The cut is all or nothing: alpha 128 keeps the pixel's own colour at full strength,
            // 127 gives pure background, and nothing is blended.
            out.setPixel(x, y,
                         qAlpha(p) >= opaqueAlpha ? qRgb(qRed(p), qGreen(p), qBlue(p))
                                                  : qRgb(background.r, background.g, background.b));
        }
    }
    return out;
}

QImage silhouette(const QImage &argb, Rgb foreground, Rgb background)
{
    QImage out(argb.size(), QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            // The test is the same as in flattened(), so both give one image the same outline.
            const Rgb c = qAlpha(argb.pixel(x, y)) >= opaqueAlpha ? foreground : background;
            out.setPixel(x, y, qRgb(c.r, c.g, c.b));
        }
    }
    return out;
}

} // namespace assetgen
