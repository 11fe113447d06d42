// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "buttonpainter.h"

#include "captiontext.h"
#include "contentlayout.h"
#include "facecache.h"
#include "fontmemo.h"
#include "imageeffects.h"
#include "legibility.h"
#include "metrics.h"
#include "picturecache.h"
#include "recentcache.h"
#include "stylepainter.h"

#include <QHash>
#include <QPainter>

#include <array>
#include <optional>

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
    in.focusIndicator = c.hasFocus && (o.showFocus || c.focusCue);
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

// Asking a widget that has no native window yet for its ratio looks for its screen.
qreal devicePixelRatio(const QPainter &p, const PaintContext &c)
{
    const QPaintDevice *device = p.device();
    if (!device || device == c.device)
        return c.devicePixelRatio;
    return device->devicePixelRatioF();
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
        style.paintUnderPicture(p, shape, main, env);
        if (!picture.isNull()) {
            p.save();
            p.setClipRect(c.mainRect);
            p.drawImage(pictureAt, picture);
            p.restore();
        }
        style.paintOverPicture(p, shape, picture, main, env);
    });
}

bool isRightToLeft(const QString &caption)
{
    return caption.isRightToLeft();
}

// How far a caption's drawing reaches past its text: its effect's copies (and the etched
// copy a style gives disabled captions), and the pixel depth moves one of caption and
// picture towards the other.
QMargins widest(const QMargins &a, const QMargins &b)
{
    return {qMax(a.left(), b.left()), qMax(a.top(), b.top()), qMax(a.right(), b.right()),
            qMax(a.bottom(), b.bottom())};
}

QMargins effectReach(CaptionEffect effect)
{
    constexpr int d = Metrics::effectOffset;
    switch (effect) {
    case CaptionEffect::Shadow:
        return QMargins(0, 0, d, d);
    case CaptionEffect::Engraved:
        return QMargins(0, 0, 0, d);
    case CaptionEffect::Embossed:
        return QMargins(d, d, d, d);
    case CaptionEffect::None:
        break;
    }
    return {};
}

QMargins captionReach(const ButtonOptions &o, const StylePainter &style)
{
    QMargins reach =
        widest(effectReach(o.captionEffect), effectReach(style.disabledCaptionEffect()));
    constexpr int s = Metrics::depthShift;
    if (o.depthMode == DepthMode::CaptionOnly)
        reach = widest(reach, QMargins(0, 0, s, s));
    else if (o.depthMode == DepthMode::PictureOnly)
        reach = widest(reach, QMargins(s, s, 0, 0));
    return reach;
}

// Whether the caption's glyphs in the layout lie inside the request's bounds.
bool inkHeld(const ContentRequest &r, const ContentLayout &layout)
{
    if (layout.caption.isEmpty())
        return true;
    if (inkBoundHeld(r, layout.caption.width(), layout.caption.topLeft()))
        return true;
    return r.inkBounds.contains(
        r.captionInk(layout.caption.width()).translated(layout.caption.topLeft()));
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
    // What the caption's reach and the room its glyphs keep clear of depend on.
    std::array<int, 3> reach; // caption effect, depth mode, focus rectangle shown
    friend bool operator==(const LayoutKey &, const LayoutKey &) = default;
};

size_t qHash(const LayoutKey &k, size_t seed)
{
    return qHashMulti(seed, k.caption, fontHash(k.font), k.area.width(), k.area.height(),
                      k.area.x(), k.area.y(), k.style, k.picture, k.mnemonic, k.cells[0],
                      k.cells[1], k.cells[2], k.pictureOffset.x(), k.pictureOffset.y(), k.reach[0],
                      k.reach[1], k.reach[2]);
}

struct Content
{
    ContentLayout layout;
    PictureChoice picture;
    QList<QRgb> keys;
    QRect area; // inside the frame: the caption and its effect stay in it
};

Content layOut(const PaintContext &c, const StylePainter &style, VisualState state)
{
    const QFont &font = c.font;
    const ButtonOptions &o = *c.options;
    Content content;
    const int inset = style.frameInset();
    const QRect area = c.mainRect.adjusted(inset, inset, -inset, -inset);
    content.area = area;
    const QString &caption = c.caption;
    content.picture = pictureFor(o.pictures, state);
    // Every state draws its picture in the normal picture's box, so nothing jumps.
    const PictureAsset &sized =
        o.pictures.normal.isNull() ? content.picture.asset : o.pictures.normal;

    // Measuring text is most of a layout's cost, and a button's layout rarely changes.
    LayoutKey key{caption,
                  font,
                  area,
                  &style,
                  sized.isNull() ? 0 : sized.images().first().cacheKey(),
                  c.showMnemonic,
                  {int(o.pictureAlignment), int(o.captionPosition), int(o.captionAlignment)},
                  QPoint(o.pictureOffsetX, o.pictureOffsetY),
                  {int(o.captionEffect), int(o.depthMode), int(o.showFocus)}};
    // Two layouts for every button alive, and 64 more.
    static RecentCache<LayoutKey, ContentLayout> layouts(64);
    if (const ContentLayout *cached = layouts.find(key)) {
        content.layout = *cached;
        content.keys = keyColors(o, c.palette, content.picture.asset.form());
        return content;
    }

    const QFontMetrics fm(font);
    // What the request's questions ask about, captured by one reference: a function object
    // that small is held inside the std::function, one larger is allocated, and the request
    // is copied.
    struct Asked
    {
        const QString &caption;
        const QFont &font;
        bool mnemonic;
        Qt::Alignment lines;
        const CaptionLines &at(int width) const
        {
            return layOutCaption(caption, font, width, mnemonic, lines);
        }
    };
    const Asked measured{caption, font, c.showMnemonic, Qt::AlignLeft};
    auto captionSize = [&measured](int width) { return measured.at(width).size; };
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
    if (style.pictureIsFace() || !request.hasCaption) {
        content.layout = layoutContent(request);
    } else {
        // The glyphs keep a pixel clear of the frame, with their effect's copies and the depth
        // shift, and of the focus rectangle where one is drawn; where no room holds them clear
        // of both, of the frame alone.
        const GridCell cell =
            request.rightToLeft ? mirrored(o.captionAlignment) : o.captionAlignment;
        const Asked inked{caption, font, c.showMnemonic,
                          alignmentOf(cell) & Qt::AlignHorizontal_Mask};
        request.captionInk = [&inked](int width) { return captionInk(inked.at(width)); };
        request.captionQuickBound = [&inked](int width) {
            return captionQuickBound(inked.at(width));
        };
        request.captionInkBound = [&inked](int width) { return captionInkBound(inked.at(width)); };
        constexpr int s = Metrics::depthShift;
        const QMargins own = effectReach(o.captionEffect);
        const QMargins moved =
            o.depthMode == DepthMode::PictureOnly ? QMargins() : QMargins(0, 0, s, s);
        const QMargins frameReach =
            widest(widest(own, effectReach(style.disabledCaptionEffect())), moved) +
            QMargins(1, 1, 1, 1);
        request.inkBounds = area - frameReach;
        const QRect focus = style.focusRect(c.mainRect, VisualState::Over);
        if (o.showFocus && !focus.isEmpty()) {
            ContentRequest strict = request;
            strict.inkBounds &= focus - (own + QMargins(2, 2, 2, 2));
            content.layout = layoutContent(strict);
            if (!inkHeld(strict, content.layout))
                content.layout = layoutContent(request);
        } else {
            content.layout = layoutContent(request);
        }
    }
    layouts.insert(std::move(key), content.layout, 1);
    content.keys = keyColors(o, c.palette, content.picture.asset.form());
    return content;
}

// The room a caption's box takes where the picture is the face: the box where the state
// moves it too, and the pixels its letters and effect reach past it.
QRect captionPlate(const QRect &box)
{
    return box.united(box.translated(Metrics::depthShift, Metrics::depthShift))
        .adjusted(-2, -1, 2, 1);
}

// What a shaped button's region is made of: the picture's shape (the cached region itself, so
// that comparing it is mostly comparing a pointer), where it and the caption lie.
struct ShapeKey
{
    QRegion picture;
    QRect pictureAt, dropDown, caption, rect;
    friend bool operator==(const ShapeKey &, const ShapeKey &) = default;
};

size_t qHash(const ShapeKey &k, size_t seed)
{
    const QRect bounds = k.picture.boundingRect();
    return qHashMulti(seed, bounds.x(), bounds.y(), bounds.width(), bounds.height(),
                      k.picture.rectCount(), k.pictureAt.x(), k.pictureAt.y(), k.caption.x(),
                      k.caption.y(), k.caption.width(), k.rect.width(), k.rect.height());
}

QRegion shapeOf(const PaintContext &c, const Content &content)
{
    const PictureAsset &normal = c.options->pictures.normal;
    if (normal.isNull() || content.layout.picture.isEmpty())
        return QRegion(c.rect);
    const QList<QRgb> keys = keyColors(*c.options, c.palette, normal.form());
    const ShapeKey key{pictureShape(normal, content.layout.picture.size(), keys),
                       content.layout.picture, c.dropDownRect, content.layout.caption, c.rect};
    // Adding the caption's plate to a picture's many rectangles costs more than the rest of a
    // paint; every paint of a button asks for the same region.
    static RecentCache<ShapeKey, QRegion> shapes(256);
    if (const QRegion *cached = shapes.find(key))
        return *cached;
    QRegion shape = key.picture.translated(content.layout.picture.topLeft());
    if (!c.dropDownRect.isEmpty())
        shape += c.dropDownRect;
    // Where the caption runs past the picture's edge, a plate under it belongs to the button,
    // in the back colour: what is drawn is what the mouse hits, and no letter is cut off.
    if (!content.layout.caption.isEmpty()) {
        const QRect plate = captionPlate(content.layout.caption);
        if (!(QRegion(plate) - shape).isEmpty())
            shape += plate;
    }
    return shapes.insert(key, shape & c.rect, 1);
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

// The average colour of the state's picture under rect (picture coordinates).
QColor pictureColorUnder(const Content &content, const QRect &rect)
{
    const QImage picture = preparedPicture(content.picture.asset, content.layout.picture.size(),
                                           content.picture.effect, content.keys, 1.0);
    // Averaging the caption's pixels on every paint would cost more than the paint.
    using Key = std::pair<qint64, QRect>;
    static QHash<Key, QColor> averages;
    const Key key{picture.cacheKey(), rect};
    if (const auto it = averages.constFind(key); it != averages.cend())
        return *it;
    if (averages.size() > 256)
        averages.clear();
    return *averages.insert(key, averageColor(picture, rect));
}

// The caption as paintButton draws it: where, in what colours and effect, clipped to what.
struct CaptionDraw
{
    QRect box;
    CaptionRequest request;
    CaptionEffect effect = CaptionEffect::None;
    CaptionColors colors;
    QRegion clip;
};

std::optional<CaptionDraw> captionDraw(const PaintContext &c, const StylePainter &style,
                                       const StyleEnv &env, const Content &content,
                                       const FaceInput &main)
{
    if (content.layout.caption.isEmpty())
        return std::nullopt;
    const ButtonOptions &o = *c.options;
    const bool depth = stateSetCovers(o.depthStates, c.state);
    const QPoint shift(Metrics::depthShift, Metrics::depthShift);
    const QPoint pictureShift = depth && o.depthMode != DepthMode::CaptionOnly ? shift : QPoint();
    const QPoint captionShift = depth && o.depthMode != DepthMode::PictureOnly ? shift : QPoint();
    CaptionDraw d{.box = {},
                  .request = {c.caption, c.font, c.showMnemonic, content.layout.captionFlags},
                  .effect = CaptionEffect::None,
                  .colors = {},
                  .clip = {}};
    d.effect =
        o.captionEffect != CaptionEffect::None && stateSetCovers(o.captionEffectStates, c.state)
            ? o.captionEffect
        : c.state == VisualState::Disabled ? style.disabledCaptionEffect()
                                           : CaptionEffect::None;
    d.box = content.layout.caption.translated(captionShift);
    QColor text = captionColorFor(c, style, env, main);
    // A disabled caption is meant to recede; the others must read on what lies behind them.
    if (c.state != VisualState::Disabled) {
        QColor behind = style.faceColor(main, env);
        if (style.pictureIsFace() && !content.layout.picture.isEmpty()) {
            const QRect picture = content.layout.picture.translated(pictureShift);
            behind = pictureColorUnder(content, d.box.translated(-picture.topLeft()));
        }
        text = legibleOn(text, behind);
    }
    d.colors = style.captionColors(main, text, env);
    // The layout keeps the caption's reach clear of the picture; the clip makes sure. Where
    // the picture is the face, the caption keeps to the shape the mouse hits.
    d.clip = QRegion(content.area);
    if (style.pictureIsFace())
        d.clip &= captionPlate(content.layout.caption); // inside the shape, a rectangle
    else
        d.clip -= QRegion(content.layout.picture.translated(pictureShift));
    return d;
}

void drawCaption(QPainter &p, qreal dpr, const CaptionDraw &d)
{
    renderCaption(p, dpr, d.box, d.request, d.effect, d.colors, d.clip);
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

    const Content content = layOut(c, style, c.state);
    const bool depth = stateSetCovers(o.depthStates, c.state);
    const QPoint shift(Metrics::depthShift, Metrics::depthShift);
    const QPoint pictureShift = depth && o.depthMode != DepthMode::CaptionOnly ? shift : QPoint();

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
        // The picture keeps to the main part; setting a clip costs more than most pictures'
        // blit, so one that lies inside it, on a painter with no clip to replace, goes without.
        const QRect drawn = QRectF(pictureAt, picture.deviceIndependentSize()).toAlignedRect();
        if (!p.hasClipping() && c.mainRect.contains(drawn)) {
            p.drawImage(pictureAt, picture);
        } else {
            p.save();
            p.setClipRect(c.mainRect);
            p.drawImage(pictureAt, picture);
            p.restore();
        }
    }

    if (const auto caption = captionDraw(c, style, env, content, main))
        drawCaption(p, dpr, *caption);

    if (hasDropDown)
        paintDropDownContent(p, c, style, env, dropDown, dpr);
    if (c.hasFocus && (o.showFocus || c.focusCue))
        style.paintFocus(p, c.mainRect, shape, main, env);
}

QRegion buttonShape(const PaintContext &context)
{
    const StylePainter &style = stylePainter(context.options->style);
    if (!style.pictureIsFace())
        return QRegion(context.rect);
    return shapeOf(context, layOut(context, style, VisualState::Normal));
}

CaptionPlacement captionPlacement(const PaintContext &c)
{
    const ButtonOptions &o = *c.options;
    const StylePainter &style = stylePainter(o.style);
    const StyleEnv env{themePalette(o.theme, c.palette), c.palette};
    const Content content = layOut(c, style, c.state);
    CaptionPlacement placement;
    placement.area = content.area;
    if (c.hasFocus && o.showFocus)
        placement.focus = style.focusRect(c.mainRect, c.state);
    if (const auto caption = captionDraw(c, style, env, content, faceInput(c, c.state, false))) {
        placement.box = caption->box;
        placement.text = caption->colors.text;
    }
    return placement;
}

void paintCaption(QPainter &p, const PaintContext &c)
{
    const ButtonOptions &o = *c.options;
    const StylePainter &style = stylePainter(o.style);
    const StyleEnv env{themePalette(o.theme, c.palette), c.palette};
    const Content content = layOut(c, style, c.state);
    if (const auto caption = captionDraw(c, style, env, content, faceInput(c, c.state, false)))
        drawCaption(p, devicePixelRatio(p, c), *caption);
}

} // namespace corvanta
