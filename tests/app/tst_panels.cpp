// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include <panelwidget.h>

#include <QTest>

// A panel's back colour shows wherever its picture does not cover it, also in a repaint of
// only part of the panel.
class PanelsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each data row gives a picture, a point and the colour expected at that point.
    void backColourShowsWhereThePictureDoesNot_data();
    void backColourShowsWhereThePictureDoesNot();
};

void PanelsTest::backColourShowsWhereThePictureDoesNot_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("expected");
    // The large pictures equal the panel's 40 by 20 pixels. The smaller one fills only 20 by 10 of
    // it, so (5, 5) falls on it and (30, 15) beside it.
    QImage covering(40, 20, QImage::Format_RGB32);
    covering.fill(Qt::blue);
    QImage smaller(20, 10, QImage::Format_RGB32);
    smaller.fill(Qt::blue);
    // This picture needs a format with alpha, as RGB32 would make the fill opaque.
    QImage seeThrough(40, 20, QImage::Format_ARGB32_Premultiplied);
    seeThrough.fill(Qt::transparent);
    const QColor red(Qt::red), blue(Qt::blue);
    QTest::addRow("no picture") << QImage() << QPoint(30, 15) << red;
    QTest::addRow("covering picture") << covering << QPoint(30, 15) << blue;
    QTest::addRow("smaller picture, on it") << smaller << QPoint(5, 5) << blue;
    QTest::addRow("smaller picture, beside it") << smaller << QPoint(30, 15) << red;
    QTest::addRow("transparent picture") << seeThrough << QPoint(30, 15) << red;
}

void PanelsTest::backColourShowsWhereThePictureDoesNot()
{
    QFETCH(QImage, picture);
    QFETCH(QPoint, at);
    QFETCH(QColor, expected);
    // Sizes in the definition are fifteen to the pixel: 600 by 300 must give the 40 by 20 checked
    // below.
    const layout::ControlDef def{.kind = layout::ControlKind::Panel,
                                 .name = "Probe",
                                 .width = 40 * 15,
                                 .height = 20 * 15,
                                 .props = {.backColor = 0x000000FF}};
    QWidget parent;
    parent.resize(40, 20);
    app::PanelWidget panel(def, picture, &parent);
    QCOMPARE(panel.size(), QSize(40, 20));
    // First the whole panel is painted, then only a 2 by 2 patch starting at the probed point.
    for (const QRect area : {panel.rect(), QRect(at, QSize(2, 2))}) {
        const QImage image = panel.grab(area).toImage();
        // The grabbed image starts at the area's corner and counts device pixels. At ratio 2, (30,
        // 15) becomes (60, 30) for the whole panel and (0, 0) for the patch.
        const QPoint pixel = (at - area.topLeft()) * image.devicePixelRatio();
        QCOMPARE(image.pixelColor(pixel), expected);
    }
}

QTEST_MAIN(PanelsTest)
#include "tst_panels.moc"
