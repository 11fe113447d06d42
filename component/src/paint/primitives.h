// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "../buttonoptions.h"
#include "themepalette.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;
class QRegion;

namespace corvanta {

// Colour arithmetic: a blended t of the way from a to b; every channel times factor.
QColor mix(const QColor &a, const QColor &b, qreal t);
QColor shade(const QColor &c, qreal factor);
inline QColor rgb(QRgb value)
{
    return QColor::fromRgba(value);
}

// A vertical gradient's stops, top to bottom.
struct VerticalGradient
{
    QColor top, bottom;
    QColor band; // invalid: none; else the last bandHeight pixels fade into it
    bool reversed = false;
};

// Drawing primitives; each takes a painter, a rectangle in logical pixels and colours, and
// leaves the painter as it found it.

// A rounded rectangle filled with a vertical gradient.
void renderFace(QPainter &p, const QRectF &rect, qreal radius, const VerticalGradient &g);
// A frame of the given width just inside rect, anti-aliased corners, crisp straight edges.
void renderFrame(QPainter &p, const QRectF &rect, qreal radius, const QColor &color, int width);
// A two-pixel inner glow inside rect: its colour runs from glow.top at the top edge to
// glow.bottom at the bottom edge, the inner ring softened towards face.
void renderGlow(QPainter &p, const QRectF &rect, qreal radius, const ColorPair &glow,
                const QColor &face);
// One-pixel lines: topLeft along the top and left edge, bottomRight along the others.
void renderBevel(QPainter &p, const QRect &rect, const QColor &topLeft, const QColor &bottomRight);
// A dotted rectangle on alternate pixels.
void renderFocusRect(QPainter &p, const QRect &rect, const QColor &color);
// The drop-down arrow, a small triangle pointing down, centred on centre.
void renderArrow(QPainter &p, const QPointF &centre, const QColor &color);
// A region filled with a colour, crisp.
void renderRegion(QPainter &p, const QRegion &region, const QColor &color);

// The caption, wrapped and aligned in rect as layOutCaption lays it out in font; drawn in
// the face captionDrawingFont gives for the pixel ratio of the painter's device, dpr (asking
// a widget for it costs more than a drawn caption's lookup). The effect's copies lie
// effectOffset pixels away: light and dark are their colours. Nothing is drawn outside clip,
// within the painter's own clip.
struct CaptionColors
{
    QColor text, light, dark;
};
struct CaptionRequest
{
    QString caption; // as stored: '&' marks the mnemonic
    QFont font;
    bool showMnemonic = false;
    Qt::Alignment alignment = Qt::AlignHCenter;
};
void renderCaption(QPainter &p, qreal dpr, const QRect &rect, const CaptionRequest &request,
                   CaptionEffect effect, const CaptionColors &colors, const QRegion &clip);

} // namespace corvanta
