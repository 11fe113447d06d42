// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// Decodes a picture when the program is built: predecode IN OUT.
#include "decodedimage.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fputs("usage: predecode IN OUT\n", stderr);
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "predecode: %s: %s\n", argv[1], qPrintable(reader.errorString()));
        return 1;
    }
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(assets::encodeDecodedImage(image)) !=
                                               qint64(sizeof(qint32) * 4) + image.sizeInBytes()) {
        std::fprintf(stderr, "predecode: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
