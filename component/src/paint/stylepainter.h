// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "../buttonstate.h"
#include "primitives.h"
#include "themepalette.h"

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QRegion>

class QPainter;

namespace corvanta {

// One part's look, every colour resolved: what a style paints a face from.
struct FaceInput
{
    VisualState state = VisualState::Normal;
    bool toggled = false;        // a toggle button pressed in; state is Down
    bool hot = false;            // a drop-down part under the mouse
    bool focusIndicator = false; // showfocus, and the button has the keyboard focus
    QColor back;                 // the record's back colour for the state; invalid: the style's
    QColor border;               // the record's border colour; invalid: the style's
    int borderWidth = 1;         // 0: no border in this state

    friend bool operator==(const FaceInput &, const FaceInput &) = default;
};

// What every style reads besides the part's look.
struct StyleEnv
{
    const ThemePalette &theme;
    const QPalette &palette;
};

// A style of appearance: how faces, frames, captions and focus look. Colour choices are
// pure functions of (input, theme, palette); painting uses the primitives.
class StylePainter
{
public:
    virtual ~StylePainter() = default;

    // Face and frame of a button filling rect, in the part's look. The caller clips to the
    // part, so a drop-down part keeps the button's outline.
    virtual void paintFace(QPainter &p, const QRect &rect, const FaceInput &in,
                           const StyleEnv &env) const = 0;
    // The line between main part and drop-down part, which starts at x.
    virtual void paintSplit(QPainter &p, const QRect &rect, int x, const FaceInput &in,
                            const StyleEnv &env) const;
    // A drop-down part under the mouse: its own accent over the face, inside part.
    virtual void paintHotPart(QPainter &p, const QRect &part, const FaceInput &in,
                              const StyleEnv &env) const;
    // The colour the face shows most, for caption effects.
    virtual QColor faceColor(const FaceInput &in, const StyleEnv &env) const = 0;
    // The caption in a state where the record stores no fore colour.
    virtual QColor captionColor(const FaceInput &in, const StyleEnv &env) const;
    // The effect a disabled caption gets when the record asks for none.
    virtual CaptionEffect disabledCaptionEffect() const { return CaptionEffect::None; }
    // The caption's colour with the light and dark tones of its effect copies.
    virtual CaptionColors captionColors(const FaceInput &in, const QColor &text,
                                        const StyleEnv &env) const;
    // The dotted focus rectangle, inside the frame of rect.
    // shape is the button's outline where it is not its rectangle (shaped style).
    virtual void paintFocus(QPainter &p, const QRect &rect, const QRegion &shape,
                            const FaceInput &in, const StyleEnv &env) const;
    // Where the dotted focus rectangle lies in rect in the state; empty where the style
    // draws none.
    virtual QRect focusRect(const QRect &rect, VisualState state) const;
    // Width of the frame the content stays inside.
    virtual int frameInset() const;
    // True when the picture is the face (shaped style): no frame, the caption over the
    // picture, and the two calls below paint what lies under and over the picture's shape.
    virtual bool pictureIsFace() const { return false; }
    virtual void paintUnderPicture(QPainter &, const QRegion &, const FaceInput &,
                                   const StyleEnv &) const
    {
    }
    // Over the picture (device pixels with their pixel ratio), along shape's edge.
    virtual void paintOverPicture(QPainter &, const QRegion &shape, const QImage &picture,
                                  const FaceInput &, const StyleEnv &) const
    {
        Q_UNUSED(shape);
        Q_UNUSED(picture);
    }
};

const StylePainter &stylePainter(Style style);
// Whether a record's appearance value names a style.
bool isStoredStyle(int stored);

// The painters, one per style, each in its own file.
const StylePainter &themedStylePainter();
const StylePainter &classicStylePainter();
const StylePainter &flatStylePainter();
const StylePainter &shapedStylePainter();
const StylePainter &explorerStylePainter();
const StylePainter &toolbarStylePainter();

} // namespace corvanta
