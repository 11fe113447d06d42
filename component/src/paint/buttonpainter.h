// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "../buttonoptions.h"
#include "../buttonstate.h"

#include <QFont>
#include <QPalette>
#include <QRect>
#include <QString>

class QPaintDevice;
class QPainter;

namespace corvanta {

// Everything one paint of a button needs; the painters read nothing else.
struct PaintContext
{
    const ButtonOptions *options = nullptr;
    QRect rect;         // the whole button, widget coordinates
    QRect mainRect;     // the part that raises clicked()
    QRect dropDownRect; // empty unless in drop-down mode
    VisualState state = VisualState::Normal;
    VisualState dropDownState = VisualState::Normal;
    bool hasFocus = false;
    bool focusCue = false; // keyboard focus the look alone would not show: draw the indicator
    bool toggled = false;
    bool showMnemonic = false;
    QString caption; // as stored: '&' marks the mnemonic, "&&" is one ampersand
    QFont font;
    QPalette palette;
    qreal devicePixelRatio = 1.0;
    // The paint device devicePixelRatio was read from: a painter on it need not ask again.
    const QPaintDevice *device = nullptr;
    bool isWindow = false; // nothing lies behind the button: paint transparentcolor there
};

// Paints the whole button: face, border, picture, caption, drop-down part and focus.
void paintButton(QPainter &painter, const PaintContext &context);

// The region the button occupies: the whole rectangle, or for the shaped style the
// picture's non-mask pixels and the caption's box. Used for hit testing and the widget mask.
QRegion buttonShape(const PaintContext &context);

// Where paintButton puts the caption and what it keeps clear of, for the tools and tests that
// hold the drawing to the layout.
struct CaptionPlacement
{
    QRect area;  // inside the frame: the caption's box stays in it
    QRect box;   // the caption's box, moved by depth where the state moves it; empty: none
    QRect focus; // the dotted focus rectangle; empty where none is drawn
    QColor text; // the caption's colour
};
CaptionPlacement captionPlacement(const PaintContext &context);

// The caption alone, as paintButton draws it over the face.
void paintCaption(QPainter &painter, const PaintContext &context);

} // namespace corvanta
