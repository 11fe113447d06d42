// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace assets {

// A picture decoded when the program is built, stored as its pixels: the first frame's
// background then needs no image plugin, no JPEG decoder and no decoded copy, as the image
// reads the resource's own bytes. The header is four 32-bit words in the build machine's
// byte order (width, height, bytes per line, QImage::Format), then the lines.
QByteArray encodeDecodedImage(const QImage &image);

// The image over bytes made by encodeDecodedImage, sharing them (they must outlive it and its
// copies); a null image when the bytes are not such an image.
QImage decodedImage(QByteArrayView bytes);

// The same over a resource's bytes; a null image when there is no such resource.
QImage decodedImage(const QString &resourcePath);

// Where the decoded form of a picture is kept, if it has one.
QString decodedImagePath(QStringView name);

} // namespace assets
