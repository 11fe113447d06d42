#include "buttonpainter.h"

#include "captiontext.h"
#include "contentlayout.h"
#include "facecache.h"
#include "imageeffects.h"
#include "metrics.h"
#include "picturecache.h"
#include "recentcache.h"
#include "stylepainter.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QPainter>

#include <array>
#include <cmath>
#include <unordered_map>

namespace corvanta {
namespace {

std::optional<OleColor> storedFor(const StateColors &colors, VisualState state)
{
    std::optional<OleColor> c;
    switch (state) {
    case VisualState::Normal:
        break;
    case VisualState::Over:
        c = colors.over;
        break;
    case VisualState::Down:
        c = colors.down;
        break;
    case VisualState::Focus:
        c = colors.focus;
        break;
    case VisualState::Disabled:
        c = colors.disabled;
        break;
    }
    // The disabled state keeps the style's own colour rather than borrow the normal one.
    return c || state == VisualState::Disabled ? c : colors.normal;
}

// The record's colour for the state, or for the normal state; invalid when it stores neither.
QColor storedColor(const StateColors &colors, VisualState state, const QPalette &palette)
{
    const auto c = storedFor(colors, state);
    return c ? resolveOleColor(*c, palette) : QColor();
}

FaceInput faceInput(const PaintContext &c, VisualState state, bool hot)
{
    const ButtonOptions &o = *c.options;
    FaceInput in;
    in.state = state;
    in.toggled = c.toggled && state == VisualState::Down;
    in.hot = hot;
    in.focusIndicator = o.showFocus && c.hasFocus;
    in.back = storedColor(o.backColors, state, c.palette);
    if (o.borderColor)
        in.border = resolveOleColor(*o.borderColor, c.palette);
    in.borderWidth = stateSetCovers(o.borderStates, state) ? o.borderWidth : 0;
    return in;
}

// The drop-down part lights with the button under the mouse, is hot when the mouse is on
// it, and is pressed on its own.
FaceInput dropDownInput(const PaintContext &c)
{
    if (c.state == VisualState::Disabled)
        return faceInput(c, VisualState::Disabled, false);
    if (c.dropDownState == VisualState::Down)
        return faceInput(c, VisualState::Down, false);
    if (c.dropDownState == VisualState::Over)
        return faceInput(c, VisualState::Over, true);
    if (c.state == VisualState::Over || c.state == VisualState::Down)
        return faceInput(c, VisualState::Over, false);
    FaceInput in = faceInput(c, c.state, false);
    in.toggled = false;
    return in;
}

qreal devicePixelRatio(const QPainter &p, const PaintContext &c)
{
    return p.device() ? p.device()->devicePixelRatioF() : c.devicePixelRatio;
}

FaceKey faceKey(const PaintContext &c, const StylePainter &style, const StyleEnv &env,
                const FaceInput &main, const FaceInput &dropDown, qreal dpr)
{
    FaceKey key;
    key.style = &style;
    key.theme = &env.theme;
    key.palette = c.palette.cacheKey();
    key.size = c.rect.size();
    key.dprPercent = qRound(dpr * 100);
    key.dropDown = c.dropDownRect.translated(-c.rect.topLeft());
    key.main = main;
    if (!key.dropDown.isEmpty())
        key.dropDownLook = dropDown;
    return key;
}

// The face; where the picture is the face, with the shape's fill, the picture and its rim
// (shape and pictureAt in widget coordinates, as the key's are in face coordinates).
QImage faceImage(const PaintContext &c, const StylePainter &style, const StyleEnv &env,
                 const FaceKey &key, const QRegion &shape, const QImage &picture,
                 const QPoint &pictureAt)
{
    const FaceInput &main = key.main;
    const FaceInput &dropDown = key.dropDownLook;
    return cachedFace(key, [&](QPainter &p) {
        const QRect local(QPoint(0, 0), key.size);
        if (key.dropDown.isEmpty()) {
            style.paintFace(p, local, main, env);
        } else {
            p.setClipRect(QRect(local.topLeft(), QPoint(key.dropDown.left() - 1, local.bottom())));
            style.paintFace(p, local, main, env);
            p.setClipRect(key.dropDown);
            style.paintFace(p, local, dropDown, env);
            if (dropDown.hot)
                style.paintHotPart(p, key.dropDown, dropDown, env);
            p.setClipping(false);
            style.paintSplit(p, local, key.dropDown.left(), main, env);
        }
        if (!style.pictureIsFace())
            return;
        p.translate(-c.rect.topLeft());
        if (key.clipped)
            p.setClipRegion(key.clip.translated(c.rect.topLeft()));
        // Nothing of it lies outside the button's shape (buttonShape()): the widget's mask is
        // coarser than the shape, and the rim's shading would show past it.
        p.setClipRegion(shape + key.captionArea.translated(c.rect.topLeft()), Qt::IntersectClip);
        style.paintUnderPicture(p, shape, main, env);
        if (!picture.isNull()) {
            p.save();
            p.setClipRect(c.mainRect);
            p.drawImage(pictureAt, picture);
            p.restore();
        }
        style.paintOverPicture(p, picture, pictureAt, main, env);
    });
}

bool isRightToLeft(const QString &caption)
{
    return caption.isRightToLeft();
}

// The font the caption is drawn in. A bitmap face has glyphs for one pixel ratio only; above
// it the caption takes a scalable face of near metrics, so it stays sharp and in proportion.
QFont drawingFont(const QFont &font, qreal dpr)
{
    if (dpr < 1.5)
        return font;
    static QHash<QString, bool> scalable;
    const QString key = font.key();
    auto it = scalable.find(key);
    if (it == scalable.end()) {
        const QFontInfo info(font);
        it = scalable.insert(key,
                             QFontDatabase::isSmoothlyScalable(info.family(), info.styleName()));
    }
    if (*it)
        return font;
    QFont substitute = font;
    substitute.setFamilies(QStringList{QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")} +
                           font.families().mid(1));
    return substitute;
}

// How far a caption's drawing reaches past its text: its effect's copies (and the etched
// copy a style gives disabled captions), and the pixel depth moves one of caption and
// picture towards the other.
QMargins widest(const QMargins &a, const QMargins &b)
{
    return {qMax(a.left(), b.left()), qMax(a.top(), b.top()), qMax(a.right(), b.right()),
            qMax(a.bottom(), b.bottom())};
}

QMargins captionReach(const ButtonOptions &o, const StylePainter &style)
{
    constexpr int d = Metrics::effectOffset;
    QMargins reach;
    for (const CaptionEffect effect : {o.captionEffect, style.disabledCaptionEffect()}) {
        switch (effect) {
        case CaptionEffect::Shadow:
            reach = widest(reach, QMargins(0, 0, d, d));
            break;
        case CaptionEffect::Engraved:
            reach = widest(reach, QMargins(0, 0, 0, d));
            break;
        case CaptionEffect::Embossed:
            reach = widest(reach, QMargins(d, d, d, d));
            break;
        case CaptionEffect::None:
            break;
        }
    }
    constexpr int s = Metrics::depthShift;
    if (o.depthMode == DepthMode::CaptionOnly)
        reach = widest(reach, QMargins(0, 0, s, s));
    else if (o.depthMode == DepthMode::PictureOnly)
        reach = widest(reach, QMargins(s, s, 0, 0));
    return reach;
}

// What a button's layout depends on, apart from its state.
struct LayoutKey
{
    QString caption;
    QFont font;
    QRect area;
    const StylePainter *style;
    qint64 picture; // the sizing picture's first image
    bool mnemonic;
    std::array<int, 3> cells;
    QPoint pictureOffset;
    friend bool operator==(const LayoutKey &, const LayoutKey &) = default;
};

size_t qHash(const LayoutKey &k, size_t seed)
{
    return qHashMulti(seed, k.caption, k.font, k.area.width(), k.area.height(), k.area.x(),
                      k.area.y(), k.style, k.picture, k.mnemonic, k.cells[0], k.cells[1],
                      k.cells[2], k.pictureOffset.x(), k.pictureOffset.y());
}

struct Content
{
    ContentLayout layout;
    PictureChoice picture;
    QList<QRgb> keys;
    int textFlags = 0;
    QRect area; // inside the frame: the caption and its effect stay in it
};

Content layOut(const PaintContext &c, const StylePainter &style, VisualState state,
               const QFont &font)
{
    const ButtonOptions &o = *c.options;
    Content content;
    content.textFlags = Qt::TextWordWrap | Qt::AlignAbsolute |
                        (c.showMnemonic ? Qt::TextShowMnemonic : Qt::TextHideMnemonic);
    const int inset = style.frameInset();
    const QRect area = c.mainRect.adjusted(inset, inset, -inset, -inset);
    content.area = area;
    const QString &caption = c.caption;
    content.picture = pictureFor(o.pictures, state);
    // Every state draws its picture in the normal picture's box, so nothing jumps.
    const PictureAsset &sized =
        o.pictures.normal.isNull() ? content.picture.asset : o.pictures.normal;

    // Measuring text is most of a layout's cost, and a button's layout rarely changes.
    const LayoutKey key{caption,
                        font,
                        area,
                        &style,
                        sized.isNull() ? 0 : sized.images().first().cacheKey(),
                        c.showMnemonic,
                        {int(o.pictureAlignment), int(o.captionPosition), int(o.captionAlignment)},
                        QPoint(o.pictureOffsetX, o.pictureOffsetY)};
    // A floor of 512 layouts; every layout used within the last second stays.
    static RecentCache<LayoutKey, ContentLayout> layouts(512, 1000);
    if (const ContentLayout *cached = layouts.find(key)) {
        content.layout = *cached;
        content.keys = keyColors(o, c.palette, content.picture.asset.form());
        return content;
    }

    const QFontMetrics fm(font);
    // Shaped once: the caption's paints draw from the same text.
    const auto text = CaptionText::of(caption, font, content.textFlags, Qt::LeftToRight);
    auto captionSize = [&](int width) {
        const QRect room(0, 0, qMax(1, width), 0xffff);
        const int flags = content.textFlags | Qt::AlignLeft | Qt::AlignTop;
        return (text ? text->boundingRect(room, flags) : fm.boundingRect(room, flags, caption))
            .size();
    };
    const bool stacked = cellColumn(o.pictureAlignment) == 1;
    int limit = Metrics::smallIcon;
    if (c.mainRect.height() >= Metrics::smallIconHeight) {
        limit = area.height() - 2 * Metrics::tightPadding;
        if (stacked && !caption.isEmpty())
            limit -= fm.height() + Metrics::tightSpacing;
    }
    ContentRequest request;
    request.area = area;
    request.picture = pictureSize(sized, limit);
    request.pictureCell = o.pictureAlignment;
    request.pictureOffset = key.pictureOffset;
    request.captionCell = o.captionPosition;
    request.captionAlignment = o.captionAlignment;
    request.captionOverPicture = style.pictureIsFace();
    request.rightToLeft = isRightToLeft(caption);
    request.hasCaption = !caption.isEmpty();
    request.captionSize = captionSize;
    request.captionReach = captionReach(o, style);
    content.layout = layoutContent(request);
    layouts.insert(key, content.layout, 1);
    content.keys = keyColors(o, c.palette, content.picture.asset.form());
    return content;
}

QRegion shapeOf(const PaintContext &c, const Content &content)
{
    const PictureAsset &normal = c.options->pictures.normal;
    if (normal.isNull() || content.layout.picture.isEmpty())
        return QRegion(c.rect);
    const QList<QRgb> keys = keyColors(*c.options, c.palette, normal.form());
    QRegion shape = pictureShape(normal, content.layout.picture.size(), keys)
                        .translated(content.layout.picture.topLeft());
    if (!c.dropDownRect.isEmpty())
        shape += c.dropDownRect;
    return shape & c.rect;
}

// The caption's box, unpressed and pressed: part of the shaped button where it runs past the
// picture's edge.
QRect captionArea(const PaintContext &c, const Content &content)
{
    const QRect caption = content.layout.caption;
    if (caption.isEmpty())
        return {};
    return caption.united(caption.translated(Metrics::depthShift, Metrics::depthShift)) & c.rect;
}

QColor captionColorFor(const PaintContext &c, const StylePainter &style, const StyleEnv &env,
                       const FaceInput &in)
{
    const QColor stored = storedColor(c.options->foreColors, in.state, c.palette);
    return stored.isValid() ? stored : style.captionColor(in, env);
}

void paintDropDownContent(QPainter &p, const PaintContext &c, const StylePainter &style,
                          const StyleEnv &env, const FaceInput &in, qreal dpr)
{
    const ButtonOptions &o = *c.options;
    QRect part = c.dropDownRect;
    if (in.state == VisualState::Down && stateSetCovers(o.depthStates, VisualState::Down))
        part.translate(Metrics::depthShift, Metrics::depthShift);
    if (!o.dropDownPicture.isNull()) {
        const PictureAsset &asset = o.dropDownPicture;
        const QSize size =
            pictureSize(asset, qMin(part.width(), part.height()) - 2 * Metrics::padding);
        const PictureEffect effect =
            in.state == VisualState::Disabled ? o.pictures.disabledEffect : PictureEffect::None;
        const QImage image =
            preparedPicture(asset, size, effect, keyColors(o, c.palette, asset.form()), dpr);
        const QRect target(QPoint(), size);
        p.drawImage(target.translated(part.center() - target.center()).topLeft(), image);
        return;
    }
    // The arrow sits on the part's centre line, a pixel right of the split line's side.
    renderArrow(p, QRectF(part).center() + QPointF(0.5, 0.5), captionColorFor(c, style, env, in));
}

// Relative luminance, for contrast between a caption and what lies under it.
qreal luminance(const QColor &c)
{
    auto linear = [](qreal v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// A caption over a picture whose colour is too close to the picture's under it gets a faint
// outline in whichever of black and white stands out more, so the record's colour stays
// readable on any picture.
struct HaloKey
{
    qint64 picture;
    QRect box;
    QRgb text;
    friend bool operator==(const HaloKey &, const HaloKey &) = default;
};

struct HaloKeyHash
{
    size_t operator()(const HaloKey &k) const
    {
        return qHashMulti(0, k.picture, k.box.x(), k.box.y(), k.box.width(), k.text);
    }
};

QColor legibilityHalo(const QColor &text, const QImage &picture, const QRect &box)
{
    // Keyed by what decides it; the average over the caption's pixels is worth keeping.
    static std::unordered_map<HaloKey, QColor, HaloKeyHash> halos;
    const HaloKey key{picture.cacheKey(), box, text.rgba()};
    if (const auto it = halos.find(key); it != halos.end())
        return it->second;
    if (halos.size() > 256)
        halos.clear();

    QColor halo;
    const qreal dpr = picture.devicePixelRatio();
    const QRect device((QPointF(box.topLeft()) * dpr).toPoint(),
                       (QSizeF(box.size()) * dpr).toSize());
    const QColor under = averageColor(picture, device);
    auto contrast = [](qreal a, qreal b) { return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05); };
    const qreal t = luminance(text);
    if (under.isValid() && contrast(t, luminance(under)) < 3.0)
        halo = contrast(t, 1.0) > contrast(t, 0.0) ? QColor(Qt::white) : QColor(Qt::black);
    halos.emplace(key, halo);
    return halo;
}

// What the shaped style's caption may cover when the painter has no clip of its own, as in a
// paint event: the button's shape (buttonShape()), which the widget's coarse mask no longer
// cuts it to. (A clip of the painter's own gives way to the caption's area, as before.) The whole
// rectangle where the caption's reach lies inside the shape, as it mostly does: then the clip costs
// nothing to paint through.
QRegion shapedCaptionClip(const PaintContext &c, const Content &content, const QRegion &shape,
                          const QRect &box)
{
    // The caption's copies, its glyphs' overhang and its halo reach a few pixels past its box;
    // only the shape's rows there matter, which keeps the clip a few rectangles.
    constexpr int margin = Metrics::effectOffset + 3;
    const QRect reach = box.adjusted(-margin, -margin, margin, margin);
    const QRegion shown = (shape & reach) + (captionArea(c, content) & reach);
    if ((QRegion(reach) - shown).isEmpty())
        return QRegion(c.rect);
    return shown;
}

} // namespace

void paintButton(QPainter &p, const PaintContext &c)
{
    const ButtonOptions &o = *c.options;
    const StylePainter &style = stylePainter(o.style);
    const StyleEnv env{themePalette(o.theme, c.palette), c.palette};
    const qreal dpr = devicePixelRatio(p, c);
    const bool hasDropDown = !c.dropDownRect.isEmpty();

    // A window of its own has nothing behind it: its corners blend into the transparent colour.
    if (c.isWindow)
        p.fillRect(c.rect, resolveOleColor(o.transparentColor, c.palette));
    const FaceInput main = faceInput(c, c.state, false);
    const FaceInput dropDown = hasDropDown ? dropDownInput(c) : FaceInput{};

    const QFont font = drawingFont(c.font, dpr);
    const Content content = layOut(c, style, c.state, font);
    const bool depth = stateSetCovers(o.depthStates, c.state);
    const QPoint shift(Metrics::depthShift, Metrics::depthShift);
    const QPoint pictureShift = depth && o.depthMode != DepthMode::CaptionOnly ? shift : QPoint();
    const QPoint captionShift = depth && o.depthMode != DepthMode::PictureOnly ? shift : QPoint();

    const QRegion shape = style.pictureIsFace() ? shapeOf(c, content) : QRegion();
    QImage picture;
    const QPoint pictureAt = content.layout.picture.topLeft() + pictureShift;
    if (!content.layout.picture.isEmpty())
        picture = preparedPicture(content.picture.asset, content.layout.picture.size(),
                                  content.picture.effect, content.keys, dpr);
    FaceKey key = faceKey(c, style, env, main, dropDown, dpr);
    if (style.pictureIsFace()) {
        // Fill, picture and rim are the same on every paint of the state: one image holds them.
        const QPoint origin = c.rect.topLeft();
        key.shape = shape.translated(-origin);
        key.picture = picture.cacheKey();
        key.pictureAt = pictureAt - origin;
        key.pictureClip = c.mainRect.translated(-origin);
        key.clipped = p.hasClipping();
        if (key.clipped)
            key.clip = p.clipRegion().translated(-origin);
        key.captionArea = captionArea(c, content).translated(-origin);
    }
    const QImage face = faceImage(c, style, env, key, shape, picture, pictureAt);
    if (key.clipped) {
        // The picture keeps to the main part alone, as when drawn on its own.
        p.save();
        p.setClipRegion(key.clip.translated(c.rect.topLeft()) + c.mainRect);
        p.drawImage(c.rect.topLeft(), face);
        p.restore();
    } else {
        p.drawImage(c.rect.topLeft(), face);
    }
    if (!picture.isNull() && !style.pictureIsFace()) {
        p.save();
        p.setClipRect(c.mainRect);
        p.drawImage(pictureAt, picture);
        p.restore();
    }

    if (!content.layout.caption.isEmpty()) {
        const CaptionEffect effect =
            o.captionEffect != CaptionEffect::None && stateSetCovers(o.captionEffectStates, c.state)
                ? o.captionEffect
            : c.state == VisualState::Disabled ? style.disabledCaptionEffect()
                                               : CaptionEffect::None;
        const QColor text = captionColorFor(c, style, env, main);
        const QRect box = content.layout.caption.translated(captionShift);
        CaptionColors colors = style.captionColors(main, text, env);
        // A disabled caption is meant to recede; only the others need to stand out.
        if (style.pictureIsFace() && !picture.isNull() && c.state != VisualState::Disabled)
            colors.halo = legibilityHalo(text, picture, box.translated(-pictureAt));
        p.save();
        // The layout keeps the caption's reach clear of the picture; the clip makes sure.
        QRegion clip(content.area);
        if (!style.pictureIsFace())
            clip -= QRegion(content.layout.picture.translated(pictureShift));
        else if (!key.clipped)
            clip &= shapedCaptionClip(c, content, shape, box);
        p.setClipRegion(clip);
        p.setFont(font);
        p.setLayoutDirection(c.caption.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        renderCaption(p, box, content.textFlags | content.layout.captionFlags, c.caption, effect,
                      colors);
        p.restore();
    }

    if (hasDropDown)
        paintDropDownContent(p, c, style, env, dropDown, dpr);
    if (c.hasFocus && o.showFocus)
        style.paintFocus(p, c.mainRect, shape, main, env);
}

QRegion buttonShape(const PaintContext &context)
{
    const StylePainter &style = stylePainter(context.options->style);
    if (!style.pictureIsFace())
        return QRegion(context.rect);
    const Content content = layOut(context, style, VisualState::Normal, context.font);
    // The caption belongs to the button where it runs past the picture's edge: without it the
    // mask would cut its letters off. Where nothing is drawn there the parent still shows.
    return shapeOf(context, content) + captionArea(context, content);
}

} // namespace corvanta
