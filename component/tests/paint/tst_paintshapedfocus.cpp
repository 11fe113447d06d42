// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// The shaped style's focus outline, dots along the shape's edge: the same device pixels at
// every whole pixel ratio and offset (each dot a block of ratio x ratio), in the colour
// asked for, however many buttons of the same shape and other colours came before.
#include "paint/stylepainter.h"

#include <QPainter>
#include <QTest>

#include <cmath>

using namespace corvanta;

namespace {

QRegion disc(int radius, QPoint at)
{
    QRegion r;
    for (int y = -radius; y < radius; ++y) {
        const int half = int(std::sqrt(double(radius * radius - (y + 0.5) * (y + 0.5))));
        r += QRect(at.x() + radius - half, at.y() + radius + y, 2 * half, 1);
    }
    return r;
}

QImage focusOf(const QRegion &shape, qreal dpr, QPointF offset, const QColor &color)
{
    QImage image((QSizeF(60, 50) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPalette palette;
    palette.setColor(QPalette::ButtonText, color);
    const StyleEnv env{themePalette(Theme::Detect, palette), palette};
    FaceInput in;
    in.state = VisualState::Focus;
    in.focusIndicator = true;
    QPainter p(&image);
    p.translate(offset);
    shapedStylePainter().paintFocus(p, QRect(0, 0, 50, 40), shape, in, env);
    return image;
}

} // namespace

Q_DECLARE_METATYPE(QRegion)

class TestShapedFocus : public QObject
{
    Q_OBJECT

private slots:
    void sameDotsAtEveryScale_data()
    {
        QTest::addColumn<QRegion>("shape");
        QTest::addColumn<int>("ratio");
        QTest::addColumn<QPoint>("offset");
        QTest::addColumn<QColor>("color");
        const QRegion blob = disc(15, {2, 3}) + disc(8, {28, 20});
        const QRegion ring = disc(18, {4, 2}) - disc(8, {14, 12});
        QTest::addRow("blob, 1") << blob << 1 << QPoint() << QColor(Qt::black);
        QTest::addRow("blob, 2") << blob << 2 << QPoint() << QColor(Qt::black);
        QTest::addRow("blob, 2, another colour") << blob << 2 << QPoint() << QColor(200, 30, 30);
        QTest::addRow("blob, 3, moved") << blob << 3 << QPoint(3, 2) << QColor(Qt::black);
        QTest::addRow("ring, 2, moved by one") << ring << 2 << QPoint(1, 0) << QColor(Qt::blue);
        QTest::addRow("no shape: the rectangle")
            << QRegion() << 2 << QPoint(1, 1) << QColor(Qt::black);
    }

    void sameDotsAtEveryScale()
    {
        QFETCH(QRegion, shape);
        QFETCH(int, ratio);
        QFETCH(QPoint, offset);
        QFETCH(QColor, color);
        const QImage one = focusOf(shape, 1, offset, color);
        // The outline's dots, every other pixel, in the colour and nothing else.
        int dots = 0;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x) {
                const QRgb pixel = one.pixel(x, y);
                if (qAlpha(pixel) == 0)
                    continue;
                QCOMPARE(pixel, color.rgba());
                QCOMPARE((x + y - offset.x() - offset.y()) & 1, 0);
                ++dots;
            }
        }
        QVERIFY(dots > 20);
        const QImage scaled = focusOf(shape, ratio, offset, color);
        QImage expected = one.scaled(one.size() * ratio);
        expected.setDevicePixelRatio(ratio);
        QCOMPARE(scaled, expected);
    }
};

QTEST_MAIN(TestShapedFocus)
#include "tst_paintshapedfocus.moc"
