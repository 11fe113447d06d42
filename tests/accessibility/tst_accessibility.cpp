// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "demofixture.h"

#include <loadtexts.h>

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QTimer>

namespace {

// What assistive technology has been told, in order.
struct Told
{
    QAccessible::Event type;
    QObject *object;
    // Filled for StateChanged events alone. A set flag means that this state flipped, not that it
    // is now on.
    QAccessible::State changed;
};
// Global because the update handler is a plain function with no context argument. init() empties
// it, so a row does not see the events of the row before.
QList<Told> told;

// Copies the fields out, since the event belongs to its sender and may be gone once this returns.
// The cast is valid just for StateChanged, the type that carries changed states.
void record(QAccessibleEvent *event)
{
    QAccessible::State changed;
    if (event->type() == QAccessible::StateChanged)
        changed = static_cast<QAccessibleStateChangeEvent *>(event)->changedStates();
    told.append({event->type(), event->object(), changed});
}

// The State flags are bit-fields: named, not pointed to.
bool flagOf(const QAccessible::State &state, const QString &flag)
{
    if (flag == "selected")
        return state.selected;
    // Any name other than "selected" and "checked" reads as pressed, so a misspelt flag in a data
    // row is not reported.
    return flag == "checked" ? state.checked : state.pressed;
}

// Looks at the changed flags as well as the event type, because a click can also send state
// changes for other flags, such as focus, which must not count here.
bool toldStateChange(QObject *object, const QString &flag)
{
    for (const Told &t : std::as_const(told)) {
        if (t.object == object && t.type == QAccessible::StateChanged && flagOf(t.changed, flag))
            return true;
    }
    return false;
}

bool toldEvent(QObject *object, QAccessible::Event type)
{
    for (const Told &t : std::as_const(told)) {
        if (t.object == object && t.type == type)
            return true;
    }
    return false;
}

// Ends the whole test program when there is no interface, so callers need no null check. The
// interface stays owned by Qt's cache and must not be deleted.
QAccessibleInterface *accessibleOf(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    if (!iface)
        qFatal("%s has no accessible interface", qPrintable(object->objectName()));
    return iface;
}

// Keeps the remaining actions in their order, since the rows compare whole lists. The caller must
// have checked that actionInterface() is not null.
QStringList actionsWithoutFocus(QAccessibleInterface *iface)
{
    QStringList names = iface->actionInterface()->actionNames();
    names.removeAll(QAccessibleActionInterface::setFocusAction());
    return names;
}

// Every interface below iface, depth first.
void collect(QAccessibleInterface *iface, QList<QAccessibleInterface *> &out)
{
    // The starting interface itself is not added. Null children are skipped, and a parent is added
    // before its own children.
    for (int i = 0; i < iface->childCount(); ++i) {
        if (QAccessibleInterface *child = iface->child(i)) {
            out << child;
            collect(child, out);
        }
    }
}

// Records the pop-up menu that opens while an action runs, and closes it.
void closeMenuWhenOpen(QString *opened)
{
    // Tries again every 10 ms until the active pop-up is a QMenu. A timer is used because it also
    // fires inside the event loop a menu runs while it is open. The string must outlive the
    // retries, as each one keeps the same pointer.
    QTimer::singleShot(10, [opened] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu) {
            closeMenuWhenOpen(opened);
            return;
        }
        *opened = menu->objectName();
        menu->close();
    });
}

const QString press = QAccessibleActionInterface::pressAction();
const QString toggle = QAccessibleActionInterface::toggleAction();
const QString showMenu = QAccessibleActionInterface::showMenuAction();

} // namespace

// Tests that use the demo window build their own Demo, so a change to a control in one row does
// not reach the next. What they share is the list of recorded events. Qt Test runs a slot ending
// in _data first and then calls its partner once for each row added there.
class AccessibilityTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void buttonReportsCaptionRoleStateAndTooltip_data();
    void buttonReportsCaptionRoleStateAndTooltip();
    void mnemonicMarkerIsNotRead();
    void labelReadsAsItsText_data();
    void labelReadsAsItsText();
    void everyButtonAndLabelIsReachableFromTheWindow();
    void treeReadsInReadingOrder();
    void tooltipWindowReadsAsToolTip();
    void stateChangesAreTold_data();
    void stateChangesAreTold();
    void textChangesAreTold_data();
    void textChangesAreTold();
    void actionsDoWhatTheButtonDoes_data();
    void actionsDoWhatTheButtonDoes();
};

void AccessibilityTest::initTestCase()
{
    // From here on Qt hands its accessibility events to record() instead of the platform's bridge.
    // One installation serves the whole run.
    QAccessible::installUpdateHandler(record);
}

void AccessibilityTest::init()
{
    told.clear();
    const QByteArray test = QTest::currentTestFunction();
    // Qt sends no accessibility events while accessibility is inactive, so these two tests could
    // not succeed. The others query the interfaces directly and run either way.
    if ((test == "stateChangesAreTold" || test == "textChangesAreTold") && !QAccessible::isActive())
        QSKIP("no accessibility bridge is active to send events to; run through atspi-session.sh");
}

void AccessibilityTest::buttonReportsCaptionRoleStateAndTooltip_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked"); // a page tab's selected state
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("actions");

    // Stored as int because the role column is declared int and a row's values must match the
    // column types exactly.
    const int button = QAccessible::Button;
    const int withMenu = QAccessible::ButtonMenu;
    const int tab = QAccessible::PageTab;
    // A tab offers press and toggle yet is expected not to be checkable: its state is reported as
    // selected. A toggle button with the same two actions is a checkable CheckBox.
    QTest::newRow("tab, pressed") << "cmdNavigate(0)"
                                  << "Main info" << tab << false << true << ""
                                  << QStringList{press, toggle};
    QTest::newRow("tab, raised") << "cmdNavigate(4)"
                                 << "ToolTip / Unicode" << tab << false << false << ""
                                 << QStringList{press, toggle};
    QTest::newRow("toggle on the Mode panel") << "MyButton1(3)"
                                              << "Windows XP" << int(QAccessible::CheckBox) << true
                                              << false << "" << QStringList{press, toggle};
    QTest::newRow("Next, drop-down")
        << "cmdNav_Next"
        << "Next" << withMenu << false << false << "You can choose between 3 Tooltip styles"
        << QStringList{press, showMenu};
    QTest::newRow("push button") << "MyButton1(4)"
                                 << "Windows XP" << button << false << false
                                 << "Choose between 3 ToolTip styles" << QStringList{press};
    QTest::newRow("Hebrew caption")
        << "cmdUnicode_Hebrew" << QString::fromUtf16(u"\u05E2\u05D1\u05E8\u05D9\u05EA") << withMenu
        << false << false << "Hebrew" << QStringList{press, showMenu};
    QTest::newRow("double ampersand") << "cmdDropDown(3)"
                                      << "Customize size & icon" << withMenu << false << false << ""
                                      << QStringList{press, showMenu};
}

void AccessibilityTest::buttonReportsCaptionRoleStateAndTooltip()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(bool, checkable);
    QFETCH(bool, checked);
    QFETCH(QString, description);
    QFETCH(QStringList, actions);

    Demo demo;
    QAccessibleInterface *iface = accessibleOf(demo.button(control));
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(bool(iface->state().checkable), checkable);
    // For a tab the checked column is compared with the selected flag, for the rest with the
    // checked flag.
    if (role == QAccessible::PageTab) {
        QVERIFY(iface->state().selectable);
        QCOMPARE(bool(iface->state().selected), checked);
        QCOMPARE(iface->parent()->role(), QAccessible::PageTabList);
        // Goes from child to index and back: the parent must return the very same interface for
        // the index it reports.
        QCOMPARE(iface->parent()->child(iface->parent()->indexOfChild(iface)), iface);
    } else {
        QCOMPARE(bool(iface->state().checked), checked);
    }
    // Works in both directions: a ButtonMenu must announce a pop-up, and no other role may.
    QCOMPARE(bool(iface->state().hasPopup), role == QAccessible::ButtonMenu);
    QVERIFY(iface->state().focusable);
    QCOMPARE(iface->text(QAccessible::Description), description);
    // Must come before the next line, which calls through this pointer unchecked.
    QVERIFY(iface->actionInterface());
    QCOMPARE(actionsWithoutFocus(iface), actions);
}

void AccessibilityTest::mnemonicMarkerIsNotRead()
{
    corvanta::Corvantav1 button;
    // The single ampersand marks O as the mnemonic and is dropped from the name, while the doubled
    // one stands for a literal ampersand. The shortcut is expected separately as Alt+O, built
    // through QKeySequence because its native spelling differs between platforms.
    button.setCaption(QStringLiteral("&Open && close"));
    QAccessibleInterface *iface = accessibleOf(&button);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Open & close"));
    QCOMPARE(iface->text(QAccessible::Accelerator),
             QKeySequence(Qt::ALT | Qt::Key_O).toString(QKeySequence::NativeText));
}

void AccessibilityTest::labelReadsAsItsText_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::newRow("banner title") << "Label16"
                                  << "Corvanta v1";
    QTest::newRow("fixed caption") << "Label13"
                                   << "And Source code available at special price.";
    // The expected text comes from mainInfoFeatureList() itself, so a change of wording needs no
    // edit here. Line breaks are expected as single blanks: "a\r\nb" must read as "a b".
    QTest::newRow("written at start-up, its lines as one")
        << "lblInfo"
        << layout::mainInfoFeatureList().replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    QTest::newRow("default font and colour")
        << "Label5(0)"
        << "You can set a picture for normal state, down, disabled, on focus and on mouse over.";
}

void AccessibilityTest::labelReadsAsItsText()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    Demo demo;
    QAccessibleInterface *iface = accessibleOf(demo.window->controls().label(control));
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name), name);
    // A label must be readable without becoming a stop for keyboard focus.
    QVERIFY(iface->state().readOnly);
    QVERIFY(!iface->state().focusable);
}

void AccessibilityTest::everyButtonAndLabelIsReachableFromTheWindow()
{
    Demo demo;
    demo.show();
    QAccessibleInterface *window = accessibleOf(demo.window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), demo.window->windowTitle());
    QList<QAccessibleInterface *> all;
    collect(window, all);
    // Interfaces are reduced to their objects so that they can be matched with the widgets in the
    // control maps.
    QSet<QObject *> reached;
    for (QAccessibleInterface *iface : std::as_const(all))
        reached << iface->object();
    for (const auto &[name, button] : demo.window->controls().buttons) {
        QVERIFY2(reached.contains(button), qPrintable(name));
        // Buttons must also have a name, or they would be announced by role alone. Labels below
        // need just to be reachable.
        QVERIFY2(!accessibleOf(button)->text(QAccessible::Name).isEmpty(), qPrintable(name));
    }
    for (const auto &[name, label] : demo.window->controls().labels)
        QVERIFY2(reached.contains(label), qPrintable(name));
}

void AccessibilityTest::treeReadsInReadingOrder()
{
    Demo demo;
    demo.show();
    QAccessibleInterface *window = accessibleOf(demo.window);
    QStringList top;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface *child = window->child(i);
        // Checks the link upwards too, since assistive technology walks the tree in both
        // directions.
        QCOMPARE(child->parent(), window);
        // Role and name are joined into one string, so that a mismatch shows both in the failure
        // message.
        top << QStringLiteral("%1 %2").arg(int(child->role())).arg(child->text(QAccessible::Name));
    }
    const auto pane = [](const char *name) {
        return QStringLiteral("%1 %2").arg(int(QAccessible::Pane)).arg(QLatin1String(name));
    };
    // All six content panels are expected whichever one is on view. The first pane and the tab
    // list have no name, so their strings end with the blank after the role number. Next comes
    // last, after the panels.
    const QStringList expected{pane(""),
                               QStringLiteral("%1 ").arg(int(QAccessible::PageTabList)),
                               pane("Main info"),
                               pane("Appearance"),
                               pane("Mode"),
                               pane("Picture"),
                               pane("ToolTip / Unicode"),
                               pane("Other"),
                               QStringLiteral("%1 Next").arg(int(QAccessible::ButtonMenu))};
    QCOMPARE(top, expected);

    // Within every panel, shown or not, the buttons come in their focus order.
    for (int panel = 0; panel < 6; ++panel) {
        QWidget *widget = demo.window->panel(panel);
        QAccessibleInterface *iface = accessibleOf(widget);
        QList<QObject *> read;
        for (int i = 0; i < iface->childCount(); ++i) {
            QCOMPARE(iface->child(i)->parent(), iface);
            if (qobject_cast<corvanta::Corvantav1 *>(iface->child(i)->object()))
                read << iface->child(i)->object();
        }
        QList<QObject *> focus;
        // The focus chain is a ring, so the walk ends when it is back at the window. It runs
        // through the whole window, hence the test for widgets whose direct parent is this panel.
        for (QWidget *w = demo.window->nextInFocusChain(); w != demo.window;
             w = w->nextInFocusChain()) {
            if (w->parentWidget() == widget && qobject_cast<corvanta::Corvantav1 *>(w) &&
                !focus.contains(w))
                focus << w;
        }
        // Comparing the full lists also catches a button that is present in one order and absent
        // from the other.
        QCOMPARE(read, focus);
    }
}

void AccessibilityTest::tooltipWindowReadsAsToolTip()
{
    Demo demo;
    // The button's panel has to be on view before the help event is sent.
    demo.window->navigateClick(4);
    demo.show();
    corvanta::Corvantav1 *button = demo.button(QStringLiteral("MyButton1(5)"));
    // Sending the help event directly stands in for a resting pointer and avoids waiting for the
    // tooltip delay. It carries the position twice, in button and in screen coordinates.
    QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), button->mapToGlobal(QPoint(10, 10)));
    QCoreApplication::sendEvent(button, &help);
    QWidget *tooltip = nullptr;
    // The tooltip is a window of its own, so it is looked for among the visible top-level widgets
    // by window type.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() == Qt::ToolTip)
            tooltip = w;
    QVERIFY(tooltip);
    QAccessibleInterface *iface = accessibleOf(tooltip);
    QCOMPARE(iface->role(), QAccessible::ToolTip);
    // The two texts must arrive separately, one as the name and the other as the description, not
    // joined into one string.
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Balloon tooltip"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("This a balloon tooltip"));
    QVERIFY(!iface->state().invisible);
}

void AccessibilityTest::stateChangesAreTold_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("panel");      // shown first, so that the mouse reaches the button
    QTest::addColumn<QString>("change"); // "write Value", "click" or "press"
    QTest::addColumn<QString>("state");  // "checked", "selected" or "pressed"
    // The tab rows start on panel 0, so tab 3 is not yet selected and the change has something to
    // flip. Rows with "press" look at the pressed flag, which a full click would set and clear
    // again.
    QTest::newRow("Value written on a tab") << "cmdNavigate(3)" << 0 << "write Value"
                                            << "selected";
    QTest::newRow("click on a tab") << "cmdNavigate(3)" << 0 << "click"
                                    << "selected";
    QTest::newRow("click on a toggle button") << "MyButton1(3)" << 2 << "click"
                                              << "checked";
    QTest::newRow("mouse on a push button") << "MyButton1(2)" << 4 << "press"
                                            << "pressed";
    QTest::newRow("mouse on a drop-down button") << "cmdDropDown(0)" << 2 << "press"
                                                 << "pressed";
}

void AccessibilityTest::stateChangesAreTold()
{
    QFETCH(QString, control);
    QFETCH(int, panel);
    QFETCH(QString, change);
    QFETCH(QString, state);

    Demo demo;
    demo.window->navigateClick(panel);
    demo.show();
    corvanta::Corvantav1 *button = demo.button(control);
    QAccessibleInterface *iface = accessibleOf(button);
    // Navigating and showing the window can send events of their own, which must not satisfy the
    // check below.
    told.clear();

    // Taken before the change, so the test asks for a flip and does not depend on the starting
    // state.
    const bool before = flagOf(iface->state(), state);
    const QPoint inside(10, 10);
    if (change == "write Value")
        button->setValue(!button->value());
    else if (change == "click")
        QTest::mouseClick(button, Qt::LeftButton, {}, inside);
    else
        QTest::mousePress(button, Qt::LeftButton, {}, inside);
    // Waits with the event loop running, so a notification sent slightly later still counts. The
    // state is then read back, because the event and the interface have to agree.
    QTRY_VERIFY(toldStateChange(button, state));
    QCOMPARE(flagOf(iface->state(), state), !before);

    if (change == "press") {
        // Without this the event from the press would already satisfy the check for the release.
        told.clear();
        QTest::mouseRelease(button, Qt::LeftButton, {}, inside);
        QTRY_VERIFY(toldStateChange(button, state));
        QCOMPARE(flagOf(iface->state(), state), before);
    }
}

void AccessibilityTest::textChangesAreTold_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("text"); // QAccessible::Name for the caption, else the tooltip text
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("read");
    QTest::addColumn<int>("event");
    // A caption treats ampersands as mnemonic markers, so "&&" is read as one. The tooltip text in
    // the next row holds a single ampersand and must come back unchanged.
    QTest::newRow("caption") << "cmdUnicode_Greek" << int(QAccessible::Name) << "Written && read"
                             << "Written & read" << int(QAccessible::NameChanged);
    QTest::newRow("tooltip text") << "MyButton1(2)" << int(QAccessible::Description)
                                  << "Written & read"
                                  << "Written & read" << int(QAccessible::DescriptionChanged);
}

void AccessibilityTest::textChangesAreTold()
{
    QFETCH(QString, control);
    QFETCH(int, text);
    QFETCH(QString, value);
    QFETCH(QString, read);
    QFETCH(int, event);

    Demo demo;
    corvanta::Corvantav1 *button = demo.button(control);
    QAccessibleInterface *iface = accessibleOf(button);
    if (text == QAccessible::Name)
        button->setCaption(value);
    else
        button->setToolTipText(value);
    // Checked without waiting, unlike the state changes: the event has to be sent before the
    // setter returns.
    QVERIFY(toldEvent(button, QAccessible::Event(event)));
    QCOMPARE(iface->text(QAccessible::Text(text)), read);
}

void AccessibilityTest::actionsDoWhatTheButtonDoes_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("panel"); // CurrentPanel afterwards
    QTest::addColumn<QString>("menu");
    QTest::addColumn<bool>("value"); // of the control afterwards
    // The demo starts on panel 0, so rows that toggle a button or open a menu expect 0 afterwards,
    // while pressing Next moves on to 1.
    QTest::newRow("press on a tab") << "cmdNavigate(3)" << press << 3 << "" << true;
    QTest::newRow("press on Next") << "cmdNav_Next" << press << 1 << "" << false;
    QTest::newRow("toggle on a toggle button") << "MyButton1(3)" << toggle << 0 << "" << true;
    QTest::newRow("showMenu on Next") << "cmdNav_Next" << showMenu << 0 << "MNav" << false;
    QTest::newRow("showMenu on a demo button")
        << "cmdDropDown(1)" << showMenu << 0 << "MTest" << false;
}

void AccessibilityTest::actionsDoWhatTheButtonDoes()
{
    QFETCH(QString, control);
    QFETCH(QString, action);
    QFETCH(int, panel);
    QFETCH(QString, menu);
    QFETCH(bool, value);

    Demo demo;
    demo.show();
    QString opened;
    if (!menu.isEmpty())
        closeMenuWhenOpen(&opened);
    accessibleOf(demo.button(control))->actionInterface()->doAction(action);
    // The action returns at once; the menu opens once the caller has its answer.
    QVERIFY(opened.isEmpty());
    // In rows without a menu both strings are empty and this passes at once.
    QTRY_COMPARE(opened, menu);
    QCOMPARE(demo.window->currentPanel(), panel);
    // Exactly one tab may be pressed, and it must be the one of the current panel. A panel
    // switched without its tab, or a second tab left down, fails here.
    QCOMPARE(demo.pressedTabs(), QList<int>{panel});
    QCOMPARE(demo.button(control)->value(), value);
}

// QTEST_MAIN supplies the QApplication that the widgets need. The .moc file has to be included
// below because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
