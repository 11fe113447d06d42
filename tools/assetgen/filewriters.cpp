// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "filewriters.h"

namespace assetgen {

namespace {

// Builds .ico and .bmp files byte by byte, with all numbers low byte first. Both formats share the
// info header, the palette writer and the row padding; iconData() and bitmap() join these parts in
// the order the formats fix. Images in memory run top-down but the files bottom-up, so the row
// writers count y downwards. Sizes and offsets come from the lengths of finished parts, so pixel
// rows are built before the header that describes them.
void put16(QByteArray &out, quint32 v)
{
    out.append(char(v & 0xff));
    out.append(char((v >> 8) & 0xff));
}

void put32(QByteArray &out, quint32 v)
{
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

// Bytes per row, rounded up to a multiple of four. A 24-bit row of 129 pixels has 3096 bits: 3127
// / 32 gives 97 units of four bytes, so 388 bytes for 387 of data.
int stride(int width, int bitCount)
{
    return (width * bitCount + 31) / 32 * 4;
}

// Icons pass twice the picture's height, to count the mask rows as well, and 0 for coloursUsed,
// which the format reads as the full palette of the bit depth.
void putInfoHeader(QByteArray &out, int width, int height, int bitCount, quint32 imageBytes,
                   quint32 pixelsPerMetre, quint32 coloursUsed)
{
    put32(out, 40);
    put32(out, quint32(width));
    put32(out, quint32(height));
    put16(out, 1);
    put16(out, quint32(bitCount));
    put32(out, 0); // BI_RGB
    put32(out, imageBytes);
    put32(out, pixelsPerMetre);
    put32(out, pixelsPerMetre);
    put32(out, coloursUsed);
    put32(out, 0);
}

// Entries are stored as blue, green, red and a zero byte. A palette shorter than entries is filled
// up with black.
void putPalette(QByteArray &out, const QList<Rgb> &palette, int entries)
{
    for (int i = 0; i < entries; ++i) {
        const Rgb c = i < palette.size() ? palette[i] : black;
        out.append(char(c.b));
        out.append(char(c.g));
        out.append(char(c.r));
        out.append(char(0));
    }
}

// Rows of palette indices, bottom-up, each padded to four bytes.
QByteArray indexRows(const IndexedImage &image, int bitCount)
{
    QByteArray out;
    const int rowBytes = stride(image.width, bitCount);
    for (int y = image.height - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < image.width; ++x) {
            const quint8 index = image.pixels[size_t(y * image.width + x)];
            // At 4 bits two pixels share a byte, the left one in the high half: x = 5 lands in the
            // low half of byte 2.
            if (bitCount == 8)
                row[x] = char(index);
            else
                row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
        out += row;
    }
    return out;
}

// One bit per pixel, set where the picture is transparent, with the leftmost pixel in the top bit:
// x = 10 sets 0x20 in byte 1.
QByteArray maskRows(int width, int height, auto transparentAt)
{
    QByteArray out;
    const int rowBytes = stride(width, 1);
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < width; ++x)
            if (transparentAt(x, y))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out += row;
    }
    return out;
}

QByteArray iconData(const IconImage &image)
{
    const int size = image.size();
    QByteArray pixels, mask;
    if (image.bitCount == 32) {
        for (int y = size - 1; y >= 0; --y) {
            for (int x = 0; x < size; ++x) {
                const QRgb p = image.argb.pixel(x, y);
                const bool clear = qAlpha(p) == 0;
                pixels.append(char(clear ? 0 : qBlue(p)));
                pixels.append(char(clear ? 0 : qGreen(p)));
                pixels.append(char(clear ? 0 : qRed(p)));
                pixels.append(char(qAlpha(p)));
            }
        }
        mask = maskRows(size, size,
                        [&](int x, int y) { return qAlpha(image.argb.pixel(x, y)) < opaqueAlpha; });
    } else {
        // Transparent pixels carry index 0, which is black in the palettes of both quantise8() and
        // dither4(). Drawing XORs these rows onto the background, and only black leaves it
        // unchanged.
        pixels = indexRows(image.indexed, image.bitCount);
        mask =
            maskRows(size, size, [&](int x, int y) { return image.indexed.isTransparent(x, y); });
    }
    QByteArray out;
    putInfoHeader(out, size, 2 * size, image.bitCount, quint32(pixels.size() + mask.size()), 0, 0);
    if (image.bitCount != 32)
        putPalette(out, image.indexed.palette, 1 << image.bitCount);
    return out + pixels + mask;
}

} // namespace

QByteArray icoFile(const QList<IconImage> &images)
{
    QByteArray header;
    put16(header, 0);
    put16(header, 1);
    put16(header, quint32(images.size()));
    QByteArray body;
    // The directory takes 6 bytes plus 16 for each image, so the data of nine images starts at
    // 150. In the loop, body.size() still excludes the current image and so gives its distance
    // from there.
    const quint32 firstOffset = quint32(6 + 16 * images.size());
    for (const IconImage &image : images) {
        const QByteArray data = iconData(image);
        header.append(char(image.size()));
        header.append(char(image.size()));
        header.append(char(image.bitCount == 4 ? 16 : 0));
        header.append(char(0));
        put16(header, 1);
        put16(header, quint32(image.bitCount));
        put32(header, quint32(data.size()));
        put32(header, firstOffset + quint32(body.size()));
        body += data;
    }
    return header + body;
}

namespace {

// 96 dots per inch.
constexpr quint32 pixelsPerMetre = 3780;

QByteArray bitmap(int width, int height, int bitCount, const QList<Rgb> &palette,
                  const QByteArray &rows)
{
    QByteArray info;
    putInfoHeader(info, width, height, bitCount, quint32(rows.size()), pixelsPerMetre,
                  quint32(palette.size()));
    putPalette(info, palette, int(palette.size()));
    QByteArray out("BM");
    // 14 is the length of the file header. With 256 palette entries the rows start at 14 + 40 +
    // 1024 = 1078, without a palette at 54.
    const quint32 offset = quint32(14 + info.size());
    put32(out, offset + quint32(rows.size()));
    put32(out, 0);
    put32(out, offset);
    return out + info + rows;
}

} // namespace

QByteArray bmpFile(const IndexedImage &image)
{
    return bitmap(image.width, image.height, 8, image.palette, indexRows(image, 8));
}

QByteArray bmpFile(const QImage &image)
{
    QByteArray rows;
    const int rowBytes = stride(image.width(), 24);
    for (int y = image.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes, '\0');
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            row[3 * x] = char(qBlue(p));
            row[3 * x + 1] = char(qGreen(p));
            row[3 * x + 2] = char(qRed(p));
        }
        rows += row;
    }
    return bitmap(image.width(), image.height(), 24, {}, rows);
}

} // namespace assetgen
