// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "primitives.h"

#include "captiontext.h"
#include "fontmemo.h"
#include "metrics.h"
#include "recentcache.h"

#include <QCoreApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <cmath>
#include <cstring>

namespace corvanta {
namespace {

QPainterPath roundedPath(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    if (radius > 0)
        path.addRoundedRect(rect, radius, radius);
    else
        path.addRect(rect);
    return path;
}

struct CaptionKey
{
    QString caption;
    // The face drawn follows from it and the pixel ratio. Compared and hashed by what it asks
    // for: cheaper than its key(), a string built on every paint.
    QFont font;
    QSize size;
    int alignment;
    bool mnemonic;
    CaptionEffect effect;
    QRgb text, light, dark;
    int dprPercent;
    int hints;
    friend bool operator==(const CaptionKey &, const CaptionKey &) = default;
};

size_t qHash(const CaptionKey &k, size_t seed)
{
    return qHashMulti(seed, k.caption, fontHash(k.font), k.size.width(), k.size.height(),
                      k.alignment, k.mnemonic, int(k.effect), k.text, k.light, k.dark, k.dprPercent,
                      k.hints);
}

// The caption's copies laid out and drawn once, at their offset from the caption's box.
struct CaptionImage
{
    QImage image;
    QPoint offset;
    QSize size; // logical pixels
};

// An image for drawing captions on, at least deviceSize and at the pixel ratio, its corner of
// that size cleared, with a painter open on it. A new caption is drawn on it and copied out: an
// image a painter has drawn on keeps the painter's engine, which costs more to make and to free
// than the copy, and beginning a painter costs more than most captions' drawing. The painter
// ends when the canvas is made anew or changes its pixel ratio, and before the application
// goes: its engine holds fonts the application frees.
struct Canvas
{
    QImage image;
    QPainter painter;
};

Canvas *&canvasInstance()
{
    static Canvas *canvas = nullptr;
    return canvas;
}

Canvas &captionCanvas(QSize deviceSize, qreal dpr)
{
    Canvas *&canvas = canvasInstance();
    if (!canvas) {
        canvas = new Canvas;
        qAddPostRoutine([] {
            delete canvasInstance();
            canvasInstance() = nullptr;
        });
    }
    QImage &image = canvas->image;
    const bool grows = image.width() < deviceSize.width() || image.height() < deviceSize.height();
    if (grows || image.devicePixelRatio() != dpr) {
        if (canvas->painter.isActive())
            canvas->painter.end();
        if (grows)
            image =
                QImage(deviceSize.expandedTo(image.size()), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
    }
    // QImage::scanLine() is a call with a detach check: the rows are found from bits() once.
    const auto rowBytes = size_t(deviceSize.width()) * sizeof(QRgb);
    const qsizetype stride = image.bytesPerLine();
    uchar *row = image.bits();
    for (int y = 0; y < deviceSize.height(); ++y, row += stride)
        std::memset(row, 0, rowBytes);
    if (!canvas->painter.isActive())
        canvas->painter.begin(&image);
    return *canvas;
}

CaptionImage captionImage(const QPainter &p, qreal dpr, QSize size, const CaptionRequest &request,
                          CaptionEffect effect, const CaptionColors &colors)
{
    // Kilobytes: a caption of a 100 x 36 button is a few at one device pixel per pixel. The
    // budget is a floor: two captions for every button alive stay, however many buttons a
    // window shows.
    static RecentCache<CaptionKey, CaptionImage> cache(512);
    CaptionKey key{request.caption,
                   request.font,
                   size,
                   int(request.alignment & Qt::AlignHorizontal_Mask),
                   request.showMnemonic,
                   effect,
                   colors.text.rgba(),
                   effect == CaptionEffect::None ? 0 : colors.light.rgba(),
                   effect == CaptionEffect::None ? 0 : colors.dark.rgba(),
                   qRound(dpr * 100),
                   int(p.renderHints())};
    if (const CaptionImage *cached = cache.find(key))
        return *cached;
    const QFont drawFont = captionDrawingFont(request.font, dpr);
    const CaptionLines &lines = layOutCaption(request.caption, request.font, size.width(),
                                              request.showMnemonic, request.alignment);
    constexpr int d = Metrics::effectOffset;
    std::vector<CaptionCopy> copies;
    switch (effect) {
    case CaptionEffect::Shadow:
        copies.push_back({QPoint(d, d), colors.dark});
        break;
    case CaptionEffect::Engraved:
        copies.push_back({QPoint(0, d), colors.light});
        break;
    case CaptionEffect::Embossed:
        copies.push_back({QPoint(-d, -d), colors.light});
        copies.push_back({QPoint(d, d), colors.dark});
        break;
    case CaptionEffect::None:
        break;
    }
    copies.push_back({QPoint(0, 0), colors.text});
    // Glyphs may reach past the box, a substitute face a little further, and the effect's
    // copies past those. At a whole pixel ratio the boxes of the face drawn hold its glyphs with
    // room to spare, and the image's offset is whole device pixels however large it is: only
    // the copies' offsets are added. At any other ratio the offset's fraction places the
    // glyphs, and only their pixels keep it as it was.
    const QRect box(QPoint(0, 0), size);
    const bool whole = dpr == std::floor(dpr);
    const QRect drawn = box | (whole ? captionFaceBound(lines, drawFont) : captionInk(lines));
    QRect reach = drawn;
    if (whole) {
        for (const CaptionCopy &copy : copies)
            reach |= drawn.translated(copy.offset);
    } else {
        const int margin = Metrics::effectOffset + 2;
        reach.adjust(-margin, -margin, margin, margin);
    }
    CaptionImage entry;
    entry.offset = reach.topLeft();
    entry.size = reach.size();
    const QSize deviceSize = (QSizeF(reach.size()) * dpr).toSize();
    Canvas &canvas = captionCanvas(deviceSize, dpr);
    QPainter &tp = canvas.painter;
    // The canvas's corner as if it were an image of the caption's size. It needs no clip: what
    // falls past the corner is not copied out, and every later caption clears its own corner
    // before drawing.
    tp.setTransform(QTransform::fromTranslate(-reach.left(), -reach.top()));
    if (tp.renderHints() != p.renderHints()) {
        tp.setRenderHints(~p.renderHints(), false);
        tp.setRenderHints(p.renderHints());
    }
    // Shaped once for all the copies.
    drawCaptionLines(tp, box, lines, drawFont, copies);
    QRect kept(QPoint(0, 0), deviceSize);
    if (whole) {
        // Only what was drawn is kept, in whole logical pixels: the bounds above leave room
        // around the glyphs, which would be copied and blitted with every paint.
        const QRect pixels = drawnPixels(canvas.image, deviceSize);
        if (pixels.isEmpty())
            return cache.insert(std::move(key), CaptionImage{}, 1);
        const int ratio = int(dpr);
        const QRect logical(QPoint(pixels.left() / ratio, pixels.top() / ratio),
                            QPoint(pixels.right() / ratio, pixels.bottom() / ratio));
        kept = QRect(logical.topLeft() * ratio, logical.size() * ratio);
        entry.offset += logical.topLeft();
        entry.size = logical.size();
    }
    entry.image = canvas.image.copy(kept);
    const qint64 cost = entry.image.sizeInBytes() / 1024 + 1;
    return cache.insert(std::move(key), std::move(entry), cost);
}

} // namespace

QColor mix(const QColor &a, const QColor &b, qreal t)
{
    auto channel = [t](int x, int y) { return qRound(x + (y - x) * t); };
    return QColor(channel(a.red(), b.red()), channel(a.green(), b.green()),
                  channel(a.blue(), b.blue()), channel(a.alpha(), b.alpha()));
}

QColor shade(const QColor &c, qreal factor)
{
    auto channel = [factor](int x) { return qBound(0, qRound(x * factor), 255); };
    return QColor(channel(c.red()), channel(c.green()), channel(c.blue()), c.alpha());
}

void renderFace(QPainter &p, const QRectF &rect, qreal radius, const VerticalGradient &g)
{
    QLinearGradient gradient(rect.topLeft(), rect.bottomLeft());
    const QColor top = g.reversed ? g.bottom : g.top;
    const QColor bottom = g.reversed ? g.top : g.bottom;
    gradient.setColorAt(0, top);
    if (g.band.isValid() && rect.height() > 2 * Metrics::bandHeight) {
        const qreal bandStart = 1 - Metrics::bandHeight / rect.height();
        gradient.setColorAt(bandStart, bottom);
        gradient.setColorAt(1, g.band);
    } else {
        gradient.setColorAt(1, bottom);
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawPath(roundedPath(rect, radius));
    p.restore();
}

void renderFrame(QPainter &p, const QRectF &rect, qreal radius, const QColor &color, int width)
{
    if (width <= 0 || !color.isValid())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    const qreal half = width / 2.0;
    p.drawPath(roundedPath(rect.adjusted(half, half, -half, -half), qMax(0.0, radius - half)));
    p.restore();
}

void renderGlow(QPainter &p, const QRectF &rect, qreal radius, const ColorPair &glow,
                const QColor &face)
{
    QLinearGradient outer(rect.topLeft(), rect.bottomLeft());
    outer.setColorAt(0, rgb(glow.top));
    outer.setColorAt(1, rgb(glow.bottom));
    QLinearGradient inner(rect.topLeft(), rect.bottomLeft());
    inner.setColorAt(0, mix(rgb(glow.top), face, 0.5));
    inner.setColorAt(1, mix(rgb(glow.bottom), face, 0.45));
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QBrush(outer), 1));
    p.drawPath(roundedPath(rect.adjusted(0.5, 0.5, -0.5, -0.5), qMax(0.0, radius - 0.5)));
    p.setPen(QPen(QBrush(inner), 1));
    p.drawPath(roundedPath(rect.adjusted(1.5, 1.5, -1.5, -1.5), qMax(0.0, radius - 1.5)));
    p.restore();
}

void renderBevel(QPainter &p, const QRect &rect, const QColor &topLeft, const QColor &bottomRight)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    if (bottomRight.isValid()) {
        p.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
        p.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
    }
    if (topLeft.isValid()) {
        p.fillRect(QRect(rect.left(), rect.top(), rect.width() - 1, 1), topLeft);
        p.fillRect(QRect(rect.left(), rect.top(), 1, rect.height() - 1), topLeft);
    }
    p.restore();
}

namespace {

// A dot in the corner of a 2 x 2 tile, its origin on each edge's first dot: one fill an edge
// with the same pixels as a fill a dot.
void fillDots(QPainter &p, const QRect &r, QPoint origin, const QBrush &dots)
{
    p.setBrushOrigin(origin);
    p.fillRect(r, dots);
}

QBrush dotTile(const QColor &color)
{
    QImage tile(2, 2, QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    tile.setPixel(0, 0, qPremultiply(color.rgba()));
    return QBrush(tile);
}

// One horizontal and one vertical run of dots, each starting with a dot: every edge of a
// dotted rectangle is one of them.
struct DotRuns
{
    QImage across, down;
};

struct DotRunsKey
{
    QSize size;
    int scale;
    QRgb color;
    QPainter::RenderHints hints;
    friend bool operator==(const DotRunsKey &, const DotRunsKey &) = default;
};

size_t qHash(const DotRunsKey &k, size_t seed)
{
    return qHashMulti(seed, k.size.width(), k.size.height(), k.scale, k.color, k.hints.toInt());
}

QImage dotRun(QSize size, int scale, const QBrush &dots, QPainter::RenderHints hints)
{
    QImage run(size * scale, QImage::Format_ARGB32_Premultiplied);
    run.setDevicePixelRatio(scale);
    run.fill(Qt::transparent);
    QPainter p(&run);
    p.setRenderHints(hints);
    fillDots(p, QRect(QPoint(), size), QPoint(), dots);
    return run;
}

const DotRuns &dotRunsFor(QSize size, int scale, const QColor &color, QPainter::RenderHints hints)
{
    // A window's focus rectangles come in few sizes.
    static RecentCache<DotRunsKey, DotRuns> cache(64);
    const DotRunsKey key{size, scale, color.rgba(), hints};
    if (const DotRuns *cached = cache.find(key))
        return *cached;
    const QBrush dots = dotTile(color);
    DotRuns runs;
    runs.across = dotRun(QSize(size.width(), 1), scale, dots, hints);
    if (size.height() > 3)
        runs.down = dotRun(QSize(1, size.height() - 3), scale, dots, hints);
    return cache.insert(key, std::move(runs), 1);
}

} // namespace

void renderFocusRect(QPainter &p, const QRect &rect, const QColor &color)
{
    if (rect.width() < 2 || rect.height() < 2)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    // Alternate pixels along the outline, starting at the corner, as the desktop draws it.
    const QTransform &t = p.deviceTransform();
    const qreal scale = t.m11();
    const bool wholePixels = t.type() <= QTransform::TxScale && scale == t.m22() && scale >= 1 &&
                             scale == std::floor(scale) && t.dx() == std::floor(t.dx()) &&
                             t.dy() == std::floor(t.dy());
    const int w = rect.width(), h = rect.height();
    if (wholePixels && color.alpha() == 255 &&
        p.compositionMode() == QPainter::CompositionMode_SourceOver) {
        // The edges' dots drawn once into images: a blit costs less than a textured fill.
        const DotRuns &runs = dotRunsFor(rect.size(), int(scale), color, p.renderHints());
        p.drawImage(rect.topLeft(), runs.across);
        p.drawImage(QPoint(rect.left(), rect.bottom()), runs.across);
        if (h > 3) {
            p.drawImage(QPoint(rect.left(), rect.top() + 2), runs.down);
            p.drawImage(QPoint(rect.right(), rect.top() + 2), runs.down);
        }
    } else if (wholePixels) {
        const QBrush dots = dotTile(color);
        fillDots(p, QRect(rect.left(), rect.top(), w, 1), rect.topLeft(), dots);
        fillDots(p, QRect(rect.left(), rect.bottom(), w, 1), QPoint(rect.left(), rect.bottom()),
                 dots);
        if (h > 3) {
            fillDots(p, QRect(rect.left(), rect.top() + 2, 1, h - 3), rect.topLeft(), dots);
            fillDots(p, QRect(rect.right(), rect.top() + 2, 1, h - 3),
                     QPoint(rect.right(), rect.top()), dots);
        }
    } else {
        for (int x = rect.left(); x <= rect.right(); x += 2) {
            p.fillRect(QRect(x, rect.top(), 1, 1), color);
            p.fillRect(QRect(x, rect.bottom(), 1, 1), color);
        }
        for (int y = rect.top() + 2; y < rect.bottom(); y += 2) {
            p.fillRect(QRect(rect.left(), y, 1, 1), color);
            p.fillRect(QRect(rect.right(), y, 1, 1), color);
        }
    }
    p.restore();
}

void renderArrow(QPainter &p, const QPointF &centre, const QColor &color)
{
    constexpr int w = Metrics::arrowWidth, h = Metrics::arrowHeight;
    const qreal left = std::floor(centre.x() - w / 2.0);
    const qreal top = std::floor(centre.y() - h / 2.0);
    p.save();
    const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    if (dpr < 1.5) {
        // Rows of whole pixels: the classic arrow, crisp at one device pixel per pixel.
        p.setRenderHint(QPainter::Antialiasing, false);
        for (int row = 0; row < h; ++row)
            p.fillRect(QRectF(left + row, top + row, w - 2 * row, 1), color);
    } else {
        QPainterPath arrow;
        arrow.moveTo(left, top);
        arrow.lineTo(left + w, top);
        arrow.lineTo(left + w / 2.0, top + h);
        arrow.closeSubpath();
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(arrow, color);
    }
    p.restore();
}

void renderRegion(QPainter &p, const QRegion &region, const QColor &color)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const QRect &r : region)
        p.fillRect(r, color);
    p.restore();
}

void renderCaption(QPainter &p, qreal dpr, const QRect &rect, const CaptionRequest &request,
                   CaptionEffect effect, const CaptionColors &colors, const QRegion &clip)
{
    // Laying the caption out is most of drawing it; its image is drawn instead.
    const CaptionImage copies = captionImage(p, dpr, rect.size(), request, effect, colors);
    if (copies.image.isNull())
        return;
    const QRect target(rect.topLeft() + copies.offset, copies.size);
    // Most captions lie well inside their clip, and setting a clip costs more than the blit.
    if (clip.rectCount() == 1 && clip.boundingRect().contains(target)) {
        p.drawImage(target.topLeft(), copies.image);
        return;
    }
    p.save();
    p.setClipRegion(clip, p.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    p.drawImage(target.topLeft(), copies.image);
    p.restore();
}

} // namespace corvanta
