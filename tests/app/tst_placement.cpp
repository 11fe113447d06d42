// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "demofixture.h"

#include <windowplacement.h>

#include <QScreen>

// Checks where a window's frame is put on its screen, first as plain arithmetic and then on a real
// window. The table feeds frame sizes and available areas to centredFramePosition, covering frames
// that fit and frames too large in one or both directions. The last test shows the demo window and
// expects its actual frame at the position the same function gives.
class PlacementTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void frameStaysReachable_data();
    void frameStaysReachable();
    void shownWindowKeepsTitleBarOnScreen();
};

void PlacementTest::frameStaysReachable_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");
    const QRect screen(0, 0, 1024, 768);
    // A panel along the top and one along the left take their share of the screen.
    const QRect withPanels(64, 24, 960, 744);
    // Half the spare room, rounded down: (1024 - 551) / 2 gives 236 and (768 - 411) / 2 gives 178.
    QTest::newRow("fits") << QSize(551, 411) << screen << QPoint(236, 178);
    // The area's own corner is added: 64 + 204 is 268 and 24 + 166 is 190.
    QTest::newRow("fits beside panels") << QSize(551, 411) << withPanels << QPoint(268, 190);
    QTest::newRow("exactly fits") << QSize(1024, 768) << screen << QPoint(0, 0);
    // Centring would give x = -38, so the left edge is used instead, while y is still centred at
    // 184.
    QTest::newRow("too wide") << QSize(1100, 400) << screen << QPoint(0, 184);
    QTest::newRow("too tall") << QSize(500, 900) << screen << QPoint(262, 0);
    QTest::newRow("scale 3 on 1024 x 768") << QSize(1641, 1158) << screen << QPoint(0, 0);
    QTest::newRow("too large beside panels") << QSize(1641, 1158) << withPanels << QPoint(64, 24);
    // The limit is the area's left edge, here -1280, and not zero.
    QTest::newRow("second screen to the left")
        << QSize(1641, 1158) << QRect(-1280, 0, 1280, 1024) << QPoint(-1280, 0);
}

void PlacementTest::frameStaysReachable()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    QCOMPARE(app::centredFramePosition(frame, available), expected);
}

// Run also on a 1024 x 768 screen at scale 3, where the window does not fit.
void PlacementTest::shownWindowKeepsTitleBarOnScreen()
{
    Demo demo;
    demo.show();
    QWidget *w = demo.window;
    const QRect available = w->screen()->availableGeometry();
    const QRect frame = w->frameGeometry();
    QVERIFY2(available.contains(frame.topLeft()),
             qPrintable(QStringLiteral("frame at %1,%2").arg(frame.x()).arg(frame.y())));
    QCOMPARE(frame.topLeft(), app::centredFramePosition(frame.size(), available));
    if (frame.width() > available.width())
        QCOMPARE(frame.left(), available.left());
}

QTEST_MAIN(PlacementTest)
#include "tst_placement.moc"
