// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "colour.h"

#include <QImage>
#include <QList>

#include <vector>

namespace assetgen {

// A palette image as .ico and .bmp files store it: one palette index per pixel, rows from the
// top, and for icons the AND mask (true: transparent).
struct IndexedImage
{
    int width = 0, height = 0;
    QList<Rgb> palette;
    std::vector<quint8> pixels;
    std::vector<bool> transparent;

    Rgb colourAt(int x, int y) const { return palette[pixels[size_t(y * width + x)]]; }
    bool isTransparent(int x, int y) const
    {
        return !transparent.empty() && transparent[size_t(y * width + x)];
    }
};

// Pixels with at least this alpha are opaque in the paletted images and in every AND mask.
constexpr int opaqueAlpha = 128;

// Up to maxColours colours that stand for the given ones: median cut, then a few rounds of
// k-means. The same input always gives the same palette.
QList<Rgb> reducedPalette(const std::vector<Rgb> &colours, int maxColours);

// The nearest palette entry, the lowest index among equals.
int nearestIndex(const QList<Rgb> &palette, Rgb c, int firstIndex = 0);

// 256 colours for the opaque pixels of an ARGB32 image; entry 0 is black, the colour of the
// transparent pixels, whose XOR value must be 0.
IndexedImage quantise8(const QImage &image);

// The 16 colours of the standard palette, Floyd-Steinberg dithered along a serpentine path;
// error is not carried into transparent pixels.
IndexedImage dither4(const QImage &image);

// An opaque bitmap whose pixels of maskColour (palette entry 0) are left out by the button.
// Other pixels take at most 255 colours, none of which is the mask colour or turns into it
// under any of the effects, so no derived picture gets holes.
IndexedImage quantiseMasked(const QImage &image, Rgb maskColour, const QList<Effect> &effects);

} // namespace assetgen
