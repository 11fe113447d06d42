// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "buttonpainter.h"

#include <QImage>
#include <QPalette>

namespace corvanta {

class Corvantav1;

// The looks a button can be shown in without a mouse: the contact sheets and the look tests
// draw buttons through these, the same painter the widget uses.
enum class PreviewLook
{
    Normal,
    Over,
    Down,
    Focus,
    Disabled,
    PressedIn,
    DropDownOver,
    DropDownDown
};

// The classic desktop scheme the look was drawn against: button face (212, 208, 200), white
// highlight, grey shadows, a navy selection. Sheets and tests use it so they read the same
// on every desktop.
QPalette classicPalette();

// The paint context the widget would build in that look.
PaintContext previewContext(const Corvantav1 &button, PreviewLook look, bool showMnemonic = false);

// The button in that look on background at the given pixel ratio, outside its shape left
// as the background, as the widget mask leaves it.
QImage renderPreview(const Corvantav1 &button, PreviewLook look, qreal devicePixelRatio,
                     const QColor &background, bool showMnemonic = false);

// The button in the state its own input has left it (hover, press, focus, Value, Alt held),
// drawn as renderPreview() draws a look: what the look tests take after driving the widget.
QImage renderCurrent(const Corvantav1 &button, qreal devicePixelRatio, const QColor &background);

} // namespace corvanta
