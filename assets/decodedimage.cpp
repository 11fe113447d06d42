// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "decodedimage.h"

#include <QImageReader>
#include <QResource>

#include <cstdint>
#include <cstring>
#include <map>

namespace assets {
namespace {

// Stores images as raw pixels and reads them back without decoding. The data is a run of records,
// each this header followed by bytesPerLine times height bytes; encodeDecodedImages() writes them
// and decodedImages() checks each header before it lays an image over the bytes. The fields are in
// the writing machine's byte order and format is QImage's own number, so writer and reader have to
// agree on both. iconImagesBySize() decodes an icon file itself instead.
struct Header
{
    qint32 width;
    qint32 height;
    qint32 bytesPerLine;
    qint32 format;
};

} // namespace

QByteArray encodeDecodedImages(const QList<QImage> &images)
{
    QByteArray bytes;
    for (const QImage &image : images) {
        const Header header{image.width(), image.height(), qint32(image.bytesPerLine()),
                            qint32(image.format())};
        bytes.append(reinterpret_cast<const char *>(&header), sizeof header);
        bytes.append(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    }
    return bytes;
}

QList<QImage> decodedImages(QByteArrayView bytes)
{
    QList<QImage> images;
    // One bad record drops the whole list, including images already read, so a caller sees either
    // all of them or none.
    while (!bytes.isEmpty()) {
        Header header;
        if (bytes.size() < qsizetype(sizeof header))
            return {};
        std::memcpy(&header, bytes.data(), sizeof header);
        const auto format = QImage::Format(header.format);
        if (header.width <= 0 || header.height <= 0 || format <= QImage::Format_Invalid ||
            format >= QImage::NImageFormats)
            return {};
        // The least a line can take, rounded up to whole bytes: 10 pixels of 1 bit need (10 + 7) /
        // 8 = 2. The sums are done in 64 bits because the header's 32-bit values could overflow
        // when multiplied.
        const qint64 lineBytes =
            (qint64(header.width) * QImage::toPixelFormat(format).bitsPerPixel() + 7) / 8;
        const qint64 size = qint64(sizeof header) + qint64(header.bytesPerLine) * header.height;
        if (header.bytesPerLine < lineBytes || bytes.size() < size)
            return {};
        const auto *bits = reinterpret_cast<const uchar *>(bytes.data()) + sizeof header;
        // This constructor copies no pixels, so the bytes have to outlive the image unless it is
        // copied below.
        QImage image(bits, header.width, header.height, header.bytesPerLine, format);
        // Lines of 32-bit pixels want 32-bit alignment, which rcc does not promise.
        images << (reinterpret_cast<std::uintptr_t>(bits) % 4 != 0 ? image.copy() : image);
        bytes = bytes.sliced(size);
    }
    return images;
}

QList<QImage> decodedImages(const QString &resourcePath)
{
    // The resource lives as long as the program; an image over it shares it until written to.
    const QResource resource(resourcePath);
    // Compressed data is not the records themselves, so it counts as no images.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return decodedImages(
        QByteArrayView(reinterpret_cast<const char *>(resource.data()), resource.size()));
}

QString decodedImagePath(QStringView name)
{
    return QStringLiteral(":/assets/decoded/%1.image").arg(name);
}

QString decodedWindowIconPath(QStringView name)
{
    return QStringLiteral(":/assets/decoded/%1.window.image").arg(name);
}

QList<QImage> iconImagesBySize(const QString &path)
{
    QImageReader reader(path);
    std::map<int, std::pair<int, int>> bySize; // side: index in the file, bits per pixel
    for (int i = 0; i < reader.imageCount() && reader.jumpToImage(i); ++i) {
        const int side = reader.size().width();
        const int bits = QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel();
        const auto known = bySize.find(side);
        // Keeps the deepest image of each width, the later one on a tie: 16 wide at 4 bits, then
        // 16 wide at 32 bits, leaves the second. Only the winners are decoded below, in order of
        // rising width.
        if (known == bySize.end() || bits >= known->second.second)
            bySize[side] = {i, bits};
    }
    QList<QImage> images;
    for (const auto &[side, entry] : bySize) {
        QImage image;
        if (reader.jumpToImage(entry.first) && reader.read(&image))
            images << image;
    }
    return images;
}

} // namespace assets
