// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "metrics.h"
#include "primitives.h"
#include "stylepainter.h"

#include <QPainter>

#include <optional>

namespace corvanta {
namespace {

// The rounded style: a soft vertical gradient in a dark rounded frame, warm glow under the
// mouse, cool glow with the focus, a darker reversed face when pressed.
struct ThemedColors
{
    QColor border;
    VerticalGradient face;
    std::optional<ColorPair> glow;
    QColor topShade; // pressed: a shade line under the top frame
};

ThemedColors themedColors(const FaceInput &in, const StyleEnv &env)
{
    const ThemePalette &t = env.theme;
    ThemedColors c;
    if (in.state == VisualState::Disabled) {
        const QColor base = in.back.isValid() ? in.back : rgb(t.faceDisabled);
        c.border = in.border.isValid() ? mix(in.border, base, 0.6) : rgb(t.borderDisabled);
        c.face = {base, base, {}};
        return c;
    }
    c.border = in.border.isValid() ? in.border : rgb(t.border);
    const bool own = !in.back.isValid();
    if (in.state == VisualState::Down) {
        const QColor base = own ? mix(rgb(t.face.bottom), rgb(t.downShadow), 0.5) : in.back;
        c.face = {base, shade(base, 0.88), {}, true};
        c.topShade = own ? rgb(t.downShadow) : shade(base, 0.86);
        return c;
    }
    const QColor base = own ? rgb(t.face.bottom) : in.back;
    c.face = {own ? rgb(t.face.top) : mix(base, Qt::white, 0.8), base,
              own ? rgb(t.faceBand) : shade(base, 0.9)};
    if (in.hot)
        c.face = {Qt::white, mix(base, Qt::white, 0.45), base};
    if (in.state == VisualState::Over)
        c.glow = t.overGlow;
    else if (in.state == VisualState::Focus && in.focusIndicator)
        c.glow = t.focusGlow;
    return c;
}

class ThemedStylePainter : public StylePainter
{
public:
    void paintFace(QPainter &p, const QRect &rect, const FaceInput &in,
                   const StyleEnv &env) const override
    {
        const ThemedColors c = themedColors(in, env);
        const QRectF r(rect);
        constexpr qreal radius = Metrics::cornerRadius;
        const int bw = in.borderWidth;
        renderFace(p, bw > 0 ? r.adjusted(0.5, 0.5, -0.5, -0.5) : r, radius, c.face);
        if (c.topShade.isValid()) {
            // Inside the corners' curve, so the shade does not poke past the frame.
            const int inset = int(Metrics::cornerRadius) - 1;
            p.fillRect(
                QRect(rect.left() + inset, rect.top() + qMax(bw, 1), rect.width() - 2 * inset, 1),
                c.topShade);
        }
        if (c.glow)
            renderGlow(p, r.adjusted(bw, bw, -bw, -bw), radius - bw, *c.glow, c.face.bottom);
        renderFrame(p, r, radius, c.border, bw);
    }

    void paintHotPart(QPainter &p, const QRect &part, const FaceInput &in,
                      const StyleEnv &env) const override
    {
        const ThemedColors c = themedColors(in, env);
        const int bw = in.borderWidth;
        constexpr int split = Metrics::frameWidth; // the split line at the part's left
        renderGlow(p, QRectF(part).adjusted(split, bw, -bw, -bw), Metrics::cornerRadius - 1,
                   env.theme.overGlow, c.face.bottom);
    }

    void paintSplit(QPainter &p, const QRect &rect, int x, const FaceInput &in,
                    const StyleEnv &env) const override
    {
        const ThemedColors c = themedColors(in, env);
        const int top = rect.top() + Metrics::splitInset,
                  bottom = rect.bottom() - Metrics::splitInset;
        p.fillRect(QRect(x, top, 1, bottom - top + 1), mix(c.border, c.face.bottom, 0.45));
    }

    QColor faceColor(const FaceInput &in, const StyleEnv &env) const override
    {
        return themedColors(in, env).face.bottom;
    }

    // In the focus state the cool glow shows the focus; the dotted rectangle only marks it
    // while the mouse's look covers the glow.
    QRect focusRect(const QRect &rect, VisualState state) const override
    {
        return state == VisualState::Focus ? QRect() : StylePainter::focusRect(rect, state);
    }

    QColor captionColor(const FaceInput &in, const StyleEnv &env) const override
    {
        return rgb(in.state == VisualState::Disabled ? env.theme.textDisabled : env.theme.text);
    }
};

} // namespace

const StylePainter &themedStylePainter()
{
    static const ThemedStylePainter painter;
    return painter;
}

} // namespace corvanta
