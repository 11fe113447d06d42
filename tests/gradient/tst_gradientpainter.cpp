// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "gradientpainter.h"
#include "persistentimage.h"

#include <QPainter>
#include <QTest>

#include <cfenv>

using namespace gradient;

namespace {

// Spells a colour as its red, green and blue, so that a failed comparison names the channels. Red
// is the lowest byte and blue the third: 14854529 is 0xE2A981 and gives "129, 169, 226".
QString rgbText(corvanta::OleColor c)
{
    return QStringLiteral("%1, %2, %3").arg(c & 0xFF).arg(c >> 8 & 0xFF).arg(c >> 16 & 0xFF);
}

// Records every line, to check what the painter asks of a surface.
class RecordingSurface : public TwipsSurface
{
public:
    // The sizes are reported as given, in the units the painter places its lines in; no pixel
    // ratio comes into it.
    RecordingSurface(int w, int h) : w(w), h(h) {}
    int scaleWidth() const override { return w; }
    int scaleHeight() const override { return h; }
    void line(QPoint from, QPoint to, corvanta::OleColor color) override
    {
        lines.push_back({from, to, color});
    }
    struct Line
    {
        QPoint from, to;
        corvanta::OleColor color;
    };
    int w, h;
    // Kept in the order drawn: linesCoverTheSurface expects entry i to be the line at position i.
    std::vector<Line> lines;
};

} // namespace

// Checks the gradient from its numbers up to its pixels: first the colour of each line, then which
// lines a surface is asked for, then what a PersistentImage makes of them. Qt Test runs a slot
// once for each row of the _data slot with the same name. The image tests take their expected
// colours from gradientLineColors, so a fault there should be looked for in the lineColors rows
// first.
class GradientPainterTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lineColors_data();
    void lineColors();
    void linesCoverTheSurface_data();
    void linesCoverTheSurface();
    void lastLineOnARowDecidesIt();
    void imageAtDoubleResolutionHasTwiceTheRows();
    void wholeGradientEqualsLineByLine_data();
    void wholeGradientEqualsLineByLine();
    void lineColorsInEveryRoundingMode();
    void paintsTheSameWithoutPixels_data();
    void paintsTheSameWithoutPixels();
};

void GradientPainterTest::lineColors_data()
{
    QTest::addColumn<double>("color1");
    QTest::addColumn<double>("color2");
    QTest::addColumn<double>("extent");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("rgb");

    const double white = 16777215, lightBlue = 14854529, darkBlue = 7617536;
    QTest::newRow("banner 0") << white << lightBlue << 1215.0 << 0 << "255, 255, 255";
    QTest::newRow("banner 7") << white << lightBlue << 1215.0 << 7 << "254, 255, 255";
    QTest::newRow("banner 8") << white << lightBlue << 1215.0 << 8 << "254, 254, 255";
    QTest::newRow("banner 600") << white << lightBlue << 1215.0 << 600 << "193, 213, 241";
    QTest::newRow("banner 1214") << white << lightBlue << 1215.0 << 1214 << "129, 169, 226";
    QTest::newRow("banner last") << white << lightBlue << 1215.0 << 1215 << "129, 169, 226";
    QTest::newRow("tooltip 15") << white << darkBlue << 4155.0 << 15 << "254, 254, 254";
    QTest::newRow("tooltip 1000") << white << darkBlue << 4155.0 << 1000 << "194, 208, 222";
    QTest::newRow("tooltip 2078") << white << darkBlue << 4155.0 << 2078 << "127, 157, 185";
    QTest::newRow("tooltip 4154") << white << darkBlue << 4155.0 << 4154 << "0, 60, 116";
    // 1.5 rounds to 2 and 0.5 to 0: halves go to the even neighbour.
    const double grey3 = 3 + 3 * 256 + 3 * 65536;
    QTest::newRow("half up to even") << grey3 << 0.0 << 2.0 << 1 << "2, 2, 2";
    QTest::newRow("to black end") << grey3 << 0.0 << 2.0 << 2 << "0, 0, 0";
    QTest::newRow("half down to even") << 0.0 << 1.0 << 2.0 << 1 << "0, 0, 0";
    QTest::newRow("red end") << 0.0 << 1.0 << 2.0 << 2 << "1, 0, 0";
    // A double-precision blue step would give 82 here.
    const double from = 93 + 14 * 256 + 48 * 65536, to = 89 + 200 * 256 + 249 * 65536;
    QTest::newRow("single-precision blue step") << from << to << 450.0 << 75 << "92, 45, 81";
    QTest::newRow("equal colours")
        << 1234567.0 << 1234567.0 << 30.0 << 17 << rgbText(corvanta::OleColor(1234567));
}

void GradientPainterTest::lineColors()
{
    QFETCH(double, color1);
    QFETCH(double, color2);
    QFETCH(double, extent);
    QFETCH(int, line);
    const auto colors = gradientLineColors(color1, color2, extent);
    QCOMPARE(qsizetype(colors.size()), qsizetype(extent) + 1);
    QTEST(rgbText(colors[size_t(line)]), "rgb");
}

void GradientPainterTest::linesCoverTheSurface_data()
{
    QTest::addColumn<int>("direction");
    QTest::newRow("1 horizontal lines") << 1;
    QTest::newRow("0 vertical lines") << 0;
    QTest::newRow("2 vertical lines") << 2;
}

void GradientPainterTest::linesCoverTheSurface()
{
    QFETCH(int, direction);
    RecordingSurface surface(450, 300);
    paintGradient(surface, 0, 255, direction);
    const bool horizontal = direction == 1;
    // One line more than the surface is high or wide: at 300 high the lines run from 0 to 300, and
    // the one at 300, just past the edge, carries the end colour in full.
    QCOMPARE(int(surface.lines.size()), (horizontal ? 300 : 450) + 1);
    for (size_t i = 0; i < surface.lines.size(); ++i) {
        const auto &l = surface.lines[i];
        const QPoint from = horizontal ? QPoint(0, int(i)) : QPoint(int(i), 0);
        const QPoint to = horizontal ? QPoint(450, int(i)) : QPoint(int(i), 300);
        QCOMPARE(l.from, from);
        QCOMPARE(l.to, to);
    }
    QCOMPARE(surface.lines.front().color, 0u);
    QCOMPARE(surface.lines.back().color, 255u);
}

void GradientPainterTest::lastLineOnARowDecidesIt()
{
    PersistentImage image(QSize(550, 277), 1.0, Qt::black);
    paintGradient(image, 16777215, 7617536, 1);
    const auto colors = gradientLineColors(16777215, 7617536, 4155);
    for (int row : {0, 1, 100, 276}) {
        const corvanta::OleColor expected = colors[size_t(row * 15 + 14)];
        const QRgb px = image.image().pixel(549, row);
        QCOMPARE(rgbText(corvanta::rgbOleColor(qRed(px), qGreen(px), qBlue(px))),
                 rgbText(expected));
        // The two outermost columns agree, so the line reaches both edges.
        QCOMPARE(image.image().pixel(0, row), px);
    }
}

void GradientPainterTest::imageAtDoubleResolutionHasTwiceTheRows()
{
    PersistentImage image(QSize(547, 81), 2.0, Qt::black);
    paintGradient(image, 16777215, 14854529, 1);
    QCOMPARE(image.image().size(), QSize(1094, 162));
    QCOMPARE(image.image().pixel(0, 161), qRgb(129, 169, 226));
    // Every device row is painted, and neighbouring rows differ where the gradient moves.
    int distinct = 0;
    for (int y = 1; y < 162; ++y)
        distinct += image.image().pixel(10, y) != image.image().pixel(10, y - 1);
    // Rows merely doubled from 81 logical ones could change at most 80 times, so more than 81
    // changes show that the device rows have colours of their own.
    QVERIFY(distinct > 81);
}

void GradientPainterTest::wholeGradientEqualsLineByLine_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("direction");
    QTest::addColumn<bool>("pixelsFirst"); // the pixels made before the gradient, or after
    for (qreal ratio : {1.0, 2.0, 1.25, 1.5}) {
        for (int direction : {1, 0}) {
            for (bool pixelsFirst : {false, true}) {
                const char *when = pixelsFirst ? "pixels first" : "pixels after";
                QTest::addRow("547x81 at %g, direction %d, %s", ratio, direction, when)
                    << QSize(547, 81) << ratio << direction << pixelsFirst;
                QTest::addRow("37x23 at %g, direction %d, %s", ratio, direction, when)
                    << QSize(37, 23) << ratio << direction << pixelsFirst;
            }
        }
    }
    // Whole ratios find each device line's last line by arithmetic; past 15 some device
    // lines have none and keep the background.
    for (qreal ratio : {3.0, 16.0, 31.0}) {
        for (int direction : {1, 0}) {
            QTest::addRow("37x23 at %g, direction %d", ratio, direction)
                << QSize(37, 23) << ratio << direction << false;
        }
    }
}

// The image takes a gradient's lines at once and writes only those that stay visible, into
// its pixels or, before they are made, into the runs it keeps; the result must be that of
// every line drawn in turn into the pixels.
void GradientPainterTest::wholeGradientEqualsLineByLine()
{
    QFETCH(QSize, size);
    QFETCH(qreal, ratio);
    QFETCH(int, direction);
    QFETCH(bool, pixelsFirst);
    PersistentImage whole(size, ratio, Qt::black);
    // Asking for the image is what makes the pixels; without this call the gradient goes into the
    // runs.
    if (pixelsFirst)
        QVERIFY(!whole.image().isNull());
    paintGradient(whole, 16777215, 7617536, direction);

    PersistentImage byLine(size, ratio, Qt::black);
    // The reference has its pixels before the first line, so none of its lines pass through the
    // runs.
    QVERIFY(!byLine.image().isNull());
    const bool horizontal = direction == 1;
    const int w = byLine.scaleWidth(), h = byLine.scaleHeight();
    // The extent is measured across the lines: the height for horizontal ones, the width for
    // vertical ones.
    const auto colors = gradientLineColors(16777215, 7617536, horizontal ? h : w);
    for (size_t i = 0; i < colors.size(); ++i) {
        const int at = int(i);
        if (horizontal)
            byLine.line({0, at}, {w, at}, colors[i]);
        else
            byLine.line({at, 0}, {at, h}, colors[i]);
    }
    // For the rows with pixels after, this call to image() turns the kept runs into pixels, so
    // that step is compared too.
    QCOMPARE(whole.image(), byLine.image());
}

// Halves go to the even neighbour whatever rounding mode the caller left the processor in.
// (The steps here are exact in every mode, so only the rounding of the channels is tested.)
void GradientPainterTest::lineColorsInEveryRoundingMode()
{
    struct Case
    {
        double color1, color2, extent;
    };
    const double grey3 = 3 + 3 * 256 + 3 * 65536;
    const double white = 16777215;
    const Case cases[] = {{grey3, 0, 2}, {0, 1, 2}, {0, 255, 1020}, {white, 0, 512}};
    for (const Case &c : cases) {
        const auto nearest = gradientLineColors(c.color1, c.color2, c.extent);
        for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
            const int saved = std::fegetround();
            std::fesetround(mode);
            const auto colors = gradientLineColors(c.color1, c.color2, c.extent);
            // Restored before the check, because a failing QVERIFY2 returns at once and would
            // leave the mode set for the tests that follow.
            std::fesetround(saved);
            QVERIFY2(colors == nearest,
                     qPrintable(QStringLiteral("mode %1, extent %2").arg(mode).arg(c.extent)));
        }
    }
}

void GradientPainterTest::paintsTheSameWithoutPixels_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QRect>("rect"); // the part painted, logical
    for (qreal ratio : {1.0, 2.0, 1.5}) {
        for (int direction : {1, 0}) {
            QTest::addRow("whole at %g, direction %d", ratio, direction)
                << ratio << direction << QRect(0, 0, 80, 40);
            // At 1.5 the left and top edges of this part fall between device pixels, at 10.5 and
            // 7.5, so both ways of painting must treat a partly covered edge alike.
            QTest::addRow("part at %g, direction %d", ratio, direction)
                << ratio << direction << QRect(7, 5, 31, 13);
        }
    }
}

// A panel paints its image from the kept runs while it has no pixels; what shows must be
// what the pixels would show.
void GradientPainterTest::paintsTheSameWithoutPixels()
{
    QFETCH(qreal, ratio);
    QFETCH(int, direction);
    QFETCH(QRect, rect);
    const QSize size(80, 40);
    const auto painted = [&](bool pixelsFirst) {
        PersistentImage image(size, ratio, Qt::black);
        // 80 logical pixels are 1200 units, so the line spans the full width, and 150 is the top
        // of row 10. It is drawn first, so the gradient has to replace it in the runs just as in
        // the pixels.
        image.line({0, 150}, {1200, 150}, 0x0000FF); // a red row under the gradient's start
        paintGradient(image, 16777215, 7617536, direction);
        if (pixelsFirst)
            image.image(); // makes the pixels
        QImage target(size * ratio, QImage::Format_ARGB32_Premultiplied);
        target.setDevicePixelRatio(ratio);
        // Green does not occur in the gradient, so a pixel painted in one image and left out in
        // the other shows up as a difference, inside the part or around it.
        target.fill(Qt::green);
        QPainter p(&target);
        image.paint(p, rect);
        return target;
    };
    QCOMPARE(painted(false), painted(true));
}

QTEST_MAIN(GradientPainterTest)
#include "tst_gradientpainter.moc"
