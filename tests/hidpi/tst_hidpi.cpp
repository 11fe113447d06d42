// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "demofixture.h"

#include <gradientpainter.h>

#include <QSet>
#include <cmath>

// Runs at the scale its CTest entry sets through QT_SCALE_FACTOR (2 and 1.5): the window
// grows by the scale, and what it paints has the detail of the device pixels.
namespace {

constexpr int clientWidth = 547, clientHeight = 386;
constexpr int panelTop = 107;

QRgb rgbOf(corvanta::OleColor c)
{
    return qRgb(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
}

// The last gradient line that falls on each device row of a surface of logicalRows pixels:
// the one that decides the row's colour.
QList<QRgb> expectedRows(const std::vector<corvanta::OleColor> &lines, int logicalRows, qreal scale)
{
    QList<QRgb> rows;
    const int deviceRows = qRound(logicalRows * scale);
    for (int r = 0; r < deviceRows; ++r) {
        const int last = int(std::ceil((r + 1) * 15 / scale)) - 1;
        rows << rgbOf(lines.at(size_t(qMin(last, int(lines.size()) - 2))));
    }
    return rows;
}

QList<QRgb> column(const QImage &image, int x, int top, int count)
{
    QList<QRgb> out;
    for (int y = top; y < top + count; ++y)
        out << image.pixel(x, y);
    return out;
}

int distinct(const QList<QRgb> &rows)
{
    return int(QSet<QRgb>(rows.begin(), rows.end()).size());
}

} // namespace

class HighDpiTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void windowGrowsByTheScale();
    void gradientHasARowPerDevicePixel_data();
    void gradientHasARowPerDevicePixel();
    void stripBelowThePanelsHasSharpEdges();
    void iconsUseTheirLargerImages();

private:
    qreal scale = 1;
};

void HighDpiTest::initTestCase()
{
    scale = qApp->devicePixelRatio();
    if (scale <= 1)
        QSKIP("runs at the scale that QT_SCALE_FACTOR sets; its CTest entries set 2 and 1.5");
}

void HighDpiTest::windowGrowsByTheScale()
{
    Demo demo;
    demo.show();
    const QPixmap grab = demo.window->grab();
    QCOMPARE(demo.window->size(), QSize(clientWidth, clientHeight));
    QCOMPARE(grab.size(), QSize(qRound(clientWidth * scale), qRound(clientHeight * scale)));
}

void HighDpiTest::gradientHasARowPerDevicePixel_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("top");  // logical, in the window
    QTest::addColumn<int>("rows"); // logical rows to check
    QTest::addColumn<int>("x");    // a logical column no label or button covers
    QTest::addColumn<double>("color2");
    QTest::addColumn<int>("extent");
    // The banner's bottom two rows lie under the tabs, the ToolTip panel's top row too.
    QTest::newRow("banner") << 0 << 0 << 79 << 540 << 14854529.0 << 1215;
    QTest::newRow("ToolTip panel") << 4 << panelTop + 1 << 276 << 543 << 7617536.0 << 4155;
}

void HighDpiTest::gradientHasARowPerDevicePixel()
{
    QFETCH(int, panel);
    QFETCH(int, top);
    QFETCH(int, rows);
    QFETCH(int, x);
    QFETCH(double, color2);
    QFETCH(int, extent);

    Demo demo;
    demo.window->navigateClick(panel);
    demo.show();
    const QImage grab = demo.window->grab().toImage();
    const auto lines = gradient::gradientLineColors(16777215, color2, extent);
    const int surfaceTop = panel == 0 ? 0 : panelTop; // the banner, else the panel
    // At a fractional scale a child starts on the device row its position rounds to.
    const int origin = qRound(surfaceTop * scale);
    const int first = int(std::ceil(top * scale));
    const int end = int(std::floor((top + rows) * scale));
    const QList<QRgb> all = expectedRows(lines, extent / 15, scale);
    const QList<QRgb> expected = all.mid(first - origin, end - first);
    const QList<QRgb> shown = column(grab, qRound(x * scale), first, end - first);
    for (int r = 0; r < shown.size(); ++r) {
        QVERIFY2(shown[r] == expected[r],
                 qPrintable(QStringLiteral("device row %1: #%2, not #%3")
                                .arg(first + r)
                                .arg(shown[r], 6, 16, QLatin1Char('0'))
                                .arg(expected[r], 6, 16, QLatin1Char('0'))));
    }
    // More detail than one device pixel a logical pixel would show.
    const QList<QRgb> atOne = expectedRows(lines, extent / 15, 1).mid(top - surfaceTop, rows);
    QVERIFY2(distinct(shown) > distinct(atOne),
             qPrintable(QStringLiteral("%1 distinct rows, %2 at scale 1")
                            .arg(distinct(shown))
                            .arg(distinct(atOne))));
}

void HighDpiTest::stripBelowThePanelsHasSharpEdges()
{
    // The panel's last row and the window's own strip below it meet without a blended row.
    Demo demo;
    demo.window->navigateClick(4);
    demo.show();
    const QImage grab = demo.window->grab().toImage();
    const QRgb strip = qRgb(124, 165, 192);
    const QRgb panelBottom = qRgb(0, 60, 116);
    const int edge = qRound((panelTop + 277) * scale);
    for (int x : {3, 200, 540}) {
        const int dx = qRound(x * scale);
        QCOMPARE(grab.pixel(dx, edge - 1), panelBottom);
        for (int y = edge; y < grab.height(); ++y)
            QCOMPARE(grab.pixel(dx, y), strip);
    }
}

void HighDpiTest::iconsUseTheirLargerImages()
{
    // FolderStarIcon's 16 px image is the star alone; its larger images show the yellow
    // folder under it. A 16 px picture at a higher scale draws one of those.
    Demo demo;
    demo.window->navigateClick(1);
    demo.show();
    const QImage grab = demo.button(QStringLiteral("MyButton1(8)"))->grab().toImage();
    int yellow = 0;
    for (int y = 0; y < grab.height(); ++y) {
        for (int x = 0; x < grab.width(); ++x) {
            const QColor c = grab.pixelColor(x, y);
            if (c.red() > 200 && c.green() > 150 && c.blue() < 110)
                ++yellow;
        }
    }
    QVERIFY2(yellow >= 20, qPrintable(QStringLiteral("%1 folder-yellow pixels").arg(yellow)));
}

QTEST_MAIN(HighDpiTest)
#include "tst_hidpi.moc"
