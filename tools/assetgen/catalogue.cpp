// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "catalogue.h"

#include "colour.h"
#include "filewriters.h"
#include "quantise.h"
#include "raster.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>

#include <cstdio>
#include <cstdlib>

namespace assetgen {

namespace {

// Turns a folder of SVG drawings into the finished bytes of the assets, held in memory as a list
// of paths and contents. The icons come first: each recipe is rendered size by size, reduced to
// its bit depths and packed into an .ico, and the images are kept in a hash. Later steps take the
// button bitmaps and desktop PNGs from that hash, so they must run after the icon loop. Masked
// bitmaps also pass through derived() for their disabled, pressed and hover forms. A clash with
// the mask colour, an absent icon image or a failed encoding ends the process.
struct IconRecipe
{
    const char *name;
    const char *motif;
    QList<std::pair<int, int>> images; // size, bits per pixel, in file order
};

const QList<IconRecipe> &iconRecipes()
{
    // Later steps look images up by name, size and depth: HelpIcon at 32 px and PrinterIcon at 48
    // px in 8 bits, ProgramIcon at 16, 32 and 48 px in 32 bits. Dropping one of these makes
    // generateAll() stop with an error.
    static const QList<IconRecipe> recipes{
        {"ProgramIcon",
         "mushroom",
         {{48, 4}, {48, 8}, {48, 32}, {32, 4}, {32, 8}, {32, 32}, {16, 4}, {16, 8}, {16, 32}}},
        {"FolderStarIcon", "folder-star", {{16, 8}, {24, 8}, {32, 8}, {48, 8}}},
        {"GlobeIcon", "globe", {{16, 8}, {32, 8}, {48, 8}}},
        {"HelpIcon", "help", {{32, 8}}},
        {"FolderPaperIcon", "folder-paper", {{16, 8}, {32, 8}, {48, 8}}},
        {"FolderWindowIcon", "folder-window", {{16, 8}, {32, 8}, {48, 8}}},
        {"FolderWebIcon", "folder-web", {{16, 8}, {32, 8}, {48, 8}}},
        {"FolderTickIcon", "folder-tick", {{16, 8}, {32, 8}, {48, 8}}},
        {"PrinterIcon", "printer", {{48, 8}, {32, 8}, {16, 8}}},
    };
    return recipes;
}

// Where a small size needs a drawing of its own, <motif>-<size>.svg holds it.
QString sourceFor(const QString &sourceDir, const QString &motif, int size)
{
    // For globe at 16 px this tries globe-16.svg and falls back to globe.svg, so adding a sized
    // drawing needs no change to the recipes.
    const QString sized = QStringLiteral("%1/%2-%3.svg").arg(sourceDir, motif).arg(size);
    return QFileInfo::exists(sized) ? sized : QStringLiteral("%1/%2.svg").arg(sourceDir, motif);
}

// Only one of the two pictures is filled, and bitCount says which: argb at 32 bits, indexed
// otherwise. A depth other than 8 or 32 goes to dither4(), so recipes should name only 4, 8 or 32.
IconImage iconImage(const QString &svg, int size, int bits)
{
    const QImage argb = renderSvg(svg, QSize(size, size));
    IconImage image;
    image.bitCount = bits;
    if (bits == 32)
        image.argb = argb;
    else
        image.indexed = bits == 8 ? quantise8(argb) : dither4(argb);
    return image;
}

// A paletted icon image as a bitmap, its transparent pixels in the mask colour.
QImage onMask(const IndexedImage &image, Rgb mask)
{
    QImage out(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgb c = image.isTransparent(x, y) ? mask : image.colourAt(x, y);
            out.setPixel(x, y, qRgb(c.r, c.g, c.b));
        }
    }
    return out;
}

// Gives derived() the colours the .bmp really holds after palette reduction, not those of the
// drawing.
QImage fromIndexed(const IndexedImage &image)
{
    return onMask(image, black);
}

// The derived pictures leave the mask colour alone; a picture pixel that the effect would
// turn into the mask colour would become a hole, so it stops the build.
QImage derived(const QImage &source, Rgb mask, Effect effect, const char *name)
{
    QImage out(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb p = source.pixel(x, y);
            const Rgb c{quint8(qRed(p)), quint8(qGreen(p)), quint8(qBlue(p))};
            Rgb d = c;
            if (c != mask) {
                d = applyEffect(effect, c);
                // With a magenta mask, Lighter turns 220, 0, 220 into 255, 0, 255, since 264 is
                // capped at 255. Grey can never reach magenta, as its three channels are equal.
                if (d == mask) {
                    std::fprintf(stderr, "assetgen: %s: pixel %d,%d turns into the mask colour\n",
                                 name, x, y);
                    std::exit(1);
                }
            }
            out.setPixel(x, y, qRgb(d.r, d.g, d.b));
        }
    }
    return out;
}

QByteArray encoded(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0)
        writer.setQuality(quality);
    if (!writer.write(image)) {
        std::fprintf(stderr, "assetgen: cannot encode %s: %s\n", format,
                     qPrintable(writer.errorString()));
        std::exit(1);
    }
    return bytes;
}

} // namespace

QList<GeneratedFile> generateAll(const QString &sourceDir)
{
    QList<GeneratedFile> files;
    QHash<QString, QList<IconImage>> icons;
    for (const IconRecipe &recipe : iconRecipes()) {
        QList<IconImage> images;
        for (const auto &[size, bits] : recipe.images)
            images.append(iconImage(sourceFor(sourceDir, recipe.motif, size), size, bits));
        files.append({QString::fromLatin1(recipe.name) + ".ico", icoFile(images)});
        icons.insert(recipe.name, images);
    }
    // An unknown name gives an empty list and so ends in the same error as an absent size or
    // depth.
    auto iconAt = [&](const char *name, int size, int bits) {
        for (const IconImage &image : icons.value(name))
            if (image.size() == size && image.bitCount == bits)
                return image;
        std::fprintf(stderr, "assetgen: %s has no %d px %d-bit image\n", name, size, bits);
        std::exit(1);
    };
    auto bitmap24 = [&](const char *name, const QImage &image) {
        files.append({QString::fromLatin1(name) + ".bmp", bmpFile(image)});
    };
    // Returns the reduced picture so that its variants start from colours that quantiseMasked()
    // has already moved clear of the mask.
    auto bitmap8 = [&](const char *name, const IndexedImage &image) {
        files.append({QString::fromLatin1(name) + ".bmp", bmpFile(image)});
        return fromIndexed(image);
    };

    // The 8-bit icon image is the source, not a fresh render, so the disabled button shares the
    // icon's palette and hard edge. Its colours were not nudged away from magenta, so here the
    // check in derived() is what guards the mask.
    const QImage help = onMask(iconAt("HelpIcon", 32, 8).indexed, magenta);
    bitmap24("HelpIconDisabled", derived(help, magenta, Effect::Grey, "HelpIconDisabled"));

    const QImage printer = onMask(iconAt("PrinterIcon", 48, 8).indexed, magenta);
    bitmap24("PrinterIconDisabled", derived(printer, magenta, Effect::Grey, "PrinterIconDisabled"));
    bitmap24("PrinterIconDown", derived(printer, magenta, Effect::Darker, "PrinterIconDown"));
    bitmap24("PrinterIconOver", derived(printer, magenta, Effect::Lighter, "PrinterIconOver"));

    // The splash is one flat colour whose channel average, 132, is its disabled grey.
    constexpr Rgb orange{244, 122, 32};
    const QImage splashShape =
        silhouette(renderSvg(sourceDir + "/splash.svg", {57, 41}), orange, white);
    // The effects listed here must cover each one given to derived() below, or a palette colour
    // might turn white there and stop the build. The pills follow the same rule through
    // pillEffects.
    const QImage splash =
        bitmap8("SplashShape", quantiseMasked(splashShape, white, {Effect::Grey}));
    bitmap24("SplashShapeDisabled", derived(splash, white, Effect::Grey, "SplashShapeDisabled"));

    const QList<Effect> pillEffects{Effect::Grey, Effect::Lighter};
    const struct
    {
        const char *name, *disabled, *over, *svg;
        Rgb corner;
    } pills[] = {
        {"AquaPill", "AquaPillDisabled", "AquaPillOver", "/aqua-pill.svg", white},
        {"SilverPill", "SilverPillDisabled", "SilverPillOver", "/silver-pill.svg", pureBlue}};
    for (const auto &pill : pills) {
        const QImage drawn = flattened(renderSvg(sourceDir + pill.svg, {129, 30}), pill.corner);
        const QImage image = bitmap8(pill.name, quantiseMasked(drawn, pill.corner, pillEffects));
        bitmap24(pill.disabled, derived(image, pill.corner, Effect::Grey, pill.disabled));
        bitmap24(pill.over, derived(image, pill.corner, Effect::Lighter, pill.over));
    }

    const QImage background = renderSvg(sourceDir + "/panel-background.svg", {550, 277})
                                  .convertToFormat(QImage::Format_RGB32);
    files.append({"PanelBackground.jpg", encoded(background, "jpeg", 92)});

    // These reuse the 32-bit images already drawn for ProgramIcon.ico, alpha included. The
    // repeated %1 puts the size in twice, as in 16x16.
    for (int size : {16, 32, 48}) {
        files.append({QStringLiteral("desktop/hicolor/%1x%1/apps/corvanta-demo.png").arg(size),
                      encoded(iconAt("ProgramIcon", size, 32).argb, "png")});
    }
    return files;
}

} // namespace assetgen
