// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "quantise.h"

#include <QByteArray>
#include <QImage>
#include <QList>

namespace assetgen {

// One image of an .ico: 4 or 8 bits from its palette image, or 32 bits with alpha.
struct IconImage
{
    int bitCount = 32;
    IndexedImage indexed; // 4 and 8 bits
    QImage argb;          // 32 bits, ARGB32
    int size() const { return bitCount == 32 ? argb.width() : indexed.width; }
};

// An .ico with BMP-style entries in the given order: a BITMAPINFOHEADER of double height,
// the palette, the XOR rows and the AND mask, both bottom-up; no PNG entries, which older
// readers cannot take.
QByteArray icoFile(const QList<IconImage> &images);

// A bottom-up Windows bitmap with a BITMAPINFOHEADER: 8 bits with its palette, or 24 bits.
QByteArray bmpFile(const IndexedImage &image);
QByteArray bmpFile(const QImage &image);

} // namespace assetgen
