// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "paint/imageeffects.h"

#include <QTest>

using namespace corvanta;

// QTest data columns hold their values as metatypes; this makes the effect usable as one.
Q_DECLARE_METATYPE(corvanta::PictureEffect)

namespace {

// A one-pixel image of a colour, with alpha.
QImage pixel(QRgb color)
{
    // Not premultiplied, so the channels stay exactly as given even at alpha 128.
    QImage image(1, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, color);
    return image;
}

} // namespace

class ImageEffectsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void effectOfOnePixel_data();
    void effectOfOnePixel();
    void keyPixelsAreMadeTransparent();
    void outlineFollowsTheOpaquePixels();
};

void ImageEffectsTest::effectOfOnePixel_data()
{
    QTest::addColumn<PictureEffect>("effect");
    QTest::addColumn<uint>("in");
    QTest::addColumn<uint>("expected");
    QTest::addColumn<bool>("keyed"); // magenta is the key colour

    // Grey: integer part of the average. 10 + 20 + 30 = 60: 20; 764 / 3 = 254.67: 254.
    QTest::newRow("grey") << PictureEffect::Grey << qRgb(10, 20, 30) << qRgb(20, 20, 20) << false;
    QTest::newRow("grey drops the fraction")
        << PictureEffect::Grey << qRgb(255, 255, 254) << qRgb(254, 254, 254) << false;
    // (30 + 60 + 90) / 3 = 60; the alpha of 128 takes no part in the average.
    QTest::newRow("grey keeps alpha")
        << PictureEffect::Grey << qRgba(30, 60, 90, 128) << qRgba(60, 60, 60, 128) << false;
    // Lighter: x 1.2 to the nearest, at most 255. 3 x 1.2 = 3.6: 4; 250 x 1.2 = 300: 255.
    QTest::newRow("lighter") << PictureEffect::Lighter << qRgb(100, 50, 3) << qRgb(120, 60, 4)
                             << false;
    // The two sides of the limit: 213 x 1.2 = 255.6 is held at 255, 212 x 1.2 = 254.4 rounds to
    // 254.
    QTest::newRow("lighter stops at white")
        << PictureEffect::Lighter << qRgb(250, 213, 212) << qRgb(255, 255, 254) << false;
    // Darker: x 0.85 to the nearest, a half to even. 10: 8.5 to 8; 30: 25.5 to 26; 255: 216.75.
    QTest::newRow("darker") << PictureEffect::Darker << qRgb(10, 30, 255) << qRgb(8, 26, 217)
                            << false;
    // 0.85 and 1.7 round back to 1 and 2, where cutting the fraction off would give 0 and 1.
    QTest::newRow("darker of black")
        << PictureEffect::Darker << qRgb(0, 1, 2) << qRgb(0, 1, 2) << false;
    QTest::newRow("none") << PictureEffect::None << qRgb(1, 2, 3) << qRgb(1, 2, 3) << false;
    // Treated as an ordinary colour, magenta would turn to 170 in each channel under grey and to
    // (217, 0, 217) under darker.
    for (const auto &[name, effect] :
         {std::pair{"grey", PictureEffect::Grey}, std::pair{"lighter", PictureEffect::Lighter},
          std::pair{"darker", PictureEffect::Darker}}) {
        QTest::addRow("%s leaves the key colour", name)
            << effect << qRgb(255, 0, 255) << qRgb(255, 0, 255) << true;
    }
}

void ImageEffectsTest::effectOfOnePixel()
{
    QFETCH(PictureEffect, effect);
    QFETCH(uint, in);
    QFETCH(uint, expected);
    QFETCH(bool, keyed);
    // Every row passes the key; only the keyed rows have a pixel of that colour.
    const QImage result = applyEffect(pixel(in), effect, {qRgb(255, 0, 255)});
    QCOMPARE(result.format(), QImage::Format_ARGB32);
    QCOMPARE(QColor::fromRgba(result.pixel(0, 0)), QColor::fromRgba(expected));
    // The effect runs before the keys are made transparent, so a key colour shifted by even one
    // step would no longer be found here.
    if (keyed)
        QCOMPARE(qAlpha(withKeysTransparent(result, {qRgb(255, 0, 255)}).pixel(0, 0)), 0);
}

void ImageEffectsTest::keyPixelsAreMadeTransparent()
{
    // RGB32 has no alpha of its own, so the result must come back in a format that has.
    QImage image(3, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(255, 255, 255));
    image.setPixel(1, 0, qRgb(254, 255, 255)); // one step off: stays
    image.setPixel(2, 0, qRgb(0, 0, 255));
    const QImage result = withKeysTransparent(image, {qRgb(255, 255, 255), qRgb(0, 0, 255)});
    QCOMPARE(qAlpha(result.pixel(0, 0)), 0);
    // qRgb means alpha 255, so this also checks that the pixel stays opaque.
    QCOMPARE(result.pixel(1, 0), qRgb(254, 255, 255));
    QCOMPARE(qAlpha(result.pixel(2, 0)), 0);
}

// A 5 x 5 opaque square in a 7 x 7 image: its one-pixel outline is its 16 border pixels; the
// top-left side alone the 9 along its top and left.
void ImageEffectsTest::outlineFollowsTheOpaquePixels()
{
    QImage image(7, 7, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 1; y <= 5; ++y) {
        for (int x = 1; x <= 5; ++x)
            image.setPixel(x, y, qRgb(9, 9, 9));
    }
    // Counts the pixels that are not fully transparent. One that is not opaque red makes the
    // result -1, which can equal no expected count.
    auto count = [](const QImage &edge) {
        int n = 0;
        for (int y = 0; y < edge.height(); ++y) {
            for (int x = 0; x < edge.width(); ++x) {
                if (qAlpha(edge.pixel(x, y)) != 0) {
                    ++n;
                    if (edge.pixel(x, y) != qRgb(255, 0, 0))
                        return -1;
                }
            }
        }
        return n;
    };
    QCOMPARE(count(edgeImage(image, 1, EdgeSide::All, Qt::red)), 16);
    QCOMPARE(count(edgeImage(image, 1, EdgeSide::TopLeft, Qt::red)), 9);
    // The outline grows inwards: 16 border pixels and the 8 of the next ring, leaving out only the
    // centre.
    QCOMPARE(count(edgeImage(image, 2, EdgeSide::All, Qt::red)), 24);
}

// Images and colours need no application object.
QTEST_APPLESS_MAIN(ImageEffectsTest)
#include "tst_paintimageeffects.moc"
