// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// assetgen: draws the program's pictures from assets/src/ into assets/.
//
//   assetgen <sources> <assets>          write every file whose bytes changed
//   assetgen --check <sources> <assets>  exit 1 if a committed file differs from its sources
//   assetgen --sheet <dir> <assets>      one PNG per asset, each image enlarged, for review

#include "catalogue.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QSaveFile>

#include <cstdio>

namespace {

// Runs the tool in one of two directions. Writing and checking both generate the assets in memory
// and compare them with the bytes on disk, so unchanged files are not rewritten and the check uses
// the same drawing code as the build. The sheets go the other way: they read finished assets back
// and show each image large and small on several backgrounds. main() picks the mode from the
// arguments; exit code 1 means a failed or out-of-date run, 2 bad usage.
int writeAll(const QString &sources, const QString &assets, bool checkOnly)
{
    int differing = 0;
    for (const assetgen::GeneratedFile &file : assetgen::generateAll(sources)) {
        const QString path = assets + '/' + file.path;
        QFile existing(path);
        // A file that is absent or cannot be opened counts as different, so a first run writes
        // everything.
        if (existing.open(QIODevice::ReadOnly) && existing.readAll() == file.bytes)
            continue;
        ++differing;
        // The check carries on after a difference, to list all stale files in one run. A failed
        // write stops at once, with earlier files already replaced.
        if (checkOnly) {
            std::printf("out of date: %s\n", qPrintable(file.path));
            continue;
        }
        QDir().mkpath(QFileInfo(path).absolutePath());
        // QSaveFile writes to a temporary file and puts it in place at commit(), so a failed write
        // leaves the old asset whole.
        QSaveFile out(path);
        if (!out.open(QIODevice::WriteOnly) || out.write(file.bytes) != file.bytes.size() ||
            !out.commit()) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("wrote %s\n", qPrintable(file.path));
    }
    return checkOnly && differing > 0 ? 1 : 0;
}

QImage checkerboard(QSize size, int cell)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    // x and y are multiples of cell, so neighbouring squares differ by one: at cell 16, (16, 0)
    // gives 1 and is grey, (16, 16) gives 2 and is white.
    for (int y = 0; y < size.height(); y += cell)
        for (int x = 0; x < size.width(); x += cell)
            p.fillRect(x, y, cell, cell, ((x + y) / cell) % 2 ? QColor(204, 204, 204) : Qt::white);
    return image;
}

// A bitmap's mask colour is the colour of its top-left corner.
QImage withoutMask(const QImage &bitmap)
{
    QImage out = bitmap.convertToFormat(QImage::Format_ARGB32);
    // Read before the loop, because the loop clears this pixel first. Matching pixels inside the
    // picture become transparent too.
    const QRgb mask = out.pixel(0, 0);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            if (out.pixel(x, y) == mask)
                out.setPixel(x, y, qRgba(0, 0, 0, 0));
    return out;
}

void writeSheet(const QString &path, const QList<QImage> &images, const QStringList &labels,
                bool masked)
{
    constexpr int zoom = 8, gap = 16, label = 18;
    int width = gap, height = 0;
    for (const QImage &image : images) {
        width += image.width() * zoom + gap;
        height = std::max(height, image.height() * zoom);
    }
    const QList<QColor> grounds{Qt::white, QColor(236, 233, 216), QColor(126, 174, 210),
                                QColor(48, 48, 48)};
    int smallRow = 0;
    for (const QImage &image : images)
        smallRow = std::max(smallRow, image.height() * 2);
    const int top = gap + label, smallTop = top + height + gap;
    QImage sheet(std::max(width, 800), smallTop + int(grounds.size()) * (smallRow + gap),
                 QImage::Format_RGB32);
    sheet.fill(QColor(250, 250, 250));
    QPainter p(&sheet);
    int x = gap;
    for (qsizetype i = 0; i < images.size(); ++i) {
        const QImage &image = images[i];
        const QImage shown = masked ? withoutMask(image) : image;
        const QSize big = image.size() * zoom;
        p.drawImage(x, top, checkerboard(big, zoom * 2));
        p.drawImage(QRect(QPoint(x, top), big), shown);
        p.setPen(Qt::black);
        p.drawText(x, gap + 12, labels[i]);
        int gx = x;
        for (qsizetype g = 0; g < grounds.size(); ++g) {
            const int gy = smallTop + int(g) * (smallRow + gap);
            // Covers the picture at its own size, the double-size copy beside it, and four pixels
            // before, between and after them: 3 x width + 12.
            p.fillRect(gx - 4, gy - 4, image.width() * 3 + 12, smallRow + 8, grounds[g]);
            p.drawImage(gx, gy, shown);
            p.drawImage(QRect(gx + image.width() + 4, gy, image.width() * 2, image.height() * 2),
                        shown);
        }
        x += big.width() + gap;
    }
    p.end();
    sheet.save(path);
}

int writeSheets(const QString &dir, const QString &assets)
{
    QDir().mkpath(dir);
    const QStringList names =
        QDir(assets).entryList({"*.ico", "*.bmp", "*.jpg"}, QDir::Files, QDir::Name);
    for (const QString &name : names) {
        QImageReader reader(assets + '/' + name);
        // Qt hands every icon image over at 32 bits; the directory knows the stored depth.
        QFile file(assets + '/' + name);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        // Directory entries are 16 bytes each after a 6-byte header, with the bit count at byte 6
        // of an entry, so image 1 has it at byte 28. A result of 0, for other file types or a
        // short file, makes the label use the decoded depth.
        auto storedBits = [&](int i) {
            const qsizetype at = 6 + 16 * i + 6;
            if (!name.endsWith(".ico") || bytes.size() < at + 2)
                return 0;
            return int(quint8(bytes[at])) | int(quint8(bytes[at + 1])) << 8;
        };
        QList<QImage> images;
        QStringList labels;
        // A reader that reports no image count is still tried once. A later image that fails just
        // ends the list; only a file with no readable image is an error.
        for (int i = 0; i < std::max(1, reader.imageCount()); ++i) {
            if (i > 0 && !reader.jumpToImage(i))
                break;
            const QImage image = reader.read();
            if (image.isNull())
                break;
            images.append(image);
            const int bits = storedBits(i);
            labels.append(QStringLiteral("%1 x %2, %3 bit")
                              .arg(image.width())
                              .arg(image.height())
                              .arg(bits ? bits : image.depth()));
        }
        if (images.isEmpty()) {
            std::fprintf(stderr, "assetgen: cannot read %s\n", qPrintable(name));
            return 1;
        }
        // A quarter of the size, enlarged eightfold, shows the picture at about twice its real
        // size. The label was made earlier and keeps the real dimensions.
        if (name.endsWith(".jpg"))
            images.first() = images.first().scaled(images.first().size() / 4);
        writeSheet(dir + '/' + QFileInfo(name).completeBaseName() + ".png", images, labels,
                   name.endsWith(".bmp"));
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // QGuiApplication picks its platform when constructed, so the variable must be set before it.
    // With offscreen the tool runs without a display; a value set by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2)
        return writeAll(args[0], args[1], false);
    if (args.size() == 3 && args[0] == "--check")
        return writeAll(args[1], args[2], true);
    if (args.size() == 3 && args[0] == "--sheet")
        return writeSheets(args[1], args[2]);
    std::fprintf(stderr, "usage: assetgen [--check] <sources> <assets>\n"
                         "       assetgen --sheet <dir> <assets>\n");
    return 2;
}
