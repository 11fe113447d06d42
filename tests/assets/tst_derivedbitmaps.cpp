// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// Recomputes every derived bitmap from the picture it comes from and compares them pixel by
// pixel. The sources are decoded by Qt, not by the generator that wrote them.

#include <QImage>
#include <QImageReader>
#include <QTest>

#include <algorithm>

namespace {

// The ways in which a derived picture's colours are changed from those of its source.
enum class Effect
{
    Grey,
    Darker,
    Lighter
};

// Grey: integer part of the channel average. Darker and lighter: the channel times 0.85 or
// 1.2, to the nearest integer with halves up, at most 255.
QRgb applied(Effect effect, QRgb p)
{
    const int r = qRed(p), g = qGreen(p), b = qBlue(p);
    // Adding 50 before the division rounds halves up: 10 at 85 percent is (850 + 50) / 100 = 9. A
    // channel of 250 at 120 percent comes to 300 and is cut to 255.
    auto scaled = [](int c, int percent) { return std::min(255, (c * percent + 50) / 100); };
    switch (effect) {
    case Effect::Grey:
        // The sum is divided once, so channels 10, 10 and 12 give 10. Rounding each channel by
        // itself could differ by one.
        return qRgb((r + g + b) / 3, (r + g + b) / 3, (r + g + b) / 3);
    case Effect::Darker:
        return qRgb(scaled(r, 85), scaled(g, 85), scaled(b, 85));
    case Effect::Lighter:
        return qRgb(scaled(r, 120), scaled(g, 120), scaled(b, 120));
    }
    // No named effect gets here; the pixel is handed back unchanged.
    return p;
}

// The icon image of the given size on an opaque ground of the mask colour.
QImage iconOnMask(const QString &path, int size, QRgb mask)
{
    QImageReader reader(path);
    // An icon file holds several sizes, and each image has to be read before its width is known.
    // The first one of the wanted size is used.
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        // Converting to ARGB gives palette images an alpha too, so masked pixels can be told by
        // alpha 0.
        const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
        if (image.width() != size)
            continue;
        QImage out(image.size(), QImage::Format_RGB32);
        // Only fully clear pixels take the mask colour. The others keep their red, green and blue,
        // and the RGB32 target makes them opaque.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                out.setPixel(x, y, qAlpha(image.pixel(x, y)) == 0 ? mask : image.pixel(x, y));
        return out;
    }
    // A null image says that no image had the wanted size, which the caller reports as a missing
    // source.
    return {};
}

// Icons are laid on the mask colour at the size of the bitmaps derived from them. Bitmap sources
// already contain their ground, so the mask is not needed for them.
QImage source(const QString &name, QRgb mask)
{
    if (name == "PrinterIcon")
        return iconOnMask(":/assets/PrinterIcon.ico", 48, mask);
    if (name == "HelpIcon")
        return iconOnMask(":/assets/HelpIcon.ico", 32, mask);
    return QImage(":/assets/" + name + ".bmp").convertToFormat(QImage::Format_RGB32);
}

} // namespace

// One test recomputes the derived pictures, the other checks that mask colour lies around the
// motif, in the source bitmaps as well.
class TestDerivedBitmaps : public QObject
{
    Q_OBJECT

private slots:
    void derivedFromItsSource_data();
    void derivedFromItsSource();
    void maskColourSurroundsPicture_data();
    void maskColourSurroundsPicture();
};

// Each row names a derived bitmap, its source, the effect between them and the mask colour that
// both share.
void TestDerivedBitmaps::derivedFromItsSource_data()
{
    QTest::addColumn<QString>("derived");
    QTest::addColumn<QString>("from");
    QTest::addColumn<Effect>("effect");
    QTest::addColumn<QRgb>("mask");

    const QRgb magenta = qRgb(255, 0, 255), white = qRgb(255, 255, 255), blue = qRgb(0, 0, 255);
    QTest::newRow("PrinterIconDisabled") << "PrinterIconDisabled"
                                         << "PrinterIcon" << Effect::Grey << magenta;
    QTest::newRow("PrinterIconDown") << "PrinterIconDown"
                                     << "PrinterIcon" << Effect::Darker << magenta;
    QTest::newRow("PrinterIconOver") << "PrinterIconOver"
                                     << "PrinterIcon" << Effect::Lighter << magenta;
    QTest::newRow("AquaPillDisabled") << "AquaPillDisabled"
                                      << "AquaPill" << Effect::Grey << white;
    QTest::newRow("AquaPillOver") << "AquaPillOver"
                                  << "AquaPill" << Effect::Lighter << white;
    QTest::newRow("SilverPillDisabled") << "SilverPillDisabled"
                                        << "SilverPill" << Effect::Grey << blue;
    QTest::newRow("SilverPillOver") << "SilverPillOver"
                                    << "SilverPill" << Effect::Lighter << blue;
    QTest::newRow("HelpIconDisabled") << "HelpIconDisabled"
                                      << "HelpIcon" << Effect::Grey << magenta;
    QTest::newRow("SplashShapeDisabled") << "SplashShapeDisabled"
                                         << "SplashShape" << Effect::Grey << white;
}

void TestDerivedBitmaps::derivedFromItsSource()
{
    QFETCH(QString, derived);
    QFETCH(QString, from);
    QFETCH(Effect, effect);
    QFETCH(QRgb, mask);

    const QImage original = source(from, mask);
    const QImage image =
        QImage(":/assets/" + derived + ".bmp").convertToFormat(QImage::Format_RGB32);
    QVERIFY2(!original.isNull(), "source missing");
    // With equal sizes, the loops below can use the same coordinates in both images.
    QCOMPARE(image.size(), original.size());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = original.pixel(x, y);
            // The ground has to stay exactly the mask colour. Grey would turn magenta into (170,
            // 170, 170), and the button would then draw the ground instead of leaving it out.
            const QRgb want = p == mask ? p : applied(effect, p);
            const QString at = QStringLiteral("pixel %1,%2").arg(x).arg(y);
            QVERIFY2(image.pixel(x, y) == want,
                     qPrintable(at + QStringLiteral(": %1, want %2 from %3")
                                         .arg(image.pixel(x, y), 8, 16)
                                         .arg(want, 8, 16)
                                         .arg(p, 8, 16)));
            // The button leaves out the mask colour, so a picture pixel turned into it by the
            // effect would become a hole.
            QVERIFY2(p == mask || want != mask, qPrintable(at + " becomes the mask colour"));
        }
    }
}

// Rows are grouped by mask colour: magenta for pictures made from icons, white and blue for the
// others.
void TestDerivedBitmaps::maskColourSurroundsPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRgb>("mask");

    const QRgb magenta = qRgb(255, 0, 255), white = qRgb(255, 255, 255), blue = qRgb(0, 0, 255);
    for (const char *name :
         {"PrinterIconDisabled", "PrinterIconDown", "PrinterIconOver", "HelpIconDisabled"})
        QTest::newRow(name) << name << magenta;
    for (const char *name :
         {"AquaPill", "AquaPillDisabled", "AquaPillOver", "SplashShape", "SplashShapeDisabled"})
        QTest::newRow(name) << name << white;
    for (const char *name : {"SilverPill", "SilverPillDisabled", "SilverPillOver"})
        QTest::newRow(name) << name << blue;
}

// Outside the motif every pixel is the button's mask colour, so the corners vanish; the
// centre is picture.
void TestDerivedBitmaps::maskColourSurroundsPicture()
{
    QFETCH(QString, name);
    QFETCH(QRgb, mask);

    const QImage image = QImage(":/assets/" + name + ".bmp").convertToFormat(QImage::Format_RGB32);
    QVERIFY(!image.isNull());
    // Coordinates start at 0, so the last column and row are one less than the size.
    const int right = image.width() - 1, bottom = image.height() - 1;
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
        QVERIFY2(image.pixel(corner) == mask,
                 qPrintable(QStringLiteral("corner %1,%2").arg(corner.x()).arg(corner.y())));
    }
    // A picture filled with nothing but the mask colour would pass the corner checks and fails
    // here.
    QVERIFY(image.pixel(image.width() / 2, image.height() / 2) != mask);
}

QTEST_GUILESS_MAIN(TestDerivedBitmaps)
#include "tst_derivedbitmaps.moc"
