// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QList>
#include <QString>

namespace assets {

// Pictures decoded when the program is built, stored as their pixels: the first frame then
// needs no image plugin, no decoder and no decoded copy, as each image reads the resource's
// own bytes. One record per image: four 32-bit words in the build machine's byte order
// (width, height, bytes per line, QImage::Format), then the lines.
QByteArray encodeDecodedImages(const QList<QImage> &images);

// The images over bytes made by encodeDecodedImages, sharing them (they must outlive the
// images and their copies); none when the bytes are not such images.
QList<QImage> decodedImages(QByteArrayView bytes);

// The same over a resource's bytes; none when there is no such resource.
QList<QImage> decodedImages(const QString &resourcePath);

// Where the decoded images of a picture are kept, if it has them: all of its images, as its
// file gives them.
QString decodedImagePath(QStringView name);

// Where the window icon's images are kept decoded: those of iconImagesBySize().
QString decodedWindowIconPath(QStringView name);

// Of an icon file, one image per size, the deepest of that size (the last of equal depth),
// smallest first. Only those are decoded: a file of nine images may hold six paletted ones.
QList<QImage> iconImagesBySize(const QString &path);

} // namespace assets
