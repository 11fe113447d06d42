// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "picturecache.h"

#include "imageeffects.h"

#include "recentcache.h"

#include <QBitmap>

namespace corvanta {
namespace {

// Chooses the picture for a state, works out its logical size and key colours, and turns it into
// an image to draw or a region to shape with. preparedPicture() and pictureShape() both pick their
// source through sourceImage(), then look in a static cache of their own before computing
// anything. Both caches use this key, whose image field is the source's QImage::cacheKey():
// altered pixels bring a new key, so an old entry is not found for them.
struct PictureKey
{
    qint64 image;
    PictureEffect effect;
    size_t keys;
    QSize deviceSize;
    friend bool operator==(const PictureKey &, const PictureKey &) = default;
};

size_t qHash(const PictureKey &k, size_t seed = 0)
{
    return qHashMulti(seed, k.image, int(k.effect), k.keys, k.deviceSize.width(),
                      k.deviceSize.height());
}

size_t keysHash(const QList<QRgb> &keys)
{
    return qHashRange(keys.begin(), keys.end());
}

// Costs in kilobytes: a few megabytes hold every picture of a window many times over. The
// budgets are floors: two entries for every button alive stay in any case.
RecentCache<PictureKey, QImage> &pictureCache()
{
    static RecentCache<PictureKey, QImage> cache(8 * 1024);
    return cache;
}

RecentCache<PictureKey, QRegion> &shapeCache()
{
    // Each region is inserted at cost 1, so this budget counts regions, not kilobytes.
    static RecentCache<PictureKey, QRegion> cache(256);
    return cache;
}

QImage sourceImage(const PictureAsset &asset, QSize size, qreal dpr)
{
    if (asset.form() != PictureAsset::Form::Icon)
        return asset.images().isEmpty() ? QImage() : asset.images().first();
    // The longer side in device pixels decides: 16 x 12 at ratio 1.5 asks for 24.
    return asset.bestImage(qRound(qMax(size.width(), size.height()) * dpr));
}

} // namespace

PictureChoice pictureFor(const StatePictures &pictures, VisualState state)
{
    auto choose = [&](const PictureAsset &stored, PictureEffect effect) {
        // A stored picture is drawn as it is: once pictures.over is set, for example,
        // pictures.overEffect no longer matters.
        return stored.isNull() ? PictureChoice{pictures.normal, effect} : PictureChoice{stored, {}};
    };
    switch (state) {
    case VisualState::Over:
        return choose(pictures.over, pictures.overEffect);
    case VisualState::Down:
        return choose(pictures.down, pictures.downEffect);
    case VisualState::Focus:
        return choose(pictures.focus, pictures.focusEffect);
    case VisualState::Disabled:
        return choose(pictures.disabled, pictures.disabledEffect);
    case VisualState::Normal:
        break;
    }
    return {pictures.normal, PictureEffect::None};
}

QList<QRgb> keyColors(const ButtonOptions &options, const QPalette &palette,
                      PictureAsset::Form form)
{
    if (form == PictureAsset::Form::Icon)
        return {};
    // Resolved against the palette, so a palette change can give another key colour and with it
    // another cache entry. rgb() drops any alpha.
    return {resolveOleColor(options.maskColor, palette).rgb()};
}

QSize pictureSize(const PictureAsset &asset, int limit)
{
    if (asset.isNull())
        return {};
    if (asset.form() != PictureAsset::Form::Icon)
        return asset.images().first().size();
    // Both candidates are found in one pass. With sides 16, 32 and 48, a limit of 40 picks 32, and
    // a limit of 12 fits none and falls back to 16. Of equal sides the first wins.
    const QImage *fitting = nullptr;
    const QImage *smallest = nullptr;
    auto side = [](const QImage *image) { return qMax(image->width(), image->height()); };
    for (const QImage &image : asset.images()) {
        if (image.isNull())
            continue;
        if (!smallest || side(&image) < side(smallest))
            smallest = &image;
        if (side(&image) <= limit && (!fitting || side(&image) > side(fitting)))
            fitting = &image;
    }
    const QImage *chosen = fitting ? fitting : smallest;
    return chosen ? chosen->size() : QSize();
}

QImage preparedPicture(const PictureAsset &asset, QSize size, PictureEffect effect,
                       const QList<QRgb> &keys, qreal dpr)
{
    if (asset.isNull() || size.isEmpty())
        return {};
    const QImage source = sourceImage(asset, size, dpr);
    if (source.isNull())
        return {};
    const QSize deviceSize = (QSizeF(size) * dpr).toSize();
    const PictureKey key{source.cacheKey(), effect, keysHash(keys), deviceSize};
    if (const QImage *cached = pictureCache().find(key))
        return *cached;
    // The effect runs while the key pixels are still opaque, so it is given the keys as well.
    QImage image = withKeysTransparent(applyEffect(source, effect, keys), keys)
                       .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Scaling comes after the keys are cleared: smooth scaling blends neighbouring pixels, and a
    // blended key pixel would no longer match its colour. The premultiplied format keeps
    // transparent pixels from tinting the edges.
    if (image.size() != deviceSize)
        image = image.scaled(deviceSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    image.setDevicePixelRatio(dpr);
    // The added 1 keeps a tiny picture from costing nothing: 32 x 32 is 4096 bytes and costs 5.
    pictureCache().insert(key, image, image.sizeInBytes() / 1024 + 1);
    return image;
}

QRegion pictureShape(const PictureAsset &asset, QSize size, const QList<QRgb> &keys)
{
    // Regions are in logical pixels, hence the fixed ratio of 1.
    const QImage source = sourceImage(asset, size, 1.0);
    if (source.isNull())
        return {};
    // The effect is fixed at None, so a picture has one region whatever effect it is drawn with.
    const PictureKey key{source.cacheKey(), PictureEffect::None, keysHash(keys), size};
    if (const QRegion *cached = shapeCache().find(key))
        return *cached;
    QImage image = withKeysTransparent(source, keys);
    // The default fast transformation copies pixels without blending, so no half-transparent edge
    // widens the shape.
    if (image.size() != size)
        image = image.scaled(size);
    // A bitmap's set pixels (colour 1, black) are the region's.
    QImage bits(image.size(), QImage::Format_MonoLSB);
    bits.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    bits.fill(0);
    for (int y = 0; y < image.height(); ++y) {
        // Reading rows as QRgb relies on withKeysTransparent() returning a 32-bit image with
        // alpha.
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Even a faintly visible pixel belongs to the shape; only alpha 0 is left out.
            if (qAlpha(line[x]) != 0)
                bits.setPixel(x, y, 1);
        }
    }
    const QRegion region(QBitmap::fromImage(bits));
    shapeCache().insert(key, region, 1);
    return region;
}

} // namespace corvanta
