// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "paint/contentlayout.h"

#include <QTest>

using namespace corvanta;

// Makes GridCell known to the meta-type system, through which the test data passes its values.
Q_DECLARE_METATYPE(corvanta::GridCell)

namespace {

// A caption of the given natural width in lines of 13 pixels, wrapped at word-like steps
// of 20 pixels when the width is short.
std::function<QSize(int)> captionOf(int naturalWidth)
{
    return [naturalWidth](int width) {
        if (width >= naturalWidth)
            return QSize(naturalWidth, 13);
        // Rounds the width down to a multiple of 20, but not below 20, and then the line count up.
        // A caption of 70 asked to fit 50 gets a step of 40 and two lines, 40 x 26. Asked to fit
        // 10, it answers 20 x 52, wider than the room.
        const int step = qMax(20, width / 20 * 20);
        const int lines = (naturalWidth + step - 1) / step;
        return QSize(qMin(step, naturalWidth), 13 * lines);
    };
}

// The area leaves one pixel free on each side, so a button of 92 x 36 offers 90 x 34 from (1, 1).
// Fields not set here keep their defaults unless a test changes them.
ContentRequest request(QSize button, QSize picture, GridCell pictureCell, GridCell captionCell,
                       int captionWidth)
{
    ContentRequest r;
    r.area = QRect(QPoint(1, 1), button - QSize(2, 2));
    r.picture = picture;
    r.pictureCell = pictureCell;
    r.captionCell = captionCell;
    r.captionSize = captionOf(captionWidth);
    return r;
}

} // namespace

// Tests the layout as pure geometry: captionOf() stands in for text measuring, so the results
// don't depend on fonts.
class ContentLayoutTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pictureAndCaptionNeverOverlap_data();
    void pictureAndCaptionNeverOverlap();
    void captionOverAPictureThatFillsTheButton();
    void rightToLeftMirrorsTheCells();
    void offsetShiftsThePictureAndTheRoom();
    void tighterSpacingKeepsTheCaptionOnOneLine();
};

// Pairs every picture cell with every caption cell for each of the four sizes: 4 x 9 x 9 = 324
// rows.
void ContentLayoutTest::pictureAndCaptionNeverOverlap_data()
{
    QTest::addColumn<QSize>("button");
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<GridCell>("pictureCell");
    QTest::addColumn<GridCell>("captionCell");
    QTest::addColumn<int>("captionWidth");
    // The window's sizes: a plain button, a low tab, a tall one with a big picture.
    const std::tuple<const char *, QSize, QSize, int> sizes[] = {
        {"92x36 16px", {92, 36}, {16, 16}, 60},
        {"92x29 16px", {92, 29}, {16, 16}, 70},
        {"113x57 48px", {113, 57}, {48, 48}, 70},
        {"99x36 32px long caption", {99, 36}, {32, 32}, 120}};
    for (const auto &[name, button, picture, captionWidth] : sizes) {
        for (int p = 0; p < 9; ++p) {
            for (int c = 0; c < 9; ++c) {
                QTest::addRow("%s picture %d caption %d", name, p, c)
                    << button << picture << GridCell(p) << GridCell(c) << captionWidth;
            }
        }
    }
}

void ContentLayoutTest::pictureAndCaptionNeverOverlap()
{
    QFETCH(QSize, button);
    QFETCH(QSize, picture);
    QFETCH(GridCell, pictureCell);
    QFETCH(GridCell, captionCell);
    QFETCH(int, captionWidth);
    const ContentRequest r = request(button, picture, pictureCell, captionCell, captionWidth);
    const ContentLayout layout = layoutContent(r);
    QCOMPARE(layout.picture.size(), picture);
    // Comes before the overlap check, because an empty rectangle intersects nothing and would pass
    // it.
    QVERIFY(!layout.caption.isEmpty());
    QVERIFY2(!layout.picture.intersects(layout.caption),
             qPrintable(QStringLiteral("picture %1,%2 %3x%4 caption %5,%6 %7x%8")
                            .arg(layout.picture.x())
                            .arg(layout.picture.y())
                            .arg(layout.picture.width())
                            .arg(layout.picture.height())
                            .arg(layout.caption.x())
                            .arg(layout.caption.y())
                            .arg(layout.caption.width())
                            .arg(layout.caption.height())));
    QVERIFY(r.area.contains(layout.caption));
}

// The exception to the rule above: with both in the centre and no room beside the picture, the
// caption lies on it. The area is widened to the whole button. The caption sits at x = (129 - 95)
// / 2 = 17 and y = (30 - 13) / 2 = 8, rounded down.
void ContentLayoutTest::captionOverAPictureThatFillsTheButton()
{
    ContentRequest r = request({129, 30}, {129, 30}, GridCell::Centre, GridCell::Centre, 95);
    r.area = QRect(0, 0, 129, 30);
    const ContentLayout layout = layoutContent(r);
    QCOMPARE(layout.picture, QRect(0, 0, 129, 30));
    QCOMPARE(layout.caption, QRect(17, 8, 95, 13));
}

void ContentLayoutTest::rightToLeftMirrorsTheCells()
{
    ContentRequest r = request({92, 36}, {16, 16}, GridCell::MiddleLeft, GridCell::MiddleLeft, 40);
    r.captionAlignment = GridCell::MiddleLeft;
    const ContentLayout ltr = layoutContent(r);
    r.rightToLeft = true;
    const ContentLayout rtl = layoutContent(r);
    // In a width of 92, column x mirrors to 91 - x, so the old right edge becomes the new left
    // one: a picture over columns 5 to 20 would move to 71 to 86.
    QCOMPARE(rtl.picture,
             QRect(QPoint(92 - 1 - ltr.picture.right(), ltr.picture.top()), ltr.picture.size()));
    QCOMPARE(rtl.caption.right(), 92 - 1 - ltr.caption.left());
    QVERIFY(rtl.captionFlags & Qt::AlignRight);
}

// The caption must follow the picture by the same two pixels, so that the space between them stays
// as it was.
void ContentLayoutTest::offsetShiftsThePictureAndTheRoom()
{
    ContentRequest r = request({92, 36}, {16, 16}, GridCell::MiddleLeft, GridCell::MiddleLeft, 40);
    const ContentLayout plain = layoutContent(r);
    r.pictureOffset = QPoint(-2, 0);
    const ContentLayout shifted = layoutContent(r);
    QCOMPARE(shifted.picture, plain.picture.translated(-2, 0));
    QCOMPARE(shifted.caption.left(), plain.caption.left() - 2);
}

// 92 wide with a 32 px picture leaves 48 px beside it at the roomy spacing, too little for a
// 50 px caption on one line; the tighter spacing gives it 51.
void ContentLayoutTest::tighterSpacingKeepsTheCaptionOnOneLine()
{
    const ContentLayout layout =
        layoutContent(request({92, 36}, {32, 32}, GridCell::MiddleLeft, GridCell::Centre, 50));
    // A height of 13 proves a single line: given just 48 px, captionOf(50) would wrap to two
    // lines, 26 high.
    QCOMPARE(layout.caption.height(), 13);
    QVERIFY(!layout.picture.intersects(layout.caption));
}

// No application object is needed, as the tests use rectangles and no widgets or fonts.
QTEST_APPLESS_MAIN(ContentLayoutTest)
#include "tst_paintcontentlayout.moc"
