// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// The window closes while handlers are on the stack: from inside them ("Quit", "Next" on the
// last panel) or from outside while a pop-up menu, a tooltip or the drop-down handler of "Next"
// is running. The window and the button whose event runs must outlive those handlers, and go
// once the event loop has them back. Run under memcheck by CI.

#include "robustness.h"

#include <QDeadlineTimer>
#include <QHelpEvent>
#include <QWindow>

#include <memory>
#include <optional>

using corvanta::Corvantav1;

namespace {

// What a slot connected after the window's handler sees when that handler has returned and
// the button's event is still being delivered.
struct Probe
{
    std::optional<bool> windowAlive, buttonAlive, windowVisible;

    void attach(Demo &demo, Corvantav1 *button, bool dropDown)
    {
        auto look = [this, w = demo.window, b = QPointer<Corvantav1>(button)] {
            windowAlive = !w.isNull();
            buttonAlive = !b.isNull();
            windowVisible = w && w->isVisible();
        };
        if (dropDown)
            QObject::connect(button, &Corvantav1::dropDownClicked, button, look);
        else
            QObject::connect(button, &Corvantav1::clicked, button, look);
    }
};

// Closing from outside: as the window manager does (a close request to the native window),
// or the widget's close() called by code that is not one of the window's handlers.
void closeFromOutside(QWidget *window, const QString &how)
{
    if (how == QLatin1String("window manager"))
        window->windowHandle()->close();
    else
        window->close();
}

// A menu still open over the closed window would wait for the user forever: one open from
// 300 ms on that is still open when the deadline passes is marked and escaped. Until then it
// may be on its way out, as under valgrind on a busy machine, where a close takes many times
// longer.
void escapeMenuLeftAfter(std::shared_ptr<bool> outlived, QDeadlineTimer from,
                         QDeadlineTimer deadline)
{
    QTimer::singleShot(50, [outlived, from, deadline] {
        auto *menu = QApplication::activePopupWidget();
        if (!menu && from.hasExpired())
            return;
        if (!menu || !deadline.hasExpired())
            return escapeMenuLeftAfter(outlived, from, deadline);
        *outlived = true;
        QTest::keyClick(menu, Qt::Key_Escape);
    });
}

void showPanel(Demo &demo, int panel)
{
    robust::clickAt(demo.button(QStringLiteral("cmdNavigate(%1)").arg(panel)), {10, 10});
    QCOMPARE(demo.window->currentPanel(), panel);
}

} // namespace

class NestedCloseTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void closedByItsHandler_data();
    void closedByItsHandler();
    void closedFromOutsideDuringDropDown_data();
    void closedFromOutsideDuringDropDown();
    void closedFromOutsideWithTooltip_data();
    void closedFromOutsideWithTooltip();
};

void NestedCloseTest::closedByItsHandler_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("how");
    QTest::newRow("Quit from the menu of Next") << 0 << "menu";
    QTest::newRow("Quit from the menu, opened by Alt+Down") << 3 << "menu by key";
    // The second click of a double click reaches the closed window's Next while it waits.
    QTest::newRow("Quit from the menu, then the rest of a double click")
        << 1 << "menu by double click";
    QTest::newRow("Next on the last panel") << 5 << "next";
    QTest::newRow("Next on the last panel, by Enter") << 5 << "next by key";
}

// Inside a handler the window is closed, never deleted: it and the button are still there
// when the handler returns, and go when the event loop runs again.
void NestedCloseTest::closedByItsHandler()
{
    QFETCH(int, panel);
    QFETCH(QString, how);
    Demo demo;
    demo.show();
    showPanel(demo, panel);
    Corvantav1 *next = demo.button(QStringLiteral("cmdNav_Next"));
    QPointer<Corvantav1> nextGuard(next);
    Probe probe;
    probe.attach(demo, next, how.startsWith(QLatin1String("menu")));

    if (how.startsWith(QLatin1String("menu")))
        robust::onMenuOpen([](QMenu *menu) { robust::choose(menu, QStringLiteral("Quit")); });
    if (how == QLatin1String("menu")) {
        robust::clickDropDown(next);
    } else if (how == QLatin1String("menu by double click")) {
        QTest::mouseDClick(demo.window->windowHandle(), Qt::LeftButton, {},
                           next->mapTo(demo.window.data(), next->dropDownRect().center()));
    } else if (how == QLatin1String("menu by key")) {
        next->setFocus();
        QTest::keyClick(next, Qt::Key_Down, Qt::AltModifier);
    } else if (how == QLatin1String("next")) {
        robust::clickAt(next, {10, 10});
    } else {
        next->setFocus();
        QTest::keyClick(next, Qt::Key_Return);
    }

    QCOMPARE(probe.windowAlive, std::optional<bool>(true));
    QCOMPARE(probe.buttonAlive, std::optional<bool>(true));
    QCOMPARE(probe.windowVisible, std::optional<bool>(false));
    if (how != QLatin1String("menu by double click")) { // QTest runs the loop after it
        // Still there until the event loop runs.
        QVERIFY(demo.window);
        QVERIFY(nextGuard);
    }
    QTRY_VERIFY(demo.window.isNull());
    QVERIFY(nextGuard.isNull());
    QVERIFY(robust::otherTopLevels(nullptr).isEmpty());
}

void NestedCloseTest::closedFromOutsideDuringDropDown_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("panel");
    QTest::addColumn<QString>("when"); // "menu open" or "pending": queued before the click
    QTest::addColumn<QString>("how");
    for (const char *how : {"window manager", "close()"}) {
        QTest::addRow("menu of Next open, %s", how) << "cmdNav_Next" << 0 << "menu open" << how;
        QTest::addRow("demo menu open, %s", how) << "cmdDropDown(1)" << 2 << "menu open" << how;
        QTest::addRow("pending when Next's drop-down runs, %s", how)
            << "cmdNav_Next" << 4 << "pending" << how;
    }
}

// A close that comes while a drop-down handler runs (in its menu, or among the events that
// "Next" processes first) ends the handler's menu, and the window and the button whose event
// runs stay until that event is over.
void NestedCloseTest::closedFromOutsideDuringDropDown()
{
    QFETCH(QString, button);
    QFETCH(int, panel);
    QFETCH(QString, when);
    QFETCH(QString, how);
    Demo demo;
    demo.show();
    showPanel(demo, panel);
    Corvantav1 *b = demo.button(button);
    QPointer<Corvantav1> guard(b);
    Probe probe;
    probe.attach(demo, b, true);

    const auto menuOutlivedWindow = std::make_shared<bool>(false);
    QPointer<app::MainWindow> window = demo.window;
    auto escapeLeftoverMenu = [menuOutlivedWindow] {
        escapeMenuLeftAfter(menuOutlivedWindow, QDeadlineTimer(300), QDeadlineTimer(3000));
    };
    if (when == QLatin1String("menu open")) {
        robust::onMenuOpen([=](QMenu *) {
            closeFromOutside(window, how);
            escapeLeftoverMenu();
        });
    } else {
        QTimer::singleShot(0, window, [=] { closeFromOutside(window, how); });
        escapeLeftoverMenu();
    }
    robust::clickDropDown(b);

    QVERIFY2(!*menuOutlivedWindow, "the menu stayed open after its window closed");
    QCOMPARE(probe.windowAlive, std::optional<bool>(true));
    QCOMPARE(probe.buttonAlive, std::optional<bool>(true));
    QCOMPARE(probe.windowVisible, std::optional<bool>(false));
    QTRY_VERIFY(demo.window.isNull());
    QVERIFY(guard.isNull());
    QVERIFY(robust::otherTopLevels(nullptr).isEmpty());
}

void NestedCloseTest::closedFromOutsideWithTooltip_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("window manager") << "window manager";
    QTest::newRow("close()") << "close()";
}

void NestedCloseTest::closedFromOutsideWithTooltip()
{
    QFETCH(QString, how);
    Demo demo;
    demo.show();
    showPanel(demo, 4);
    Corvantav1 *withTip = nullptr;
    for (const auto &[name, b] : demo.window->controls().buttons) {
        if (b->isVisible() && !b->toolTipText().isEmpty() && b->window() == demo.window) {
            withTip = b;
            break;
        }
    }
    QVERIFY(withTip);
    const QPoint at = withTip->rect().center();
    QHelpEvent help(QEvent::ToolTip, at, withTip->mapToGlobal(at));
    QApplication::sendEvent(withTip, &help);
    QTRY_VERIFY(!robust::otherTopLevels(demo.window).isEmpty());

    closeFromOutside(demo.window, how);
    QTRY_VERIFY(demo.window.isNull());
    QVERIFY(robust::otherTopLevels(nullptr).isEmpty());
}

QTEST_MAIN(NestedCloseTest)
#include "tst_nestedclose.moc"
