#include "imageeffects.h"
#include "metrics.h"
#include "primitives.h"
#include "stylepainter.h"

#include <QCache>
#include <QPainter>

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

// The picture's rim on one side, at its device resolution so it stays smooth; cached.
struct RimKey
{
    qint64 picture;
    int width;
    EdgeSide side;
    QRgb color;
    friend bool operator==(const RimKey &, const RimKey &) = default;
};

size_t qHash(const RimKey &k, size_t seed)
{
    return qHashMulti(seed, k.picture, k.width, int(k.side), k.color);
}

QImage rimImage(const QImage &picture, int width, EdgeSide side, const QColor &color)
{
    static QCache<RimKey, QImage> cache(1024);
    const qreal dpr = picture.devicePixelRatio();
    const RimKey key{picture.cacheKey(), qRound(width * dpr), side, color.rgba()};
    if (const QImage *rim = cache.object(key))
        return *rim;
    QImage rim = edgeImage(picture, key.width, side, color);
    rim.setDevicePixelRatio(dpr);
    cache.insert(key, new QImage(rim), int(rim.sizeInBytes() / 1024) + 1);
    return rim;
}

// The shaped style: the button is its picture. The face is the picture's shape; a rim in
// the border colour follows its edge, raised under the mouse and sunken when pressed.
class ShapedStylePainter : public StylePainter
{
public:
    void paintFace(QPainter &, const QRect &, const FaceInput &, const StyleEnv &) const override {}

    bool pictureIsFace() const override { return true; }

    void paintUnderPicture(QPainter &p, const QRegion &shape, const FaceInput &in,
                           const StyleEnv &) const override
    {
        if (in.back.isValid())
            renderRegion(p, shape, in.back);
    }

    void paintOverPicture(QPainter &p, const QImage &picture, const QPoint &at, const FaceInput &in,
                          const StyleEnv &env) const override
    {
        const int bw = in.borderWidth;
        if (bw <= 0 || picture.isNull())
            return;
        QColor light = in.border.isValid() ? in.border : env.palette.color(QPalette::Light);
        QColor dark = env.palette.color(QPalette::Dark);
        if (in.state == VisualState::Disabled)
            light = dark = mix(light, dark, 0.5);
        auto edge = [&](EdgeSide side, const QColor &color) {
            p.drawImage(at, rimImage(picture, bw, side, color));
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
        const QRegion inner = eroded(shape.isEmpty() ? QRegion(rect) : shape,
                                     Metrics::shapeFocusInset + qMax(0, in.borderWidth));
        const QRegion outline = inner - eroded(inner, 1);
        const QColor color = captionColor(in, env);
        p.save();
        p.setRenderHint(QPainter::Antialiasing, false);
        // Every other pixel of the outline, as a dotted focus rectangle has them.
        for (const QRect &r : outline) {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left() + ((r.left() + y) & 1); x <= r.right(); x += 2)
                    p.fillRect(QRect(x, y, 1, 1), color);
            }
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
