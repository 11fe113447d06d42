// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// Decodes a picture when the program is built: predecode [--window-icon] IN OUT. Every image
// of the file, or with --window-icon those a window icon is made of.
#include "decodedimage.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QStringList args = application.arguments().mid(1);
    const bool windowIcon = args.removeAll(QStringLiteral("--window-icon")) > 0;
    if (args.size() != 2) {
        std::fputs("usage: predecode [--window-icon] IN OUT\n", stderr);
        return 2;
    }
    QList<QImage> images;
    if (windowIcon) {
        images = assets::iconImagesBySize(args[0]);
    } else {
        QImageReader reader(args[0]);
        for (int i = 0; i < qMax(1, reader.imageCount()); ++i) {
            if (i > 0 && !reader.jumpToNextImage())
                break;
            QImage image = reader.read();
            if (!image.isNull())
                images << image;
        }
    }
    if (images.isEmpty()) {
        std::fprintf(stderr, "predecode: %s: no images\n", qPrintable(args[0]));
        return 1;
    }
    const QByteArray bytes = assets::encodeDecodedImages(images);
    QFile out(args[1]);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "predecode: cannot write %s\n", qPrintable(args[1]));
        return 1;
    }
    return 0;
}
