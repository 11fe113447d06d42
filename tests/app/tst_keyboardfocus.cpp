// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "demofixture.h"

#include <QImage>

// Keyboard users always see where the focus is: a button whose look would not show its focus
// draws its style's focus indicator when the focus comes by the keyboard, and only then.
class KeyboardFocusTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keyboardFocusShowsOnEveryButton_data();
    void keyboardFocusShowsOnEveryButton();
};

void KeyboardFocusTest::keyboardFocusShowsOnEveryButton_data()
{
    QTest::addColumn<int>("panel");
    // Buttons whose records show no focus of their own: the look is theirs only by keyboard.
    QTest::addColumn<QStringList>("cueOnly");
    const QStringList tabs{"cmdNavigate(0)", "cmdNavigate(1)", "cmdNavigate(2)",
                           "cmdNavigate(3)", "cmdNavigate(4)", "cmdNavigate(5)"};
    QTest::newRow("main info, with the tabs and Next") << 0 << tabs;
    QTest::newRow("appearance: Office 2003 and VS 2005")
        << 1 << QStringList{"MyButton6(5)", "MyButton1(10)"};
    QTest::newRow("mode: a toggle and a drop-down")
        << 2 << QStringList{"MyButton6(3)", "cmdDropDown(1)"};
    QTest::newRow("picture") << 3 << QStringList{"MyButton9(0)"};
    QTest::newRow("tooltip") << 4 << QStringList{"MyButton1(5)", "cmdUnicode_Russian"};
}

void KeyboardFocusTest::keyboardFocusShowsOnEveryButton()
{
    QFETCH(int, panel);
    QFETCH(QStringList, cueOnly);
    Demo demo;
    demo.window->navigateClick(panel);
    demo.show();
    demo.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(demo.window));

    QStringList withoutFocusLook;
    for (const auto &[name, button] : demo.window->controls().buttons) {
        if (!button->isVisible())
            continue;
        const bool onPanel = button->parentWidget() == demo.window->panel(panel);
        if (!onPanel && panel != 0)
            continue; // the tabs and Next are checked once, with the first panel
        button->clearFocus();
        const QImage unfocused = button->grab().toImage();
        button->setFocus(Qt::TabFocusReason);
        QVERIFY(button->hasFocus());
        const QImage byKeyboard = button->grab().toImage();
        button->clearFocus();
        button->setFocus(Qt::MouseFocusReason);
        const QImage byMouse = button->grab().toImage();
        button->clearFocus();

        QVERIFY2(byKeyboard != unfocused, qPrintable(name + " hides the keyboard focus"));
        // A click shows what the record shows, nothing more.
        QVERIFY2(byMouse == unfocused || byMouse == byKeyboard, qPrintable(name));
        if (byMouse == unfocused)
            withoutFocusLook << name;
    }
    for (const QString &name : cueOnly)
        QVERIFY2(withoutFocusLook.contains(name), qPrintable(withoutFocusLook.join(u' ')));
}

QTEST_MAIN(KeyboardFocusTest)
#include "tst_keyboardfocus.moc"
