// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "metrics.h"
#include "primitives.h"
#include "stylepainter.h"

#include <QPainter>

namespace corvanta {
namespace {

// The explorer style: a flat face that rises under the mouse and sinks when pressed, framed
// in the border colour in the states that ask for it.
struct ExplorerColors
{
    // The two edge colours stay invalid, as a default QColor is, unless the state is Down or Over
    // or the part is hot.
    QColor face, border, edgeTopLeft, edgeBottomRight;
};

// Without a stored colour the face itself lights under the mouse and darkens when pressed.
QColor ownFace(VisualState state, const QPalette &palette)
{
    const QColor button = palette.color(QPalette::Button);
    switch (state) {
    case VisualState::Over:
        return mix(button, palette.color(QPalette::Light), 0.4);
    case VisualState::Down:
        return shade(button, 0.9);
    default:
        return button;
    }
}

// Works out all four colours for one part, so that paintFace, paintSplit and faceColor agree on
// the face. Both edges derive from the face, so a stored back colour gets a matching bevel.
ExplorerColors explorerColors(const FaceInput &in, const StyleEnv &env)
{
    ExplorerColors c;
    // A stored colour is used as it is in every state; only the bevel then tells over and down
    // apart.
    c.face = in.back.isValid() ? in.back : ownFace(in.state, env.palette);
    c.border = in.border.isValid() ? in.border : env.palette.color(QPalette::Mid);
    const QColor light = mix(c.face, Qt::white, 0.75);
    const QColor dark = shade(c.face, 0.6);
    // Down is tested before hot, so a pressed part sinks even while it is hot. Sinking is the
    // raised bevel with its two colours swapped.
    if (in.state == VisualState::Down) {
        c.edgeTopLeft = dark;
        c.edgeBottomRight = light;
    } else if (in.state == VisualState::Over || in.hot) {
        c.edgeTopLeft = light;
        c.edgeBottomRight = dark;
    }
    return c;
}

class ExplorerStylePainter : public StylePainter
{
public:
    void paintFace(QPainter &p, const QRect &rect, const FaceInput &in,
                   const StyleEnv &env) const override
    {
        const ExplorerColors c = explorerColors(in, env);
        p.fillRect(rect, c.face);
        const int bw = qMax(0, in.borderWidth);
        // Each turn draws a ring one pixel further in. The bevel follows inside the last ring, or
        // on the rim itself when the width is 0 or less.
        for (int i = 0; i < bw; ++i)
            renderBevel(p, rect.adjusted(i, i, -i, -i), c.border, c.border);
        renderBevel(p, rect.adjusted(bw, bw, -bw, -bw), c.edgeTopLeft, c.edgeBottomRight);
    }

    void paintSplit(QPainter &p, const QRect &rect, int x, const FaceInput &in,
                    const StyleEnv &env) const override
    {
        const ExplorerColors c = explorerColors(in, env);
        const int top = rect.top() + Metrics::splitInset,
                  bottom = rect.bottom() - Metrics::splitInset;
        p.fillRect(QRect(x, top, 1, bottom - top + 1), shade(c.face, 0.6));
        p.fillRect(QRect(x + 1, top, 1, bottom - top + 1), mix(c.face, Qt::white, 0.75));
    }

    QColor faceColor(const FaceInput &in, const StyleEnv &env) const override
    {
        return explorerColors(in, env).face;
    }

    // Two pixels: one for the default border and one for the bevel inside it.
    int frameInset() const override { return 2 * Metrics::frameWidth; }
};

} // namespace

const StylePainter &explorerStylePainter()
{
    // Built on the first call and shared by every caller; it has no members, so nothing carries
    // over between buttons.
    static const ExplorerStylePainter painter;
    return painter;
}

} // namespace corvanta
