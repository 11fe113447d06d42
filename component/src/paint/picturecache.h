// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "../buttonoptions.h"
#include "../buttonstate.h"

#include <QImage>
#include <QList>
#include <QPalette>
#include <QRegion>

namespace corvanta {

// The picture a state draws: the one stored for it, or the normal picture with the state's
// effect (the disabled state's default effect is grey).
struct PictureChoice
{
    PictureAsset asset;
    PictureEffect effect = PictureEffect::None;
};
PictureChoice pictureFor(const StatePictures &pictures, VisualState state);

// The colours a bitmap leaves out: its mask colour. Icons carry their own transparency.
QList<QRgb> keyColors(const ButtonOptions &options, const QPalette &palette,
                      PictureAsset::Form form);

// The logical size a picture is drawn at: an icon's largest image no bigger than limit, or
// its smallest when none fits; a bitmap's own size.
QSize pictureSize(const PictureAsset &asset, int limit);

// The picture ready to draw at size logical pixels on a device of the given pixel ratio: the
// icon image nearest to the device size, the effect applied, key pixels transparent, scaled
// to device pixels. Computed once and cached; a null image when there is no picture.
QImage preparedPicture(const PictureAsset &asset, QSize size, PictureEffect effect,
                       const QList<QRgb> &keys, qreal devicePixelRatio);

// The picture's opaque pixels at its logical size, origin at its top-left. Cached.
QRegion pictureShape(const PictureAsset &asset, QSize size, const QList<QRgb> &keys);

} // namespace corvanta
