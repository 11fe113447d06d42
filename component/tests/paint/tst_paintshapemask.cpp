// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// The shaped button's coarse mask: it holds every pixel of the shape, adds only pixels
// within the shape's rows, and takes at most one rectangle per band of rows.
#include "paint/shapemask.h"

#include <QTest>

#include <cmath>

using corvanta::coarseMask;

namespace {

// A disc of the given radius, one rectangle per row, as a bitmap's region has it.
QRegion disc(int radius)
{
    QRegion r;
    for (int y = -radius; y < radius; ++y) {
        const int half = int(std::sqrt(double(radius * radius - (y + 0.5) * (y + 0.5))));
        r += QRect(radius - half, radius + y, 2 * half, 1);
    }
    return r;
}

} // namespace

class TestShapeMask : public QObject
{
    Q_OBJECT

private slots:
    void coversTheShapeInFewRectangles_data()
    {
        QTest::addColumn<QRegion>("shape");
        QTest::addColumn<int>("band");
        QTest::addRow("disc") << disc(18) << 8;
        QTest::addRow("disc, band of one row") << disc(18) << 1;
        QTest::addRow("two blobs side by side") << (disc(10) + disc(10).translated(30, 3)) << 4;
        QTest::addRow("ring") << (disc(20) - disc(10).translated(10, 10)) << 8;
        QTest::addRow("one rectangle") << QRegion(2, 3, 40, 20) << 8;
        QTest::addRow("empty") << QRegion() << 8;
    }

    void coversTheShapeInFewRectangles()
    {
        QFETCH(QRegion, shape);
        QFETCH(int, band);
        const QRegion mask = coarseMask(shape, band);
        QVERIFY((shape - mask).isEmpty());
        const QRect bounds = shape.boundingRect();
        QCOMPARE(mask.boundingRect(), bounds);
        if (band > 1)
            QVERIFY(mask.rectCount() <= (bounds.height() + band - 1) / band);
        else
            QCOMPARE(mask, shape);
        // What it adds lies beside the shape in the shape's own band of rows.
        for (const QRect &r : mask) {
            const QRegion rows = shape & QRect(bounds.left(), r.top(), bounds.width(), r.height());
            QCOMPARE(rows.boundingRect().left(), r.left());
            QCOMPARE(rows.boundingRect().right(), r.right());
        }
    }
};

QTEST_GUILESS_MAIN(TestShapeMask)
#include "tst_paintshapemask.moc"
