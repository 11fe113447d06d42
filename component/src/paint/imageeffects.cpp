// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "imageeffects.h"

#include <algorithm>
#include <vector>

namespace corvanta {
namespace {

// Compares without alpha, so a half-transparent pixel of a key colour is still a key. With no keys
// the answer is false.
bool isKey(QRgb pixel, const QList<QRgb> &keys)
{
    const QRgb rgb = pixel & RGB_MASK;
    return std::any_of(keys.begin(), keys.end(),
                       [rgb](QRgb key) { return (key & RGB_MASK) == rgb; });
}

// Runs map over every pixel that is not a key. The map gets and returns the whole pixel, so it
// must carry the alpha over itself.
template <typename ChannelMap>
QImage mapChannels(const QImage &source, const QList<QRgb> &keys, ChannelMap map)
{
    // The conversion may share its data with source; the non-const scanLine() detaches first, so
    // source is never written to.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            if (isKey(p, keys))
                continue;
            line[x] = map(p);
        }
    }
    return image;
}

// c * numerator / 100 to the nearest integer, a half to even, at most 255; exact in integers
// so that 10 * 0.85 is 8.5 and not a float just below or above it.
int scaleChannel(int c, int numerator)
{
    // With 85, a channel of 10 gives 850: q is 8, r is 50, and the even 8 stays. A channel of 30
    // gives 2550: q is 25, odd, and becomes 26.
    const int product = c * numerator;
    int q = product / 100;
    const int r = product % 100;
    if (r > 50 || (r == 50 && q % 2 == 1))
        ++q;
    // Reached when lightening: 213 * 120 / 100 rounds to 256 and is held at 255, since a larger
    // value would not fit the channel.
    return std::min(q, 255);
}

} // namespace

QImage greyImage(const QImage &source, const QList<QRgb> &keys)
{
    return mapChannels(source, keys, [](QRgb p) {
        // Integer division drops the remainder: 10, 20 and 31 sum to 61 and give 20.
        const int g = (qRed(p) + qGreen(p) + qBlue(p)) / 3;
        return qRgba(g, g, g, qAlpha(p));
    });
}

QImage lighterImage(const QImage &source, const QList<QRgb> &keys)
{
    return mapChannels(source, keys, [](QRgb p) {
        return qRgba(scaleChannel(qRed(p), 120), scaleChannel(qGreen(p), 120),
                     scaleChannel(qBlue(p), 120), qAlpha(p));
    });
}

QImage darkerImage(const QImage &source, const QList<QRgb> &keys)
{
    return mapChannels(source, keys, [](QRgb p) {
        return qRgba(scaleChannel(qRed(p), 85), scaleChannel(qGreen(p), 85),
                     scaleChannel(qBlue(p), 85), qAlpha(p));
    });
}

QImage applyEffect(const QImage &source, PictureEffect effect, const QList<QRgb> &keys)
{
    switch (effect) {
    case PictureEffect::Grey:
        return greyImage(source, keys);
    case PictureEffect::Lighter:
        return lighterImage(source, keys);
    case PictureEffect::Darker:
        return darkerImage(source, keys);
    case PictureEffect::None:
        break;
    }
    // Without an effect the picture is still converted, so callers get ARGB32 whatever the effect.
    return source.convertToFormat(QImage::Format_ARGB32);
}

QImage withKeysTransparent(const QImage &source, const QList<QRgb> &keys)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    if (keys.isEmpty())
        return image;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Writing 0 clears the colour along with the alpha, so nothing of the key colour is
            // left in the pixel.
            if (isKey(line[x], keys))
                line[x] = 0;
        }
    }
    return image;
}

QImage edgeImage(const QImage &source, int width, EdgeSide side, const QColor &color)
{
    const QImage in = source.convertToFormat(QImage::Format_ARGB32);
    const int w = in.width(), h = in.height();
    // Anything beyond the picture counts as transparent, so opaque pixels at its border belong to
    // the outline. The bounds are tested first because the pixel read relies on them.
    auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < w && y < h &&
               qAlpha(reinterpret_cast<const QRgb *>(in.constScanLine(y))[x]) >= 128;
    };
    // Looks along the row and the column only, not diagonally: direction -1 goes left and up, 1
    // right and down. With a width of 0 nothing is near an edge and the result stays transparent.
    auto nearEdge = [&](int x, int y, int direction) {
        for (int k = 1; k <= width; ++k) {
            if (!inside(x + direction * k, y) || !inside(x, y + direction * k))
                return true;
        }
        return false;
    };
    QImage out(w, h, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    const QRgb rgb = color.rgb();
    for (int y = 0; y < h; ++y) {
        const auto *src = reinterpret_cast<const QRgb *>(in.constScanLine(y));
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            if (!inside(x, y))
                continue;
            // All passes both side tests, so it yields the union of the two edges.
            const bool topLeft = side != EdgeSide::BottomRight && nearEdge(x, y, -1);
            const bool bottomRight = side != EdgeSide::TopLeft && nearEdge(x, y, 1);
            // The two alphas multiply: a pixel of 200 under a colour of alpha 128 gives 200 * 128
            // / 255 = 100.
            if (topLeft || bottomRight)
                line[x] =
                    qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), qAlpha(src[x]) * color.alpha() / 255);
        }
    }
    return out;
}

namespace {

// One pass of a box blur along rows (step 1) or columns, of the alpha values in a.
std::vector<int> boxBlur(const std::vector<int> &a, int w, int h, int radius, bool rows)
{
    std::vector<int> out(a.size());
    const int lines = rows ? h : w, length = rows ? w : h;
    // Maps a line and a position along it to the index in the row-by-row array, so one loop serves
    // both directions.
    auto at = [&](int line, int i) { return rows ? line * w + i : i * w + line; };
    for (int line = 0; line < lines; ++line) {
        int sum = 0;
        // The window around position 0; positions outside the line count as 0.
        for (int i = -radius; i <= radius; ++i)
            sum += (i >= 0 && i < length) ? a[at(line, i)] : 0;
        for (int i = 0; i < length; ++i) {
            out[at(line, i)] = sum / (2 * radius + 1);
            // Slides the window by one: add the value that enters, subtract the one that leaves.
            // The cost per pixel thus does not grow with the radius.
            const int leaving = i - radius, entering = i + radius + 1;
            sum += (entering < length ? a[at(line, entering)] : 0) -
                   (leaving >= 0 ? a[at(line, leaving)] : 0);
        }
    }
    return out;
}

} // namespace

// Each of the two passes spreads alpha by radius pixels, so the glow reaches up to twice the
// radius. The result is no larger than source, so a caller that wants the whole glow must leave
// that much transparent margin.
QImage glowImage(const QImage &source, int radius, const QColor &color, qreal gain)
{
    const QImage in = source.convertToFormat(QImage::Format_ARGB32);
    const int w = in.width(), h = in.height();
    std::vector<int> alpha(std::size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(in.constScanLine(y));
        for (int x = 0; x < w; ++x)
            alpha[std::size_t(y) * w + x] = qAlpha(line[x]);
    }
    // A box blur splits into rows and then columns, which gives a square window without visiting
    // all its pixels.
    for (int pass = 0; pass < 2; ++pass)
        alpha = boxBlur(boxBlur(alpha, w, h, radius, true), w, h, radius, false);
    QImage out(w, h, QImage::Format_ARGB32);
    const QRgb rgb = color.rgb();
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            // An alpha of 85 with gain 2 and an opaque colour gives 170; with gain 4 it would be
            // 340 and is held at 255.
            const int a =
                qMin(255, qRound(alpha[std::size_t(y) * w + x] * gain * color.alpha() / 255));
            line[x] = qRgba(qRed(rgb), qGreen(rgb), qBlue(rgb), a);
        }
    }
    return out;
}

QColor averageColor(const QImage &image, const QRect &rect)
{
    const bool premultiplied = image.format() == QImage::Format_ARGB32_Premultiplied;
    const QImage in = premultiplied ? image : image.convertToFormat(QImage::Format_ARGB32);
    // Clipped to the image, so the loops stay inside it. A rect wholly outside leaves no pixels, a
    // weight of 0 and an invalid colour.
    const QRect r = rect & in.rect();
    qint64 red = 0, green = 0, blue = 0, weight = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(in.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            // Premultiplied channels already carry their alpha.
            const int scale = premultiplied ? 255 : a;
            // Both formats end at the same sum. White at alpha 128 is stored as 128 when
            // premultiplied and adds 128 * 255; otherwise it is stored as 255 and adds 255 * 128.
            // Divided by the weight of 128, either gives 255.
            red += qRed(p) * scale;
            green += qGreen(p) * scale;
            blue += qBlue(p) * scale;
            weight += a;
        }
    }
    if (weight == 0)
        return {};
    return QColor(int(red / weight), int(green / weight), int(blue / weight));
}

} // namespace corvanta
