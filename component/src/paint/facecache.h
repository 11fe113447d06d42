// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "stylepainter.h"

#include <QImage>
#include <QRegion>

#include <functional>

namespace corvanta {

// What a face looks like: style, theme, desktop palette, size, pixel ratio and the look of
// each part. Two buttons with equal keys share one face.
struct FaceKey
{
    const StylePainter *style = nullptr;
    const ThemePalette *theme = nullptr;
    qint64 palette = 0; // QPalette::cacheKey()
    QSize size;
    int dprPercent = 100;
    QRect dropDown; // in face coordinates; empty without a drop-down part
    FaceInput main;
    FaceInput dropDownLook;
    // Where the picture is the face (shaped style), the face holds it: the shape it fills,
    // which picture image, where, clipped to the main part, and the clip of the painter.
    QRegion shape;
    qint64 picture = 0;
    QPoint pictureAt;
    QRect pictureClip;
    bool clipped = false; // the painter's clip, which holds fill and rim but not the picture
    QRegion clip;

    friend bool operator==(const FaceKey &, const FaceKey &) = default;
};

size_t qHash(const FaceInput &in, size_t seed);
size_t qHash(const FaceKey &key, size_t seed = 0);

// The face for key, painted by paint into a transparent image of the key's size and pixel
// ratio the first time it is asked for, and kept while it is used.
QImage cachedFace(const FaceKey &key, const std::function<void(QPainter &)> &paint);

} // namespace corvanta
