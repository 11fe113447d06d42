// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "decodedimage.h"

#include <QResource>

#include <cstdint>
#include <cstring>

namespace assets {
namespace {

struct Header
{
    qint32 width;
    qint32 height;
    qint32 bytesPerLine;
    qint32 format;
};

} // namespace

QByteArray encodeDecodedImage(const QImage &image)
{
    const Header header{image.width(), image.height(), qint32(image.bytesPerLine()),
                        qint32(image.format())};
    QByteArray bytes(reinterpret_cast<const char *>(&header), sizeof header);
    bytes.append(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes());
    return bytes;
}

QImage decodedImage(QByteArrayView bytes)
{
    Header header;
    if (bytes.size() < qsizetype(sizeof header))
        return {};
    std::memcpy(&header, bytes.data(), sizeof header);
    const auto format = QImage::Format(header.format);
    if (header.width <= 0 || header.height <= 0 || format <= QImage::Format_Invalid ||
        format >= QImage::NImageFormats)
        return {};
    const qint64 lineBytes =
        (qint64(header.width) * QImage::toPixelFormat(format).bitsPerPixel() + 7) / 8;
    if (header.bytesPerLine < lineBytes ||
        bytes.size() != qint64(sizeof header) + qint64(header.bytesPerLine) * header.height)
        return {};
    const auto *bits = reinterpret_cast<const uchar *>(bytes.data()) + sizeof header;
    QImage image(bits, header.width, header.height, header.bytesPerLine, format);
    // Lines of 32-bit pixels want 32-bit alignment, which rcc does not promise.
    if (reinterpret_cast<std::uintptr_t>(bits) % 4 != 0)
        return image.copy();
    return image;
}

QImage decodedImage(const QString &resourcePath)
{
    // The resource lives as long as the program; an image over it shares it until written to.
    const QResource resource(resourcePath);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return decodedImage(
        QByteArrayView(reinterpret_cast<const char *>(resource.data()), resource.size()));
}

QString decodedImagePath(QStringView name)
{
    return QStringLiteral(":/assets/decoded/%1.image").arg(name);
}

} // namespace assets
