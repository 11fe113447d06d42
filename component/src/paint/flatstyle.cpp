// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "metrics.h"
#include "primitives.h"
#include "stylepainter.h"

#include <QPainter>

namespace corvanta {
namespace {

// The flat style: a plain face, a one-pixel border in the states that ask for it, and a
// hairline of light under the mouse or of shade when pressed.
struct FlatColors
{
    QColor face, border, innerTopLeft;
};

// Without a stored colour the face itself lights under the mouse and darkens when pressed.
QColor ownFace(VisualState state, const QPalette &palette)
{
    const QColor button = palette.color(QPalette::Button);
    switch (state) {
    case VisualState::Over:
        return mix(button, palette.color(QPalette::Light), 0.5);
    case VisualState::Down:
        return shade(button, 0.88);
    default:
        return button;
    }
}

FlatColors flatColors(const FaceInput &in, const StyleEnv &env)
{
    FlatColors c;
    c.face = in.back.isValid() ? in.back : ownFace(in.state, env.palette);
    c.border = in.border.isValid() ? in.border : env.palette.color(QPalette::Dark);
    if (in.state == VisualState::Down)
        c.innerTopLeft = shade(c.face, 0.8);
    else if (in.state == VisualState::Over || in.hot)
        c.innerTopLeft = mix(c.face, Qt::white, 0.7);
    return c;
}

class FlatStylePainter : public StylePainter
{
public:
    void paintFace(QPainter &p, const QRect &rect, const FaceInput &in,
                   const StyleEnv &env) const override
    {
        const FlatColors c = flatColors(in, env);
        p.fillRect(rect, c.face);
        const int bw = qMax(0, in.borderWidth);
        for (int i = 0; i < bw; ++i)
            renderBevel(p, rect.adjusted(i, i, -i, -i), c.border, c.border);
        if (c.innerTopLeft.isValid())
            renderBevel(p, rect.adjusted(bw, bw, -bw, -bw), c.innerTopLeft, {});
    }

    void paintHotPart(QPainter &p, const QRect &part, const FaceInput &in,
                      const StyleEnv &env) const override
    {
        const FlatColors c = flatColors(in, env);
        renderBevel(p, part, c.border, c.border);
    }

    void paintSplit(QPainter &p, const QRect &rect, int x, const FaceInput &in,
                    const StyleEnv &env) const override
    {
        const FlatColors c = flatColors(in, env);
        const int top = rect.top() + Metrics::splitInset,
                  bottom = rect.bottom() - Metrics::splitInset;
        p.fillRect(QRect(x, top, 1, bottom - top + 1), mix(c.border, c.face, 0.3));
    }

    QColor faceColor(const FaceInput &in, const StyleEnv &env) const override
    {
        return flatColors(in, env).face;
    }
};

} // namespace

const StylePainter &flatStylePainter()
{
    static const FlatStylePainter painter;
    return painter;
}

} // namespace corvanta
