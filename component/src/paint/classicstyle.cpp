// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "metrics.h"
#include "primitives.h"
#include "stylepainter.h"

#include <QPainter>

namespace corvanta {
namespace {

// The standard 3-D style: the classic two-pixel bevel in the desktop's colours.
struct ClassicColors
{
    QColor face;
    QColor outerTopLeft, outerBottomRight, innerTopLeft, innerBottomRight;
    QColor checker;      // pressed-in toggle: the face is dithered with this
    QColor defaultFrame; // with the focus: a dark frame around the bevel
    bool pushed = false; // mouse held: a flat double frame instead of the bevel
};

ClassicColors classicColors(const FaceInput &in, const StyleEnv &env)
{
    const QPalette &pal = env.palette;
    ClassicColors c;
    c.face = in.back.isValid() ? in.back : pal.color(QPalette::Button);
    const QColor light = in.border.isValid() ? in.border : pal.color(QPalette::Light);
    const QColor midlight = pal.color(QPalette::Midlight);
    const QColor dark = pal.color(QPalette::Dark);
    const QColor shadow = pal.color(QPalette::Shadow);
    if (in.focusIndicator)
        c.defaultFrame = shadow;
    if (in.borderWidth <= 0)
        return c;
    if (in.toggled) {
        c = {c.face, dark, light, shadow, midlight, light, c.defaultFrame, false};
    } else if (in.state == VisualState::Down) {
        c = {c.face, shadow, shadow, dark, dark, {}, c.defaultFrame, true};
    } else {
        // Under the mouse the bevel deepens: both inner edges take the outer colours, so the
        // button stands further out.
        const bool lit = in.state == VisualState::Over || in.hot;
        c = {c.face, light,          shadow, lit ? light : midlight, lit ? shadow : dark,
             {},     c.defaultFrame, false};
    }
    return c;
}

void fillChecker(QPainter &p, const QRect &rect, const QColor &a, const QColor &b)
{
    QImage tile(2, 2, QImage::Format_RGB32);
    tile.setPixel(0, 0, a.rgb());
    tile.setPixel(1, 1, a.rgb());
    tile.setPixel(1, 0, b.rgb());
    tile.setPixel(0, 1, b.rgb());
    QBrush brush(tile);
    p.save();
    // The dither keeps to device pixels, as the desktop's does.
    brush.setTransform(QTransform::fromScale(1 / p.device()->devicePixelRatioF(),
                                             1 / p.device()->devicePixelRatioF()));
    p.fillRect(rect, brush);
    p.restore();
}

class ClassicStylePainter : public StylePainter
{
public:
    void paintFace(QPainter &p, const QRect &rect, const FaceInput &in,
                   const StyleEnv &env) const override
    {
        const ClassicColors c = classicColors(in, env);
        QRect r = rect;
        if (c.defaultFrame.isValid()) {
            renderBevel(p, r, c.defaultFrame, c.defaultFrame);
            r.adjust(1, 1, -1, -1);
        }
        if (c.checker.isValid())
            fillChecker(p, r, c.face, c.checker);
        else
            p.fillRect(r, c.face);
        renderBevel(p, r, c.outerTopLeft, c.outerBottomRight);
        constexpr int d = Metrics::frameWidth;
        renderBevel(p, r.adjusted(d, d, -d, -d), c.innerTopLeft, c.innerBottomRight);
    }

    QColor faceColor(const FaceInput &in, const StyleEnv &env) const override
    {
        return classicColors(in, env).face;
    }

    CaptionEffect disabledCaptionEffect() const override { return CaptionEffect::Shadow; }

    CaptionColors captionColors(const FaceInput &in, const QColor &text,
                                const StyleEnv &env) const override
    {
        CaptionColors colors = StylePainter::captionColors(in, text, env);
        // A disabled caption is etched: its copy below and right is the highlight colour.
        if (in.state == VisualState::Disabled)
            colors.dark = env.palette.color(QPalette::Light);
        return colors;
    }

    void paintFocus(QPainter &p, const QRect &rect, const QRegion &, const FaceInput &in,
                    const StyleEnv &env) const override
    {
        renderFocusRect(p, focusRect(rect, in.state), env.palette.color(QPalette::ButtonText));
    }

    // The dots lie a pixel inside the bevel, so a two-line caption keeps a pixel clear of them.
    QRect focusRect(const QRect &rect, VisualState) const override
    {
        const int inset = frameInset() + Metrics::classicFocusGap;
        return rect.adjusted(inset, inset, -inset, -inset);
    }

    int frameInset() const override { return 2 * Metrics::frameWidth; }
};

} // namespace

const StylePainter &classicStylePainter()
{
    static const ClassicStylePainter painter;
    return painter;
}

} // namespace corvanta
