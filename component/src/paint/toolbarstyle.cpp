// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "metrics.h"
#include "primitives.h"
#include "stylepainter.h"

#include <QPainter>

namespace corvanta {
namespace {

// The toolbar ("Office 2003") style: square corners and a vertical gradient of the theme;
// under the mouse a light orange gradient in a dark frame; pressed or pressed in, a deeper
// gradient that runs the other way, with a shade under the top edge.
struct ToolbarColors
{
    VerticalGradient face;
    QColor border;
    // Set only for the Down state; left invalid elsewhere, which paintFace() takes as no shade.
    QColor topShade;
};

// A colour made richer: more saturated and a little darker, the bottom of its gradient.
QColor deepened(const QColor &c, qreal saturation, qreal value)
{
    // Greys report hue -1, replaced by 0 below; their saturation of 0 stays 0 under any factor, so
    // they only darken. The cap matters for strong colours: 0.6 * 1.9 = 1.14 becomes 1.0.
    const QColor hsv = c.toHsv();
    return QColor::fromHsvF(hsv.hsvHueF() < 0 ? 0 : hsv.hsvHueF(),
                            qMin(1.0, hsv.hsvSaturationF() * saturation), hsv.valueF() * value);
}

VerticalGradient gradientOf(const ColorPair &pair)
{
    return {rgb(pair.top), rgb(pair.bottom), {}};
}

// Resolves every colour the painter uses for one look. A valid back or border colour in the input
// replaces the theme's, each independently of the other. Disabled and Down return from inside the
// switch, so the hot step at the end touches only Over, Normal and Focus.
ToolbarColors toolbarColors(const FaceInput &in, const StyleEnv &env)
{
    const ThemePalette &t = env.theme;
    const QColor back = in.back;
    ToolbarColors c;
    switch (in.state) {
    case VisualState::Disabled: {
        const QColor base = back.isValid() ? back : mix(rgb(t.toolbar.bottom), Qt::white, 0.5);
        c.face = {mix(base, Qt::white, 0.5), base, {}};
        // The button's own border colour is paled as well, so a disabled frame recedes whichever
        // colour it started from.
        c.border = mix(in.border.isValid() ? in.border : rgb(t.toolbarBorder), Qt::white, 0.5);
        return c;
    }
    case VisualState::Down:
        // With an own back colour the deep tone goes on top and the light one below, the reverse
        // of the Over and Normal cases.
        if (back.isValid())
            c.face = {deepened(back, 1.9, 0.9), mix(back, Qt::white, 0.35), {}};
        else
            c.face = gradientOf(in.toggled ? t.toolbarChecked : t.toolbarDown);
        // Starts again from back, not from the top set above, so the factors do not pile up:
        // saturation 0.4 gives 0.76 when pressed and 0.88 when toggled. It has to run before
        // topShade is derived from the top.
        if (in.toggled && back.isValid())
            c.face.top = deepened(back, 2.2, 0.85);
        c.border = in.border.isValid() ? in.border : rgb(t.toolbarBorderHot);
        c.topShade = shade(c.face.top, 0.85);
        return c;
    case VisualState::Over:
        c.face = back.isValid()
                     ? VerticalGradient{mix(back, Qt::white, 0.3), deepened(back, 1.8, 0.97), {}}
                     : gradientOf(t.toolbarOver);
        c.border = in.border.isValid() ? in.border : rgb(t.toolbarBorderHot);
        break;
    case VisualState::Normal:
    case VisualState::Focus:
        c.face = back.isValid()
                     ? VerticalGradient{mix(back, Qt::white, 0.6), deepened(back, 1.7, 0.95), {}}
                     : gradientOf(t.toolbar);
        c.border = in.border.isValid() ? in.border : rgb(t.toolbarBorder);
        break;
    }
    // Works on whichever bottom the switch chose, so it adds to an earlier deepening: a back
    // saturation of 0.3 under the mouse becomes 0.54, then 0.81.
    if (in.hot)
        c.face.bottom = deepened(c.face.bottom, 1.5, 0.97);
    return c;
}

class ToolbarStylePainter : public StylePainter
{
public:
    void paintFace(QPainter &p, const QRect &rect, const FaceInput &in,
                   const StyleEnv &env) const override
    {
        const ToolbarColors c = toolbarColors(in, env);
        renderFace(p, QRectF(rect), 0, c.face);
        // Zero or less means no frame: the shade then spans the full width and the loop at the end
        // draws nothing.
        const int bw = qMax(0, in.borderWidth);
        if (c.topShade.isValid()) {
            for (int i = 0; i < Metrics::toolbarShadow; ++i) {
                QColor line = c.topShade;
                // Each row is fainter than the one above: opaque for i = 0, half transparent for i
                // = 1.
                line.setAlphaF(1.0 - 0.5 * i);
                p.fillRect(QRect(rect.left() + bw, rect.top() + bw + i, rect.width() - 2 * bw, 1),
                           line);
            }
        }
        // One ring per pixel of border, each a pixel further in; equal light and dark colours turn
        // the bevel into a plain frame. It comes last, over the face.
        for (int i = 0; i < bw; ++i)
            renderBevel(p, rect.adjusted(i, i, -i, -i), c.border, c.border);
    }

    // Only frames the part, over its whole rectangle and in the hot border colour even when the
    // rest of the button is at rest. The richer face comes from in.hot in toolbarColors(), through
    // paintFace().
    void paintHotPart(QPainter &p, const QRect &part, const FaceInput &in,
                      const StyleEnv &env) const override
    {
        const QColor border = in.border.isValid() ? in.border : rgb(env.theme.toolbarBorderHot);
        renderBevel(p, part, border, border);
    }

    void paintSplit(QPainter &p, const QRect &rect, int x, const FaceInput &in,
                    const StyleEnv &env) const override
    {
        // Takes the colours of the current state, so the line matches the frame and its light
        // companion follows the top of the face.
        const ToolbarColors c = toolbarColors(in, env);
        const int top = rect.top() + Metrics::splitInset,
                  bottom = rect.bottom() - Metrics::splitInset;
        p.fillRect(QRect(x, top, 1, bottom - top + 1), c.border);
        p.fillRect(QRect(x + 1, top, 1, bottom - top + 1), mix(c.face.top, Qt::white, 0.6));
    }

    QColor faceColor(const FaceInput &in, const StyleEnv &env) const override
    {
        const ToolbarColors c = toolbarColors(in, env);
        // The gradient has no single main colour, so the midpoint of its ends stands for it; the
        // inherited captionColors() builds its tones on this.
        return mix(c.face.top, c.face.bottom, 0.5);
    }

    // Uses the theme's text colours where the base class would ask the desktop palette.
    QColor captionColor(const FaceInput &in, const StyleEnv &env) const override
    {
        return rgb(in.state == VisualState::Disabled ? env.theme.textDisabled : env.theme.text);
    }
};

} // namespace

const StylePainter &toolbarStylePainter()
{
    // Built on the first call and shared from then on. The painter has no fields, so one constant
    // object can serve every button.
    static const ToolbarStylePainter painter;
    return painter;
}

} // namespace corvanta
