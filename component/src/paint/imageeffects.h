// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "../buttonoptions.h"

#include <QColor>
#include <QImage>
#include <QList>

namespace corvanta {

// Picture effects, pure functions of their input. The result is ARGB32 (not premultiplied);
// alpha is kept, and pixels of a key colour (a bitmap's mask colour) are returned untouched.

// Each channel replaced by the integer part of the average of the three.
QImage greyImage(const QImage &source, const QList<QRgb> &keys = {});
// Each channel times 1.2, to the nearest integer, at most 255.
QImage lighterImage(const QImage &source, const QList<QRgb> &keys = {});
// Each channel times 0.85, to the nearest integer, an exact half to the even neighbour.
QImage darkerImage(const QImage &source, const QList<QRgb> &keys = {});
QImage applyEffect(const QImage &source, PictureEffect effect, const QList<QRgb> &keys = {});

// The picture as drawn: pixels of a key colour (compared without alpha) made fully transparent.
QImage withKeysTransparent(const QImage &source, const QList<QRgb> &keys);

// The side of a picture's outline an edge lies on.
enum class EdgeSide
{
    All,
    TopLeft,
    BottomRight
};

// The picture's outline: its opaque pixels (alpha at least half) within width pixels of a
// transparent one on that side, in colour, with the picture's own alpha so the edge stays
// smooth. Used for the rim of a picture that is the button's face.
QImage edgeImage(const QImage &source, int width, EdgeSide side, const QColor &color);

// The image's alpha spread by a box blur of the given radius, run twice (close to a gaussian),
// times gain, at most opaque; colour channels are replaced by color. A soft glow behind text.
QImage glowImage(const QImage &source, int radius, const QColor &color, qreal gain = 1.0);

// The average colour of the image's pixels in rect (device pixels), weighted by alpha;
// invalid when they are all transparent.
QColor averageColor(const QImage &image, const QRect &rect);

} // namespace corvanta
