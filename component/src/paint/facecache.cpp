// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "facecache.h"

#include "recentcache.h"

#include <QPainter>

namespace corvanta {
namespace {

bool isOpaque(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

} // namespace

size_t qHash(const FaceInput &in, size_t seed)
{
    return qHashMulti(seed, int(in.state), in.toggled, in.hot, in.focusIndicator, in.back.rgba(),
                      in.back.isValid(), in.border.rgba(), in.border.isValid(), in.borderWidth);
}

size_t qHash(const FaceKey &k, size_t seed)
{
    seed = qHashMulti(seed, k.style, k.theme, k.palette, k.size.width(), k.size.height(),
                      k.dprPercent, k.dropDown.x(), k.dropDown.width());
    const QRect shape = k.shape.boundingRect();
    seed = qHashMulti(seed, shape.x(), shape.y(), shape.width(), shape.height(),
                      k.shape.rectCount(), k.picture, k.pictureAt.x(), k.pictureAt.y(),
                      k.pictureClip.width(), k.clipped, k.clip.rectCount());
    return qHash(k.dropDownLook, qHash(k.main, seed));
}

QImage cachedFace(const FaceKey &key, const std::function<void(QPainter &)> &paint)
{
    // Kilobytes: a 100 x 36 face is 14 at one device pixel per pixel. Faces are shared per
    // look, not per caption, so a window's every button in every state fits many times; the
    // budget is a floor, and two for every button alive stay in any case.
    static RecentCache<FaceKey, QImage> cache(16 * 1024);
    if (const QImage *face = cache.find(key))
        return *face;
    const qreal dpr = key.dprPercent / 100.0;
    QImage face((QSizeF(key.size) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    face.setDevicePixelRatio(dpr);
    face.fill(Qt::transparent);
    {
        QPainter p(&face);
        paint(p);
    }
    // A face that covers every pixel is blitted as a copy of its lines, not blended pixel by
    // pixel: drawn over anything, an opaque premultiplied pixel and its 32-bit RGB twin give
    // the same result.
    if (isOpaque(face))
        face.reinterpretAsFormat(QImage::Format_RGB32);
    cache.insert(key, face, face.sizeInBytes() / 1024 + 1);
    return face;
}

} // namespace corvanta
