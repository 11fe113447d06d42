// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// Reads each .ico's directory and image headers byte by byte, the way an icon loader other
// than Qt's would, and checks them against the images every icon must hold.

#include "littleendian.h"

#include <QFile>
#include <QTest>

namespace {

// One image of an icon as its directory lists it. The images are square, so one edge length is
// enough, and bits is the depth per pixel.
struct Image
{
    int size;
    int bits;
    // Comparing the lists of found and expected images relies on this.
    bool operator==(const Image &) const = default;
};

// A file that cannot be opened gives empty bytes, which imagesAreTheListedOnes reports as missing.
QByteArray resource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Bytes in one row, padded to a multiple of four. A row of 48 pixels takes 48 bytes at 8 bits and,
// in the one-bit mask, (48 + 31) / 32 * 4 = 8.
int stride(int width, int bits)
{
    return (width * bits + 31) / 32 * 4;
}

} // namespace

// Registers the list type so that it can be a column of test data. The macro has to stand outside
// any namespace.
Q_DECLARE_METATYPE(QList<Image>)

namespace QTest {
// Lets a failed comparison print an image as, say, "32 px 8-bit". QTest frees the returned text
// itself, so it has to be a copy made by qstrdup.
template <> char *toString(const Image &image)
{
    return qstrdup(QByteArray::number(image.size) + " px " + QByteArray::number(image.bits) +
                   "-bit");
}
} // namespace QTest

// The three tests run over the same table of icons: the directory first, then the layout of each
// image, then its mask. The later two reuse the first one's rows.
class TestIconFiles : public QObject
{
    Q_OBJECT

private slots:
    void imagesAreTheListedOnes_data();
    void imagesAreTheListedOnes();
    void entriesAreCompleteBitmaps_data() { imagesAreTheListedOnes_data(); }
    void entriesAreCompleteBitmaps();
    void maskedPixelsLeaveTheScreenAlone_data() { imagesAreTheListedOnes_data(); }
    void maskedPixelsLeaveTheScreenAlone();
};

void TestIconFiles::imagesAreTheListedOnes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<Image>>("images");

    // The lists follow the order in the file, which counts in the comparison. Some icons begin
    // with their largest image and others with their smallest.
    QTest::newRow("ProgramIcon") << "ProgramIcon"
                                 << QList<Image>{{48, 4},  {48, 8}, {48, 32}, {32, 4}, {32, 8},
                                                 {32, 32}, {16, 4}, {16, 8},  {16, 32}};
    QTest::newRow("FolderStarIcon")
        << "FolderStarIcon" << QList<Image>{{16, 8}, {24, 8}, {32, 8}, {48, 8}};
    QTest::newRow("GlobeIcon") << "GlobeIcon" << QList<Image>{{16, 8}, {32, 8}, {48, 8}};
    QTest::newRow("HelpIcon") << "HelpIcon" << QList<Image>{{32, 8}};
    for (const char *folder :
         {"FolderPaperIcon", "FolderWindowIcon", "FolderWebIcon", "FolderTickIcon"}) {
        QTest::newRow(folder) << folder << QList<Image>{{16, 8}, {32, 8}, {48, 8}};
    }
    QTest::newRow("PrinterIcon") << "PrinterIcon" << QList<Image>{{48, 8}, {32, 8}, {16, 8}};
}

void TestIconFiles::imagesAreTheListedOnes()
{
    QFETCH(QString, name);
    QFETCH(QList<Image>, images);

    const QByteArray bytes = resource(":/assets/" + name + ".ico");
    const LittleEndian le{bytes};
    // Six bytes are the directory's fixed head: a reserved field, the type and the image count.
    QVERIFY2(bytes.size() >= 6, "missing or truncated");
    QCOMPARE(le.u16(0), 0u); // reserved
    QCOMPARE(le.u16(2), 1u); // icon, not cursor

    QList<Image> found;
    for (quint32 i = 0; i < le.u16(4); ++i) {
        // Entries of 16 bytes follow the head, so the second one starts at byte 22.
        const qsizetype entry = 6 + 16 * i;
        // One byte cannot hold 256, so the format writes that size as 0.
        const int width = le.u8(entry) ? int(le.u8(entry)) : 256;
        const int height = le.u8(entry + 1) ? int(le.u8(entry + 1)) : 256;
        QCOMPARE(height, width);
        found.append({width, int(le.u16(entry + 6))});
    }
    QCOMPARE(found, images);
}

void TestIconFiles::entriesAreCompleteBitmaps()
{
    QFETCH(QString, name);

    const QByteArray bytes = resource(":/assets/" + name + ".ico");
    const LittleEndian le{bytes};
    const quint32 count = le.u16(4);
    // The first byte after the directory: with nine images, 6 + 16 * 9 = 150.
    qsizetype nextFree = 6 + 16 * qsizetype(count);
    for (quint32 i = 0; i < count; ++i) {
        const qsizetype entry = 6 + 16 * i;
        const int size = int(le.u8(entry));
        const int bits = int(le.u16(entry + 6));
        const qsizetype length = le.u32(entry + 8), offset = le.u32(entry + 12);
        const QByteArray where =
            QByteArray::number(size) + " px " + QByteArray::number(bits) + "-bit";

        // Palette images name their colour count; 256 and more are written as 0.
        QCOMPARE(le.u8(entry + 2), bits == 4 ? 16u : 0u);
        QCOMPARE(le.u16(entry + 4), 1u); // planes
        // Images must be stored in directory order. Comparing with the end of the previous one
        // rules out overlap but allows a gap.
        QVERIFY2(offset >= nextFree, where + " overlaps the directory or the image before it");
        QVERIFY2(offset + length <= bytes.size(), where + " runs past the end of the file");
        nextFree = offset + length;

        QVERIFY2(!bytes.mid(offset, 8).startsWith("\x89PNG"), where + " is stored as PNG");
        QCOMPARE(le.u32(offset), 40u); // BITMAPINFOHEADER
        QCOMPARE(le.s32(offset + 4), size);
        // The header counts the rows of the colour image and of the mask together, so a 32-pixel
        // image says 64.
        QCOMPARE(le.s32(offset + 8), 2 * size); // XOR rows and AND rows
        QCOMPARE(le.u16(offset + 12), 1u);
        QCOMPARE(int(le.u16(offset + 14)), bits);
        QCOMPARE(le.u32(offset + 16), 0u); // uncompressed

        // Four bytes per colour: 64 for 4 bits and 1024 for 8. Images of 32 bits have no palette.
        const qsizetype palette = bits <= 8 ? 4 << bits : 0;
        // Header, palette, then a colour row and a mask row for each line. At 32 pixels and 8 bits
        // this is 40 + 1024 + (32 + 4) * 32 = 2216.
        const qsizetype expected =
            40 + palette + (stride(size, bits) + stride(size, 1)) * qsizetype(size);
        QVERIFY2(length == expected, where + ": " + QByteArray::number(length) + " bytes, not " +
                                         QByteArray::number(expected));
    }
}

// In a palette image a masked pixel must be black: the screen is ANDed with the mask, then
// XORed with the colour, and any other colour would show through. A 32-bit image's mask must
// agree with its alpha wherever the alpha is all or nothing, for readers that use the mask.
void TestIconFiles::maskedPixelsLeaveTheScreenAlone()
{
    QFETCH(QString, name);

    const QByteArray bytes = resource(":/assets/" + name + ".ico");
    const LittleEndian le{bytes};
    for (quint32 i = 0; i < le.u16(4); ++i) {
        const qsizetype entry = 6 + 16 * i;
        const int size = int(le.u8(entry)), bits = int(le.u16(entry + 6));
        // The palette begins right after the 40-byte header, and the pixels and the mask follow in
        // turn. These positions hold only for the layout that entriesAreCompleteBitmaps checks.
        const qsizetype palette = le.u32(entry + 12) + 40;
        const qsizetype pixels = palette + (bits <= 8 ? 4 << bits : 0);
        const qsizetype mask = pixels + stride(size, bits) * size;
        const QByteArray where =
            QByteArray::number(size) + " px " + QByteArray::number(bits) + "-bit";

        int transparent = 0, partialAlpha = 0;
        for (int row = 0; row < size; ++row) {
            // Rows are stored from the bottom up, so the message converts the number to one
            // counted from the top.
            const QByteArray at = where + ", row " + QByteArray::number(size - 1 - row);
            const qsizetype rowStart = pixels + row * stride(size, bits);
            for (int x = 0; x < size; ++x) {
                // The leftmost pixel is the highest bit of its byte: x = 10 is bit 0x20 of the
                // row's second byte.
                const bool masked = le.u8(mask + row * stride(size, 1) + x / 8) & (0x80 >> (x % 8));
                transparent += masked;
                if (bits == 32) {
                    // Alpha is the last of the pixel's four bytes and so the top one when read as
                    // a little-endian number. Partly clear pixels are only counted, as their mask
                    // bit may be either.
                    const quint32 alpha = le.u32(rowStart + 4 * x) >> 24;
                    partialAlpha += alpha > 0 && alpha < 255;
                    QVERIFY2(alpha != 0 || masked, at + ": clear pixel not masked");
                    QVERIFY2(alpha != 255 || !masked, at + ": opaque pixel masked");
                } else {
                    // At 4 bits two pixels share a byte, with the left one in the high half. A
                    // byte of 0x3a gives index 3 for even x and 10 for odd x.
                    const quint32 index = bits == 8
                                              ? le.u8(rowStart + x)
                                              : le.u8(rowStart + x / 2) >> (x % 2 ? 0 : 4) & 15;
                    // The fourth byte of a palette entry is no part of the colour, so it is cut
                    // off before the comparison with black.
                    const quint32 colour = le.u32(palette + 4 * index) & 0xffffff;
                    QVERIFY2(!masked || colour == 0, at + ": masked pixel is not black");
                }
            }
        }
        // The two limits catch a mask that was left empty and one that covers the whole image.
        QVERIFY2(transparent > 0, where + " has no transparent pixel around its motif");
        QVERIFY2(transparent < size * size, where + " is transparent everywhere");
        // Only 32-bit images can hold partial alpha, so a soft edge is asked of them alone.
        if (bits == 32)
            QVERIFY2(partialAlpha > 0, where + " has no anti-aliased edge");
    }
}

QTEST_GUILESS_MAIN(TestIconFiles)
#include "tst_iconfiles.moc"
