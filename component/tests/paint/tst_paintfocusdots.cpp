// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// The dotted focus indicators, the rectangle and the shaped style's outline: every other
// pixel of the outline in the colour asked for, and the same device pixels at every whole
// pixel ratio and offset (each dot a block of ratio x ratio), however many indicators of the
// same size or shape and other colours came before.
#include "paint/primitives.h"
#include "paint/stylepainter.h"

#include <QPainter>
#include <QTest>

#include <cmath>
#include <functional>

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

using Paint = std::function<void(QPainter &, const QColor &)>;

QImage drawn(const Paint &paint, qreal dpr, QPoint offset, const QColor &color)
{
    QImage image((QSizeF(60, 50) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.translate(offset);
    paint(p, color);
    return image;
}

// Checks the dots at ratio 1, where isDot allows them (in the painter's coordinates), and
// their blocks at ratio; returns how many dots there are, or -1.
int checkDots(const Paint &paint, int ratio, QPoint offset, const QColor &color,
              const std::function<bool(int, int)> &isDot)
{
    const QImage one = drawn(paint, 1, offset, color);
    int dots = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb pixel = one.pixel(x, y);
            if (qAlpha(pixel) == 0)
                continue;
            if (pixel != color.rgba() || !isDot(x - offset.x(), y - offset.y()))
                return -1;
            ++dots;
        }
    }
    QImage expected = one.scaled(one.size() * ratio);
    expected.setDevicePixelRatio(ratio);
    return drawn(paint, ratio, offset, color) == expected ? dots : -1;
}

void addScaleColumns()
{
    QTest::addColumn<int>("ratio");
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<QColor>("color");
}

} // namespace

Q_DECLARE_METATYPE(QRegion)

class TestFocusDots : public QObject
{
    Q_OBJECT

private slots:
    void rectangle_data()
    {
        QTest::addColumn<QRect>("rect");
        addScaleColumns();
        const QRect button(3, 2, 41, 30);
        QTest::addRow("1") << button << 1 << QPoint() << QColor(Qt::black);
        QTest::addRow("2") << button << 2 << QPoint() << QColor(Qt::black);
        QTest::addRow("2, another colour") << button << 2 << QPoint() << QColor(200, 30, 30);
        QTest::addRow("3, moved") << button << 3 << QPoint(3, 2) << QColor(Qt::black);
        QTest::addRow("2, odd corner")
            << QRect(4, 3, 40, 29) << 2 << QPoint(1, 0) << QColor(Qt::blue);
        QTest::addRow("two rows") << QRect(5, 5, 20, 2) << 2 << QPoint() << QColor(Qt::black);
    }

    void rectangle()
    {
        QFETCH(QRect, rect);
        QFETCH(int, ratio);
        QFETCH(QPoint, offset);
        QFETCH(QColor, color);
        // Along each edge every other pixel from the top left corner on.
        const auto isDot = [&](int x, int y) {
            const bool across = (y == rect.top() || y == rect.bottom()) && x >= rect.left() &&
                                x <= rect.right() && ((x - rect.left()) & 1) == 0;
            const bool down = (x == rect.left() || x == rect.right()) && y > rect.top() &&
                              y < rect.bottom() && ((y - rect.top()) & 1) == 0;
            return across || down;
        };
        const Paint paint = [&](QPainter &p, const QColor &c) { renderFocusRect(p, rect, c); };
        const int edges = 2 * ((rect.width() + 1) / 2) + 2 * ((rect.height() - 2) / 2);
        QCOMPARE(checkDots(paint, ratio, offset, color, isDot), edges);
    }

    void shapedOutline_data()
    {
        QTest::addColumn<QRegion>("shape");
        addScaleColumns();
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

    void shapedOutline()
    {
        QFETCH(QRegion, shape);
        QFETCH(int, ratio);
        QFETCH(QPoint, offset);
        QFETCH(QColor, color);
        const Paint paint = [&](QPainter &p, const QColor &c) {
            QPalette palette;
            palette.setColor(QPalette::ButtonText, c);
            const StyleEnv env{themePalette(Theme::Detect, palette), palette};
            FaceInput in;
            in.state = VisualState::Focus;
            in.focusIndicator = true;
            shapedStylePainter().paintFocus(p, QRect(0, 0, 50, 40), shape, in, env);
        };
        // Every other pixel, as on a chequerboard.
        const auto isDot = [](int x, int y) { return ((x + y) & 1) == 0; };
        QVERIFY(checkDots(paint, ratio, offset, color, isDot) > 20);
    }
};

QTEST_MAIN(TestFocusDots)
#include "tst_paintfocusdots.moc"
