// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// The button behaves as a QAbstractButton: its signals and their order, groups, the mnemonic
// shortcut, auto-repeat, the shape's hit test, the drop-down part and its menu, the tooltip
// and the size hint.
#include <corvanta/corvantav1.h>

#include <QAccessible>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace corvanta;
using B = Corvantav1;

namespace {

// The button has no parent, so the returned pointer is its only owner, and it is handed back
// unshown. The fixed mouse points used with it rest on the size of 99 by 36: (20, 18) lies in the
// main part, and x = 94 in the drop-down part when there is one.
std::unique_ptr<B> makeButton(B::Mode mode, const QString &caption = QStringLiteral("&Test"))
{
    auto button = std::make_unique<B>();
    button->setText(caption);
    button->setAppearanceMode(mode);
    button->resize(99, 36);
    return button;
}

// The button's signals, in the order they came.
QStringList *recordSignals(B *button)
{
    // The log belongs to the button: its destroyed signal deletes the list, so the returned
    // pointer holds only while the button lives.
    auto *log = new QStringList;
    QObject::connect(button, &QObject::destroyed, [log] { delete log; });
    QObject::connect(button, &B::pressed, [log] { *log << QStringLiteral("pressed"); });
    QObject::connect(button, &B::released, [log] { *log << QStringLiteral("released"); });
    // The flag is written as a number, so a checked button logs "clicked(1)" and an unchecked one
    // "clicked(0)".
    QObject::connect(button, &B::clicked,
                     [log](bool checked) { *log << QStringLiteral("clicked(%1)").arg(checked); });
    QObject::connect(button, &B::toggled,
                     [log](bool checked) { *log << QStringLiteral("toggled(%1)").arg(checked); });
    QObject::connect(button, &B::dropDownClicked,
                     [log] { *log << QStringLiteral("dropDownClicked"); });
    return log;
}

// What a row of the table does to the button; the switch in signalsInOrder turns each value into
// events or calls.
enum class Action
{
    MouseClick,
    MouseReleaseOutside,
    DropDownClick,
    Space,
    Enter,
    F4,
    AltDown,
    ClickSlot,
    ToggleSlot,
    SetChecked,
    DisabledClick
};

} // namespace

// The table keeps its cells as QVariant, which needs the type declared. The macro specialises a
// template of Qt's and so has to stand outside the namespace.
Q_DECLARE_METATYPE(Action)

class ButtonConformanceTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void signalsInOrder_data();
    void signalsInOrder();
    void exclusiveGroupKeepsOneChecked();
    void groupIdsServeIndexedHandlers();
    void mnemonicIsTheShortcut();
    void autoRepeatClicksWhileHeld();
    void shapeDecidesTheHit();
    void dropDownPartOpensItsMenu_data();
    void dropDownPartOpensItsMenu();
    void toolTipIsTheToolTipText();
    void sizeHintFollowsContent_data();
    void sizeHintFollowsContent();
    void dotsPerInchAreAWidgets_data();
    void dotsPerInchAreAWidgets();
};

void ButtonConformanceTest::signalsInOrder_data()
{
    QTest::addColumn<B::Mode>("mode");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QStringList>("expected");
    // A push button has no checked state to change, so clicked carries 0 and toggled does not
    // come.
    const QStringList push{"pressed", "released", "clicked(0)"};
    // The state changes before released is sent, so handlers of released and clicked both find the
    // new value.
    const QStringList toggleOn{"pressed", "toggled(1)", "released", "clicked(1)"};
    QTest::newRow("mouse, push") << B::Mode::Push << Action::MouseClick << push;
    QTest::newRow("mouse, toggle") << B::Mode::Toggle << Action::MouseClick << toggleOn;
    QTest::newRow("mouse, drop-down main part") << B::Mode::DropDown << Action::MouseClick << push;
    QTest::newRow("release outside")
        << B::Mode::Push << Action::MouseReleaseOutside << QStringList{"pressed", "released"};
    // The drop-down part keeps its press to itself: not even pressed or released comes from it.
    QTest::newRow("drop-down part")
        << B::Mode::DropDown << Action::DropDownClick << QStringList{"dropDownClicked"};
    // The same point near the right edge is ordinary surface when the mode has no drop-down part,
    // so it clicks.
    QTest::newRow("drop-down part of a push button")
        << B::Mode::Push << Action::DropDownClick << push;
    QTest::newRow("space, push") << B::Mode::Push << Action::Space << push;
    QTest::newRow("space, toggle") << B::Mode::Toggle << Action::Space << toggleOn;
    QTest::newRow("enter, toggle") << B::Mode::Toggle << Action::Enter << toggleOn;
    QTest::newRow("f4, drop-down")
        << B::Mode::DropDown << Action::F4 << QStringList{"dropDownClicked"};
    QTest::newRow("alt+down, drop-down")
        << B::Mode::DropDown << Action::AltDown << QStringList{"dropDownClicked"};
    // Without a drop-down part the key has nothing to open, and an empty list demands complete
    // silence.
    QTest::newRow("f4, push") << B::Mode::Push << Action::F4 << QStringList{};
    // click() goes through the whole press and release, while toggle() and a written value change
    // the state alone and send just toggled.
    QTest::newRow("click()") << B::Mode::Toggle << Action::ClickSlot << toggleOn;
    QTest::newRow("toggle()") << B::Mode::Toggle << Action::ToggleSlot << QStringList{"toggled(1)"};
    QTest::newRow("writing Value")
        << B::Mode::Toggle << Action::SetChecked << QStringList{"toggled(1)"};
    QTest::newRow("disabled") << B::Mode::Toggle << Action::DisabledClick << QStringList{};
}

void ButtonConformanceTest::signalsInOrder()
{
    QFETCH(B::Mode, mode);
    QFETCH(Action, action);
    auto button = makeButton(mode);
    button->show();
    QVERIFY(QTest::qWaitForWindowExposed(button.get()));
    // Recording starts after the window is up, so the log holds nothing but what the action below
    // causes.
    const QStringList *log = recordSignals(button.get());
    const QPoint main(20, 18);
    // Five pixels in from the right edge: 99 - 5 = 94. Taking it from the width keeps it in the
    // drop-down part if the size changes.
    const QPoint dropDown(button->width() - 5, 18);
    switch (action) {
    case Action::MouseClick:
        QTest::mouseClick(button.get(), Qt::LeftButton, {}, main);
        break;
    case Action::MouseReleaseOutside:
        QTest::mousePress(button.get(), Qt::LeftButton, {}, main);
        // x = 200 is well past the width of 99. Whether the move or the release lets the button
        // up, released has to come once, and clicked not at all.
        QTest::mouseMove(button.get(), QPoint(200, 18));
        QTest::mouseRelease(button.get(), Qt::LeftButton, {}, QPoint(200, 18));
        break;
    case Action::DropDownClick:
        QTest::mouseClick(button.get(), Qt::LeftButton, {}, dropDown);
        break;
    case Action::Space:
        QTest::keyClick(button.get(), Qt::Key_Space);
        break;
    case Action::Enter:
        QTest::keyClick(button.get(), Qt::Key_Return);
        break;
    case Action::F4:
        QTest::keyClick(button.get(), Qt::Key_F4);
        break;
    case Action::AltDown:
        QTest::keyClick(button.get(), Qt::Key_Down, Qt::AltModifier);
        break;
    case Action::ClickSlot:
        button->click();
        break;
    case Action::ToggleSlot:
        button->toggle();
        break;
    case Action::SetChecked:
        button->setValue(true);
        // Value and the checked state are one thing, so writing the first must show in the second.
        QVERIFY(button->isChecked());
        break;
    case Action::DisabledClick:
        // Both mouse and keyboard are tried on the disabled button, and neither may leave an entry
        // in the log.
        button->setEnabled(false);
        QTest::mouseClick(button.get(), Qt::LeftButton, {}, main);
        QTest::keyClick(button.get(), Qt::Key_Space);
        break;
    }
    // The log is compared whole, so an extra signal or a changed order fails the row as much as a
    // missing one.
    QTEST(*log, "expected");
}

void ButtonConformanceTest::exclusiveGroupKeepsOneChecked()
{
    // The window owns the buttons made below. It is declared before the group, so the group is
    // destroyed first, while its buttons still exist.
    QWidget window;
    QButtonGroup group;
    std::vector<B *> buttons;
    for (int i = 0; i < 3; ++i) {
        auto *b = new B(&window);
        b->setAppearanceMode(B::Mode::Toggle);
        b->setGeometry(i * 100, 0, 90, 30);
        // The id is the position, so a checkedId of 2 further down means buttons[2].
        group.addButton(b, i);
        buttons.push_back(b);
    }
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Two changes are expected of the first button: on by its own click, then off when the click
    // on the third takes the check away.
    QSignalSpy toggles(buttons[0], &B::toggled);
    QTest::mouseClick(buttons[0], Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(buttons[2], Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(group.checkedId(), 2);
    QVERIFY(!buttons[0]->isChecked());
    QCOMPARE(toggles.count(), 2);
    // The checked member of an exclusive group stays checked when clicked again.
    QTest::mouseClick(buttons[2], Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(buttons[2]->isChecked());
    // Arrow keys move the focus within an exclusive group, and check as they go.
    buttons[2]->setFocus();
    // The buttons stand at x = 0, 100 and 200, so Left from the third leads to the one at 100, not
    // to the first.
    QTest::keyClick(buttons[2], Qt::Key_Left);
    QCOMPARE(QApplication::focusWidget(), buttons[1]);
}

void ButtonConformanceTest::groupIdsServeIndexedHandlers()
{
    QWidget window;
    QButtonGroup group;
    // A group is exclusive by default; left so, the click on the second button to be clicked would
    // uncheck the first, and the check of both below would fail.
    group.setExclusive(false);
    auto *a = new B(&window);
    auto *b = new B(&window);
    b->move(0, 40);
    for (B *button : {a, b}) {
        button->resize(90, 30);
        button->setAppearanceMode(B::Mode::Toggle);
    }
    // The ids 4 and 7 are neither positions nor consecutive, so a handler given an index instead
    // of the id would be noticed.
    group.addButton(a, 4);
    group.addButton(b, 7);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy ids(&group, &QButtonGroup::idClicked);
    // The button added last is clicked first, so the ids must arrive as 7, then 4: in the order of
    // the clicks, not of the group.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(a, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(ids.count(), 2);
    // The first at() picks the emission, the second its argument.
    QCOMPARE(ids.at(0).at(0).toInt(), 7);
    QCOMPARE(ids.at(1).at(0).toInt(), 4);
    // Not exclusive: both stay checked, and Tab reaches both.
    QVERIFY(a->isChecked() && b->isChecked());
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), b);
}

void ButtonConformanceTest::mnemonicIsTheShortcut()
{
    QWidget window;
    auto *button = new B(&window);
    // The single ampersand marks O as the mnemonic. The doubled one is a literal ampersand and
    // must not be taken for a second mnemonic.
    button->setText(QStringLiteral("&Open && close"));
    button->resize(120, 30);
    window.show();
    // Waiting for exposure would not do here: a window's shortcuts answer only while it is active.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(button->shortcut(), QKeySequence(Qt::ALT | Qt::Key_O));
    QSignalSpy clicks(button, &B::clicked);
    // The key goes to the window, not to the button, so only the shortcut can bring it there.
    QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
    // A shortcut may click after a short animated press, so the count is polled instead of being
    // read at once.
    QTRY_COMPARE(clicks.count(), 1);
    // A new caption moves the shortcut with it.
    button->setCaption(QStringLiteral("&Save"));
    QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
    // The old key is sent before the new one. Two clicks in all means one from the first Alt+O and
    // one from Alt+S, with nothing from the second Alt+O.
    QTest::keyClick(&window, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(clicks.count(), 2);
    // The count of 2 may be reached before a stray click arrives; the pause gives a third one time
    // to show.
    QTest::qWait(150);
    QCOMPARE(clicks.count(), 2);
}

void ButtonConformanceTest::autoRepeatClicksWhileHeld()
{
    auto button = makeButton(B::Mode::Push);
    button->setAutoRepeat(true);
    // The first repeat is due after 30 ms and the next ones every 10 ms, so three clicks take
    // about 50 ms, far within the time the polling check below allows.
    button->setAutoRepeatDelay(30);
    button->setAutoRepeatInterval(10);
    button->show();
    QVERIFY(QTest::qWaitForWindowExposed(button.get()));
    QSignalSpy clicks(button.get(), &B::clicked);
    QTest::mousePress(button.get(), Qt::LeftButton, {}, QPoint(20, 18));
    QTRY_VERIFY(clicks.count() >= 3);
    QTest::mouseRelease(button.get(), Qt::LeftButton, {}, QPoint(20, 18));
    // The count is read after the release, so the click of the release itself is already in it. A
    // repeat still running would add about five in the next 50 ms, while the check lets just one
    // through.
    const int held = int(clicks.count());
    QTest::qWait(50);
    QVERIFY(clicks.count() <= held + 1);
}

void ButtonConformanceTest::shapeDecidesTheHit()
{
    // A shaped button is its picture: mask-colour pixels are outside it for the mouse too.
    QImage picture(60, 30, QImage::Format_RGB32);
    // The left half, x from 0 to 29, keeps this colour, and the loop paints the right half red.
    // The format has no alpha and the test sets no mask colour, so the button has to leave these
    // pixels out by its own default.
    picture.fill(QColor(255, 0, 255));
    for (int y = 0; y < 30; ++y)
        for (int x = 30; x < 60; ++x)
            picture.setPixelColor(x, y, QColor(200, 40, 40));
    QWidget window;
    auto *button = new B(&window);
    button->setAppearance(B::Appearance::Shaped);
    // With the picture in the top left corner and a button of the same 60 by 30, a point on the
    // button is the same point of the picture.
    button->setPictureAlignment(B::Placement::TopLeft);
    button->setPicture(QPixmap::fromImage(picture));
    button->resize(60, 30);
    window.resize(100, 50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy clicks(button, &B::clicked);
    // (10, 15) falls in the masked half and must not click; (45, 15) falls in the red half and
    // must.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 15));
    QCOMPARE(clicks.count(), 0);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(45, 15));
    QCOMPARE(clicks.count(), 1);
}

void ButtonConformanceTest::dropDownPartOpensItsMenu_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::newRow("mouse") << false;
    QTest::newRow("keyboard") << true;
}

void ButtonConformanceTest::dropDownPartOpensItsMenu()
{
    QFETCH(bool, byKeyboard);
    QWidget window;
    auto *button = new B(&window);
    button->setAppearanceMode(B::Mode::DropDown);
    button->setGeometry(10, 10, 100, 30);
    // The menu stays this function's own. Declared after the window, it is destroyed before it,
    // while the button that refers to it is still there.
    QMenu menu;
    QAction *first = menu.addAction(QStringLiteral("First"));
    button->setMenu(&menu);
    window.resize(200, 100);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy clicks(button, &B::clicked);
    QSignalSpy dropDowns(button, &B::dropDownClicked);
    QSignalSpy chosen(first, &QAction::triggered);
    bool shownUnderButton = false;
    bool drawnPressed = false;
    // The timer is started before the input because it has to act while the menu is open, and an
    // open menu can hold up the caller until it closes. It only stores what it sees: a failing
    // QVERIFY in here would leave the lambda, not the test.
    QTimer::singleShot(0, &menu, [&] {
        // The menu has to open at or below the button's lower edge, which is its top in screen
        // coordinates plus the height of 30.
        shownUnderButton =
            menu.isVisible() && menu.geometry().top() >= button->mapToGlobal(QPoint(0, 0)).y() + 30;
        drawnPressed = button->isDropDownDown();
        // Triggering the action directly does not depend on where the menu lies or which item is
        // current. The menu is then closed explicitly, so that it does not stay open.
        first->trigger();
        menu.close();
    });
    // The mouse way sends a press without a release: the menu has to open on the press already.
    if (byKeyboard)
        QTest::keyClick(button, Qt::Key_F4);
    else
        QTest::mousePress(button, Qt::LeftButton, {}, button->dropDownRect().center());
    QVERIFY(shownUnderButton);
    QVERIFY(drawnPressed);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(dropDowns.count(), 1);
    QCOMPARE(clicks.count(), 0);
    // Once the menu has closed the part must be up again, though no release was ever sent in the
    // mouse row.
    QVERIFY(!button->isDropDownDown());
}

void ButtonConformanceTest::toolTipIsTheToolTipText()
{
    B button;
    QSignalSpy changed(&button, &B::toolTipTextChanged);
    button.setToolTip(QStringLiteral("Through QWidget"));
    QCOMPARE(button.toolTipText(), QStringLiteral("Through QWidget"));
    // Assistive tools get the same text as the description, without it being set separately.
    QCOMPARE(QAccessible::queryAccessibleInterface(&button)->text(QAccessible::Description),
             QStringLiteral("Through QWidget"));
    button.setToolTipText(QStringLiteral("Through the host"));
    QCOMPARE(button.toolTip(), QStringLiteral("Through the host"));
    // One signal for each of the two writes. The two names share one text, and passing it from one
    // to the other must not announce it again.
    QCOMPARE(changed.count(), 2);
}

void ButtonConformanceTest::sizeHintFollowsContent_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("drawn");
    QTest::newRow("plain") << "Hello"
                           << "Hello";
    QTest::newRow("mnemonic takes no room") << "&Hello"
                                            << "Hello";
    // Each pair of ampersands draws one, so ten in the caption are measured as five.
    QTest::newRow("ten ampersands draw five") << "&&&&&&&&&&"
                                              << "&&&&&";
    // The width follows the longer line, "First line", while the height has to count both.
    QTest::newRow("two lines") << "First line\r\nSecond"
                               << "First line";
}

void ButtonConformanceTest::sizeHintFollowsContent()
{
    QFETCH(QString, caption);
    QFETCH(QString, drawn);
    B button;
    button.setText(caption);
    const QFontMetrics fm(button.font());
    const QSize hint = button.sizeHint();
    // The exact margins depend on border and style, so the width is held between the text plus 4
    // and the text plus 40 pixels.
    QVERIFY2(hint.width() >= fm.horizontalAdvance(drawn) + 4,
             qPrintable(QString::number(hint.width())));
    QVERIFY(hint.width() <= fm.horizontalAdvance(drawn) + 40);
    // The pair \r\n is one line break: counting \n alone gives one, so two lines of height are
    // asked for.
    QVERIFY(hint.height() >= fm.height() * (caption.count(QLatin1Char('\n')) + 1));
    QVERIFY(button.minimumSizeHint().width() <= hint.width());

    // A picture, a wider border and the drop-down part each take room.
    QImage picture(24, 24, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    button.setPicture(QPixmap::fromImage(picture));
    const QSize withPicture = button.sizeHint();
    // The caption's width is kept and the 24 pixels of the picture are added, so the picture
    // stands beside the text and not over it.
    QVERIFY(withPicture.width() >= hint.width() + 24);
    button.setAppearanceMode(B::Mode::DropDown);
    // The drop-down part adds exactly its own width, so switching the mode must not alter any
    // other margin.
    QCOMPARE(button.sizeHint().width(), withPicture.width() + button.dropDownWidth());
}

void ButtonConformanceTest::dotsPerInchAreAWidgets_data()
{
    QTest::addColumn<bool>("inWindow");
    QTest::addColumn<bool>("shown");
    QTest::newRow("a window of its own") << false << false;
    // The second flag shows the parent window, so it goes only with rows that use that window.
    QTest::newRow("in a window not yet shown") << true << false;
    QTest::newRow("in a shown window") << true << true;
}

// The button answers the dots per inch itself: the same as any widget in its place.
void ButtonConformanceTest::dotsPerInchAreAWidgets()
{
    QFETCH(bool, inWindow);
    QFETCH(bool, shown);
    QWidget window;
    window.move(300, 200);
    // Being declared after the window, the button is destroyed first and takes itself off its
    // parent, which then does not delete it again.
    B button(inWindow ? &window : nullptr);
    // A bare widget with the same parent is the yardstick. Fixed numbers would fail on a machine
    // with another screen or scale.
    QWidget plain(inWindow ? &window : nullptr);
    if (shown) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QCOMPARE(button.logicalDpiX(), plain.logicalDpiX());
    QCOMPARE(button.logicalDpiY(), plain.logicalDpiY());
    QCOMPARE(button.physicalDpiY(), plain.physicalDpiY());
    QCOMPARE(button.devicePixelRatioF(), plain.devicePixelRatioF());
    // A font set on the button is measured at those dots per inch.
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSizeF(9);
    button.setFont(font);
    plain.setFont(font);
    // A size in points becomes pixels by way of the dots per inch: at 96, 9 points are 9 * 96 / 72
    // = 12 pixels. A button measuring at another resolution would differ from the plain widget.
    QCOMPARE(QFontInfo(button.font()).pixelSize(), QFontInfo(plain.font()).pixelSize());
}

QTEST_MAIN(ButtonConformanceTest)
#include "tst_buttonconformance.moc"
