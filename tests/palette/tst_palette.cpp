// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "demofixture.h"

#include <QApplication>
#include <QScreen>

// A system colour is looked up each time it is painted: when the desktop's colours change
// while the window is open, every control that uses one shows the new colour without
// anything else happening. Checked on the window's backing store, which holds only what
// has been repainted (a grab would paint everything afresh).
namespace {

QImage onScreen(QWidget *control)
{
    QWidget *window = control->window();
    const QRect r(control->mapTo(window, QPoint(0, 0)), control->size());
    return window->screen()
        ->grabWindow(window->winId(), r.x(), r.y(), r.width(), r.height())
        .toImage();
}

int pixelsNear(const QImage &image, const QColor &colour, int tolerance)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) <= tolerance &&
                qAbs(c.green() - colour.green()) <= tolerance &&
                qAbs(c.blue() - colour.blue()) <= tolerance)
                ++n;
        }
    }
    return n;
}

} // namespace

class PaletteTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { original = QApplication::palette(); }
    void cleanup() { QApplication::setPalette(original); }
    void systemColoursFollowThePalette_data();
    void systemColoursFollowThePalette();

private:
    QPalette original;
};

void PaletteTest::systemColoursFollowThePalette_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("role");      // QPalette::ColorRole
    QTest::addColumn<int>("tolerance"); // 0 for a face filled with the colour, more for text
    QTest::addColumn<int>("pixels");    // at least this many show the new colour

    QTest::newRow("button face, classic style")
        << "MyButton2(2)" << 1 << int(QPalette::Button) << 0 << 500;
    QTest::newRow("button face, toggle on the Mode panel")
        << "MyButton1(0)" << 2 << int(QPalette::Button) << 0 << 500;
    QTest::newRow("button face, customised tooltip")
        << "MyButton1(12)" << 4 << int(QPalette::Button) << 0 << 500;
    QTest::newRow("button text of a label without ForeColor")
        << "Label5(0)" << 3 << int(QPalette::ButtonText) << 60 << 20;
}

void PaletteTest::systemColoursFollowThePalette()
{
    QFETCH(QString, control);
    QFETCH(int, panel);
    QFETCH(int, role);
    QFETCH(int, tolerance);
    QFETCH(int, pixels);

    Demo demo;
    demo.window->navigateClick(panel);
    demo.show();
    QWidget *widget = demo.button(control);
    if (!widget)
        widget = demo.window->controls().label(control);
    QVERIFY(widget);

    const QColor fresh(0, 190, 120); // in no part of the window
    QTRY_VERIFY(!onScreen(widget).isNull());
    QCOMPARE(pixelsNear(onScreen(widget), fresh, tolerance), 0);

    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::ColorRole(role), fresh);
    QApplication::setPalette(palette);
    QTRY_VERIFY2(pixelsNear(onScreen(widget), fresh, tolerance) >= pixels,
                 qPrintable(QStringLiteral("%1 pixels show the new colour")
                                .arg(pixelsNear(onScreen(widget), fresh, tolerance))));
}

QTEST_MAIN(PaletteTest)
#include "tst_palette.moc"
