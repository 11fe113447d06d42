// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// The .bmp and .jpg pictures: their headers read byte by byte, and what they show where the
// button relies on exact colours.

#include "littleendian.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTest>

namespace {

// An unreadable path gives empty bytes, which then fail the signature check of the test that asked
// for them.
QByteArray resource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Header tests work on the raw bytes, while colour tests let Qt decode the picture and look at its
// pixels.
class TestBitmapFiles : public QObject
{
    Q_OBJECT

private slots:
    void bitmapHeaders_data();
    void bitmapHeaders();
    void splashIsOneFlatColourOnWhite_data();
    void splashIsOneFlatColourOnWhite();
    void backgroundIsBaselineJpeg();
    void backgroundIsVerticalGradient_data();
    void backgroundIsVerticalGradient();
};

// Width and height are in pixels; bits is the depth per pixel, 8 with a palette or 24 without.
void TestBitmapFiles::bitmapHeaders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bits");

    QTest::newRow("HelpIconDisabled") << "HelpIconDisabled" << 32 << 32 << 24;
    QTest::newRow("SplashShape") << "SplashShape" << 57 << 41 << 8;
    QTest::newRow("SplashShapeDisabled") << "SplashShapeDisabled" << 57 << 41 << 24;
    for (const char *name : {"PrinterIconDisabled", "PrinterIconDown", "PrinterIconOver"})
        QTest::newRow(name) << name << 48 << 48 << 24;
    for (const char *name : {"AquaPill", "SilverPill"})
        QTest::newRow(name) << name << 129 << 30 << 8;
    for (const char *name :
         {"AquaPillDisabled", "AquaPillOver", "SilverPillDisabled", "SilverPillOver"})
        QTest::newRow(name) << name << 129 << 30 << 24;
}

void TestBitmapFiles::bitmapHeaders()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bits);

    const QByteArray bytes = resource(":/assets/" + name + ".bmp");
    const LittleEndian le{bytes};
    QVERIFY2(bytes.startsWith("BM"), "not a Windows bitmap");
    // The header's own file size must match, which exposes a truncated file or bytes added at the
    // end.
    QCOMPARE(qsizetype(le.u32(2)), bytes.size());
    QCOMPARE(le.u32(14), 40u); // BITMAPINFOHEADER
    QCOMPARE(le.s32(18), width);
    QCOMPARE(le.s32(22), height); // positive: rows stored bottom-up
    QCOMPARE(le.u16(26), 1u);
    QCOMPARE(int(le.u16(28)), bits);
    QCOMPARE(le.u32(30), 0u); // uncompressed

    // The number of palette entries actually stored; the palette's length and the start of the
    // pixels follow from it.
    const quint32 colours = le.u32(46);
    if (bits == 8) {
        QVERIFY2(colours >= 2 && colours <= 256, "an 8-bit bitmap needs its palette");
    } else {
        QCOMPARE(colours, 0u);
    }
    const quint32 pixelsAt = le.u32(10);
    // The pixels follow directly on the 14-byte file header, the 40-byte info header and four
    // bytes per palette entry: 54 without a palette, 1078 with 256 colours.
    QCOMPARE(pixelsAt, 14 + 40 + 4 * colours);
    // Rows are padded to a multiple of four bytes. At 57 pixels, 8 bits give (456 + 31) / 32 * 4 =
    // 60 and 24 bits give 172.
    const qsizetype stride = (width * bits + 31) / 32 * 4;
    QCOMPARE(bytes.size() - qsizetype(pixelsAt), stride * height);
    if (bits == 8) {
        // Each byte is one pixel's palette index, except the padding at the end of a row. For a
        // width of 57 and a stride of 60, columns 57 to 59 are skipped.
        for (qsizetype at = pixelsAt; at < bytes.size(); ++at) {
            QVERIFY2(le.u8(at) < colours || (at - pixelsAt) % stride >= width,
                     "a pixel names a colour past the palette");
        }
    }
}

void TestBitmapFiles::splashIsOneFlatColourOnWhite_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("SplashShape") << "SplashShape" << QColor(244, 122, 32);
    QTest::newRow("SplashShapeDisabled") << "SplashShapeDisabled" << QColor(132, 132, 132);
}

// The button leaves out exactly its mask colour, white: any tint of an anti-aliased edge
// would show as a pale fringe around the shape.
void TestBitmapFiles::splashIsOneFlatColourOnWhite()
{
    QFETCH(QString, name);
    QFETCH(QColor, colour);

    const QImage image(":/assets/" + name + ".bmp");
    QVERIFY(!image.isNull());
    // Counts the pixels in the shape's colour, since a picture that is white throughout would pass
    // the colour check.
    int shape = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            QVERIFY2(p == qRgb(255, 255, 255) || p == colour.rgb(),
                     qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(p, 8, 16)));
            shape += p == colour.rgb();
        }
    }
    // A corner has to be ground, so the two colours cannot have changed places.
    QCOMPARE(image.pixel(0, 0), qRgb(255, 255, 255));
    // For 57 by 41 pixels the shape must cover more than 584 of the 2337.
    QVERIFY2(shape > image.width() * image.height() / 4, "the shape is missing or tiny");
}

void TestBitmapFiles::backgroundIsBaselineJpeg()
{
    const QByteArray bytes = resource(":/assets/PanelBackground.jpg");
    const LittleEndian le{bytes};
    QVERIFY2(bytes.startsWith("\xff\xd8"), "no JPEG start marker");

    // Walk the marker segments up to the first frame header.
    qsizetype at = 2;
    // A segment header takes four bytes: 0xff, the marker and a two-byte length. The walk stops
    // when fewer remain or the next byte does not start a marker.
    while (at + 4 <= bytes.size() && le.u8(at) == 0xff) {
        const quint32 marker = le.u8(at + 1);
        // JPEG stores numbers with the high byte first, so the two bytes are joined by hand and
        // not with u16.
        const quint32 length = le.u8(at + 2) << 8 | le.u8(at + 3);
        // Frame headers lie between 0xc0 and 0xcf, but 0xc4, 0xc8 and 0xcc in that range mean
        // other things and are passed over.
        if (marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 &&
            marker != 0xcc) {
            QCOMPARE(marker, 0xc0u); // SOF0: baseline, not progressive or lossless
            QCOMPARE(le.u8(at + 4), 8u);
            // Height is stored before width, so 277 rows come first and 550 columns after.
            QCOMPARE(le.u8(at + 5) << 8 | le.u8(at + 6), 277u);
            QCOMPARE(le.u8(at + 7) << 8 | le.u8(at + 8), 550u);
            QCOMPARE(le.u8(at + 9), 3u);
            return;
        }
        // The length counts its own two bytes but not the two of the marker, hence the extra 2.
        at += 2 + length;
    }
    QFAIL("no frame header");
}

void TestBitmapFiles::backgroundIsVerticalGradient_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QColor>("colour");

    // The first, middle and last of the 277 rows; the colour gets lighter downwards.
    QTest::newRow("top") << 0 << QColor(82, 143, 190);
    QTest::newRow("middle") << 138 << QColor(126, 174, 210);
    QTest::newRow("bottom") << 276 << QColor(168, 206, 229);
}

void TestBitmapFiles::backgroundIsVerticalGradient()
{
    QFETCH(int, row);
    QFETCH(QColor, colour);

    const QImage image(":/assets/PanelBackground.jpg");
    // Checking the size first also makes sure that row 276 exists.
    QCOMPARE(image.size(), QSize(550, 277));
    // JPEG rounding leaves a level or two either way; a uniform row stays within that.
    constexpr int tolerance = 3;
    // Each pixel of the row is held against the same colour, so a change from left to right fails
    // as well.
    for (int x = 0; x < image.width(); ++x) {
        const QColor got = image.pixelColor(x, row);
        QVERIFY2(qAbs(got.red() - colour.red()) <= tolerance &&
                     qAbs(got.green() - colour.green()) <= tolerance &&
                     qAbs(got.blue() - colour.blue()) <= tolerance,
                 qPrintable(QStringLiteral("column %1 is %2").arg(x).arg(got.name())));
    }
}

QTEST_GUILESS_MAIN(TestBitmapFiles)
#include "tst_bitmapfiles.moc"
