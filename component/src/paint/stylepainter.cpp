// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "stylepainter.h"

#include "metrics.h"

#include <QPainter>

namespace corvanta {

// Draws an etched line, a dark column at x and a light one at x + 1. QRect::bottom() is the last
// row inside the rectangle, hence the + 1 in the height: top 3 and bottom 18 give 16 rows.
void StylePainter::paintSplit(QPainter &p, const QRect &rect, int x, const FaceInput &,
                              const StyleEnv &env) const
{
    const int top = rect.top() + Metrics::splitInset, bottom = rect.bottom() - Metrics::splitInset;
    p.fillRect(QRect(x, top, 1, bottom - top + 1), env.palette.color(QPalette::Dark));
    p.fillRect(QRect(x + 1, top, 1, bottom - top + 1), env.palette.color(QPalette::Light));
}

void StylePainter::paintHotPart(QPainter &p, const QRect &part, const FaceInput &in,
                                const StyleEnv &env) const
{
    const QColor face = faceColor(in, env);
    // A negative width would turn the insets below into outsets and push the bevel past the part.
    // The left side moves in by 1 whatever the border, since it meets the split line and not the
    // button's frame.
    const int bw = qMax(0, in.borderWidth);
    renderBevel(p, part.adjusted(1, bw, -bw, -bw), mix(face, Qt::white, 0.75), shade(face, 0.6));
}

// Names the colour group outright, so the caption does not follow the palette's current group, for
// instance in an inactive window.
QColor StylePainter::captionColor(const FaceInput &in, const StyleEnv &env) const
{
    return env.palette.color(in.state == VisualState::Disabled ? QPalette::Disabled
                                                               : QPalette::Active,
                             QPalette::ButtonText);
}

// Only the middle tones depend on the face: text passes through unchanged, while the light and
// dark copies come from the style's own faceColor(), so they follow state and back colour.
CaptionColors StylePainter::captionColors(const FaceInput &in, const QColor &text,
                                          const StyleEnv &env) const
{
    const QColor face = faceColor(in, env);
    return {text, mix(face, Qt::white, 0.85), mix(face, Qt::black, 0.4)};
}

void StylePainter::paintFocus(QPainter &p, const QRect &rect, const QRegion &, const FaceInput &in,
                              const StyleEnv &env) const
{
    // focusRect() is virtual and decides the place; a style that returns an empty rectangle there,
    // as the themed one does in the Focus state, passes that on here.
    renderFocusRect(p, focusRect(rect, in.state), captionColor(in, env));
}

QRect StylePainter::focusRect(const QRect &rect, VisualState) const
{
    const int inset = frameInset() + Metrics::focusInset - 1;
    return rect.adjusted(inset, inset, -inset, -inset);
}

int StylePainter::frameInset() const
{
    return Metrics::frameWidth;
}

namespace {
// Every style: its enum (whose number the record stores) and its painter. A stored number is
// a style when it has a row here; the default style has none to store.
struct StyleEntry
{
    Style style;
    const StylePainter &(*painter)();
};
// Rows are found by their enum value, so their order is free. Holding functions instead of
// painters keeps the table constexpr.
constexpr StyleEntry styles[] = {
    {Style::Themed, themedStylePainter},     {Style::Standard3D, classicStylePainter},
    {Style::Flat, flatStylePainter},         {Style::Shaped, shapedStylePainter},
    {Style::Explorer, explorerStylePainter}, {Style::Office2003, toolbarStylePainter},
};
} // namespace

const StylePainter &stylePainter(Style style)
{
    for (const StyleEntry &entry : styles) {
        if (entry.style == style)
            return entry.painter();
    }
    // A value without a row still gets a painter, so callers need no null check.
    return themedStylePainter();
}

bool isStoredStyle(int stored)
{
    for (const StyleEntry &entry : styles) {
        // Compares as int, so an arbitrary stored number is never cast to Style. Themed has a row
        // for stylePainter(), yet its number is refused here.
        if (entry.style != Style::Themed && int(entry.style) == stored)
            return true;
    }
    return false;
}

} // namespace corvanta
