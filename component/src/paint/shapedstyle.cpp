// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "imageeffects.h"
#include "metrics.h"
#include "primitives.h"
#include "stylepainter.h"

#include <QCache>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace corvanta {
namespace {

// The region's pixels that lie at least n pixels inside it.
QRegion eroded(const QRegion &region, int n)
{
    QRegion r = region;
    for (int i = 0; i < n; ++i)
        r = r & r.translated(1, 0) & r.translated(-1, 0) & r.translated(0, 1) & r.translated(0, -1);
    return r;
}

// The shape's outline without its staircase: through the centres of its edge pixels, the
// corners cut twice (Chaikin). Stroked one pixel wide it reaches back to the shape's edge
// and covers the edge pixels of straight runs whole, so what is drawn stays inside what the
// mouse hits and a one-pixel rim stays crisp where the shape is.
QPainterPath smoothOutline(const QRegion &shape)
{
    // Half a pixel in: one step in on a grid of half pixels.
    QRegion doubled;
    for (const QRect &r : shape)
        doubled += QRect(2 * r.x(), 2 * r.y(), 2 * r.width(), 2 * r.height());
    QPainterPath staircase;
    staircase.addRegion(eroded(doubled, 1));
    QPainterPath smooth;
    smooth.setFillRule(Qt::OddEvenFill);
    for (QPolygonF polygon : staircase.simplified().toSubpathPolygons()) {
        if (polygon.size() > 1 && polygon.first() == polygon.last())
            polygon.removeLast();
        for (int pass = 0; pass < 2 && polygon.size() > 2; ++pass) {
            QPolygonF cut;
            for (qsizetype i = 0; i < polygon.size(); ++i) {
                const QPointF a = polygon[i], b = polygon[(i + 1) % polygon.size()];
                cut << a * 0.75 + b * 0.25 << a * 0.25 + b * 0.75;
            }
            polygon = cut;
        }
        for (QPointF &point : polygon)
            point /= 2;
        smooth.addPolygon(polygon);
        smooth.closeSubpath();
    }
    return smooth;
}

// The face's coverage and its rim on each side, anti-aliased at the pixel ratio, over the
// shape's bounding rectangle; cached per shape.
struct Outline
{
    QRect bounds;
    QImage coverage;            // opaque inside the smooth outline
    std::array<QImage, 3> rims; // by EdgeSide, white: tinted when drawn
};

struct OutlineKey
{
    QList<QRect> shape;
    int dprPercent;
    int width;
    friend bool operator==(const OutlineKey &, const OutlineKey &) = default;
};

size_t qHash(const OutlineKey &k, size_t seed)
{
    for (const QRect &r : k.shape)
        seed = qHashMulti(seed, r.x(), r.y(), r.width(), r.height());
    return qHashMulti(seed, k.dprPercent, k.width);
}

QImage canvas(const QRect &bounds, qreal dpr)
{
    QImage image((QSizeF(bounds.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    return image;
}

const Outline &outlineOf(const QRegion &shape, qreal dpr, int width)
{
    static QCache<OutlineKey, Outline> cache(1024);
    const OutlineKey key{QList<QRect>(shape.begin(), shape.end()), qRound(dpr * 100), width};
    if (const Outline *cached = cache.object(key))
        return *cached;
    auto *outline = new Outline;
    outline->bounds = shape.boundingRect();
    const QPainterPath path = smoothOutline(shape).translated(-outline->bounds.topLeft());
    outline->coverage = canvas(outline->bounds, dpr);
    {
        QPainter p(&outline->coverage);
        // Anti-aliasing blends into device pixels the shape's own do not reach.
        p.setClipRegion(shape.translated(-outline->bounds.topLeft()));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::white, 1.0));
        p.setBrush(Qt::white);
        p.drawPath(path);
    }
    // The ring a pixel wide (or width) along the edge, then its part facing up and left or
    // down and right: where the shape moved by the width no longer covers it.
    QImage ring = canvas(outline->bounds, dpr);
    {
        QPainter p(&ring);
        p.setRenderHint(QPainter::Antialiasing);
        p.strokePath(path,
                     QPen(Qt::white, 2.0 * width - 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, outline->coverage);
    }
    outline->rims[int(EdgeSide::All)] = ring;
    const std::pair<EdgeSide, QPoint> sides[] = {{EdgeSide::TopLeft, QPoint(width, width)},
                                                 {EdgeSide::BottomRight, -QPoint(width, width)}};
    for (const auto &[side, shift] : sides) {
        QImage rim = ring;
        QPainter p(&rim);
        p.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        p.drawImage(shift, outline->coverage);
        p.end();
        outline->rims[int(side)] = rim;
    }
    const int cost = int(4 * outline->coverage.sizeInBytes() / 1024) + 1;
    cache.insert(key, outline, cost);
    return *outline;
}

// The white mask image in colour.
QImage tinted(const QImage &mask, const QColor &color)
{
    QImage image = mask;
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(image.size()) / image.devicePixelRatio()), color);
    return image;
}

// The pixels of the focus outline: the edge of the shape eroded by inset.
QRegion focusOutline(const QRegion &shape, int inset)
{
    const QRegion inner = eroded(shape, inset);
    return inner - eroded(inner, 1);
}

// Every other pixel of the outline, as a dotted focus rectangle has them.
void paintFocusDots(QPainter &p, const QRegion &outline, const QColor &color)
{
    for (const QRect &r : outline) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left() + ((r.left() + y) & 1); x <= r.right(); x += 2)
                p.fillRect(QRect(x, y, 1, 1), color);
        }
    }
}

// The dotted outline drawn once into an image at a whole pixel ratio, to be drawn at `at`.
struct FocusDots
{
    QPoint at;
    QImage image;
};

struct FocusDotsKey
{
    QList<QRect> shape;
    int inset;
    int scale;
    QRgb color;
    friend bool operator==(const FocusDotsKey &, const FocusDotsKey &) = default;
};

size_t qHash(const FocusDotsKey &k, size_t seed)
{
    for (const QRect &r : k.shape)
        seed = qHashMulti(seed, r.x(), r.y(), r.width(), r.height());
    return qHashMulti(seed, k.inset, k.scale, k.color);
}

const FocusDots &focusDotsOf(const QRegion &shape, int inset, int scale, const QColor &color)
{
    static QCache<FocusDotsKey, FocusDots> cache(256);
    const FocusDotsKey key{QList<QRect>(shape.begin(), shape.end()), inset, scale, color.rgba()};
    if (const FocusDots *cached = cache.object(key))
        return *cached;
    auto *dots = new FocusDots;
    const QRegion outline = focusOutline(shape, inset);
    const QRect bounds = outline.boundingRect();
    dots->at = bounds.topLeft();
    dots->image = canvas(bounds, scale);
    if (!outline.isEmpty()) {
        QPainter p(&dots->image);
        p.translate(-bounds.topLeft());
        paintFocusDots(p, outline, color);
    }
    const int cost = int(dots->image.sizeInBytes() / 1024) + 1;
    cache.insert(key, dots, cost);
    return *dots;
}

// The shaped style: the button is its picture. The face is the picture's shape; a rim in
// the border colour follows its edge, raised under the mouse and sunken when pressed.
class ShapedStylePainter : public StylePainter
{
public:
    void paintFace(QPainter &, const QRect &, const FaceInput &, const StyleEnv &) const override {}

    bool pictureIsFace() const override { return true; }

    // The face colour shows where the picture leaves the shape bare: the caption's plate.
    void paintUnderPicture(QPainter &p, const QRegion &shape, const FaceInput &in,
                           const StyleEnv &env) const override
    {
        renderRegion(p, shape, faceColor(in, env));
    }

    void paintOverPicture(QPainter &p, const QRegion &shape, const QImage &picture,
                          const FaceInput &in, const StyleEnv &env) const override
    {
        const int bw = in.borderWidth;
        if (picture.isNull())
            return;
        // The picture's stair-stepped edge gives way to the smooth outline's.
        const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
        const Outline &outline = outlineOf(shape, dpr, qMax(1, bw));
        const QPoint at = outline.bounds.topLeft();
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(at, outline.coverage);
        // A scaled picture's soft edge reaches past the shape's bounds too.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        const QRect bounds = outline.bounds;
        for (const QRect &r : QRegion(bounds.adjusted(-bounds.width(), -bounds.height(),
                                                      bounds.width(), bounds.height())) -
                                  bounds)
            p.fillRect(r, Qt::transparent);
        p.restore();
        if (bw <= 0)
            return;
        QColor light = in.border.isValid() ? in.border : env.palette.color(QPalette::Light);
        QColor dark = env.palette.color(QPalette::Dark);
        if (in.state == VisualState::Disabled)
            light = dark = mix(light, dark, 0.5);
        auto edge = [&](EdgeSide side, const QColor &color) {
            p.drawImage(at, tinted(outline.rims[int(side)], color));
        };
        if (in.state == VisualState::Down) {
            edge(EdgeSide::TopLeft, dark);
            edge(EdgeSide::BottomRight, light);
        } else if (in.state == VisualState::Over || in.hot) {
            edge(EdgeSide::BottomRight, dark);
            edge(EdgeSide::TopLeft, light);
        } else {
            edge(EdgeSide::All, light);
        }
    }

    void paintFocus(QPainter &p, const QRect &rect, const QRegion &shape, const FaceInput &in,
                    const StyleEnv &env) const override
    {
        const QRegion &outer = shape.isEmpty() ? QRegion(rect) : shape;
        const int inset = Metrics::shapeFocusInset + qMax(0, in.borderWidth);
        const QColor color = captionColor(in, env);
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        // At whole device pixels an opaque outline blits from an image with the same pixels.
        const QTransform &t = p.deviceTransform();
        const qreal scale = t.m11();
        const bool wholePixels = t.type() <= QTransform::TxScale && scale == t.m22() &&
                                 scale >= 1 && scale == std::floor(scale) &&
                                 t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
        if (wholePixels && color.alpha() == 255 &&
            p.compositionMode() == QPainter::CompositionMode_SourceOver) {
            const FocusDots &dots = focusDotsOf(outer, inset, int(scale), color);
            p.drawImage(dots.at, dots.image);
        } else {
            paintFocusDots(p, focusOutline(outer, inset), color);
        }
        p.restore();
    }

    QColor faceColor(const FaceInput &in, const StyleEnv &env) const override
    {
        return in.back.isValid() ? in.back : env.palette.color(QPalette::Button);
    }

    // The focus follows the shape's outline instead.
    QRect focusRect(const QRect &, VisualState) const override { return {}; }

    int frameInset() const override { return 0; }
};

} // namespace

const StylePainter &shapedStylePainter()
{
    static const ShapedStylePainter painter;
    return painter;
}

} // namespace corvanta
