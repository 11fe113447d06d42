// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "demofixture.h"

namespace {

// Presses Tab steps times and returns the object name of the widget focused after each press; the
// starting widget is not listed. The keys go to whichever widget has the focus, so the caller must
// have set it first.
QStringList tabStops(QWidget *window, int steps, bool backwards)
{
    QStringList visited;
    for (int i = 0; i < steps; ++i) {
        // QWidget takes Tab with Shift held as a step backwards.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget *focus = QApplication::focusWidget();
        // Ends the walk early. The marker stands where the next name would be, so a failed
        // comparison shows after which button the focus was lost.
        if (!focus || focus->window() != window)
            return visited << QStringLiteral("(focus left the window)");
        visited << focus->objectName();
    }
    return visited;
}

// The six tabs and Next, which come before the panel's own buttons in the order.
QStringList tabs()
{
    return {"cmdNavigate(0)", "cmdNavigate(1)", "cmdNavigate(2)", "cmdNavigate(3)",
            "cmdNavigate(4)", "cmdNavigate(5)", "cmdNav_Next"};
}

} // namespace

class FocusOrderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void tabVisitsVisibleButtonsInTabIndexOrder_data();
    void tabVisitsVisibleButtonsInTabIndexOrder();
    void shiftTabGoesBackAndWraps();
};

void FocusOrderTest::tabVisitsVisibleButtonsInTabIndexOrder_data()
{
    QTest::addColumn<app::MainWindow::HiddenPanels>("hidden");
    QTest::addColumn<int>("panel");
    QTest::addColumn<QStringList>("panelButtons");
    // The hidden panels' buttons made with the window, or after its first frame: the same order.
    const std::pair<const char *, app::MainWindow::HiddenPanels> builds[] = {
        {"", app::MainWindow::HiddenPanels::BuiltAtOnce},
        {", built after the first frame", app::MainWindow::HiddenPanels::BuiltAfterFirstFrame}};
    // Each of the six panels gets a row for each of the two builds, twelve in all, and both builds
    // share the same expected lists.
    for (const auto &[suffix, hidden] : builds) {
        // Fills in the hidden column itself, so the calls below add just the panel and its
        // buttons. The captures are named copies because structured bindings cannot be captured
        // directly before C++20.
        const auto row = [suffix = suffix, hidden = hidden](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(QLatin1String(name) + QLatin1String(suffix))) << hidden;
        };
        row("main info: no buttons") << 0 << QStringList{};
        // The order is not that of the numbers in the names: MyButton1(4) comes before
        // MyButton1(1).
        row("appearance") << 1 << QStringList{"MyButton1(4)",  "MyButton1(8)",  "MyButton1(9)",
                                              "MyButton1(1)",  "MyButton1(11)", "MyButton6(5)",
                                              "MyButton6(6)",  "MyButton6(7)",  "MyButton6(1)",
                                              "MyButton1(10)", "MyButton5(2)",  "MyButton4(2)",
                                              "MyButton2(2)",  "MyButton3(2)"};
        row("mode") << 2 << QStringList{"MyButton1(3)",   "MyButton6(3)",   "MyButton6(0)",
                                        "MyButton1(0)",   "cmdDropDown(0)", "cmdDropDown(1)",
                                        "cmdDropDown(2)", "cmdDropDown(3)"};
        row("picture") << 3
                       << QStringList{"MyButton1(7)", "MyButton9(0)", "MyButton10", "MyButton12"};
        row("tooltip and unicode")
            << 4 << QStringList{"MyButton1(2)",       "MyButton1(5)",    "MyButton1(6)",
                                "MyButton1(12)",      "cmdUnicode_Thai", "cmdUnicode_Hebrew",
                                "cmdUnicode_Russian", "cmdUnicode_Greek"};
        row("other: no buttons") << 5 << QStringList{};
    }
}

void FocusOrderTest::tabVisitsVisibleButtonsInTabIndexOrder()
{
    QFETCH(app::MainWindow::HiddenPanels, hidden);
    QFETCH(int, panel);
    QFETCH(QStringList, panelButtons);
    Demo demo(hidden);
    demo.show();
    QTest::mouseClick(demo.button(QStringLiteral("cmdNavigate(%1)").arg(panel)), Qt::LeftButton, {},
                      {10, 10});
    // The click on a tab may have moved the focus, so the walk is given a fixed start.
    demo.button("cmdNavigate(0)")->setFocus(Qt::OtherFocusReason);
    // From the first tab round the whole order and back to the first tab: labels, panels and
    // the buttons of hidden panels never take the focus.
    const QStringList expected = tabs().mid(1) + panelButtons + QStringList{"cmdNavigate(0)"};
    // One press for each expected name: the picture panel takes 6 + 4 + 1 = 11, and a panel
    // without buttons 7. A stop too many or too few shifts the names after it and shows up in the
    // comparison.
    QCOMPARE(tabStops(demo.window, int(expected.size()), false), expected);
}

// Going back from the first tab wraps to the end of the order, which is the visible panel's last
// button. With the picture panel open, its buttons therefore come in reverse.
void FocusOrderTest::shiftTabGoesBackAndWraps()
{
    Demo demo;
    demo.show();
    QTest::mouseClick(demo.button("cmdNavigate(3)"), Qt::LeftButton, {}, {10, 10});
    demo.button("cmdNavigate(0)")->setFocus(Qt::OtherFocusReason);
    QCOMPARE(tabStops(demo.window, 3, true),
             (QStringList{"MyButton12", "MyButton10", "MyButton9(0)"}));
}

// Focus and key events need widgets, so this test runs with a full QApplication.
QTEST_MAIN(FocusOrderTest)
#include "tst_focusorder.moc"
