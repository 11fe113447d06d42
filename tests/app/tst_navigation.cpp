// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "demofixture.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

namespace {

// The order matters: entry n is the panel that cmdNavigate(n) shows and the one meant when
// currentPanel() returns n.
const QStringList panelNames{"fraMain",    "fraAppearance", "fraMode",
                             "fraPicture", "fraToolTip",    "fraOther"};

// The point is in the button's own coordinates. The default, near the top left corner, hits the
// face of cmdNav_Next and so moves to the next panel; opening a menu needs the centre of
// dropDownRect() instead.
void clickButton(QWidget *button, QPoint at = {10, 10})
{
    QTest::mouseClick(button, Qt::LeftButton, {}, at);
}

// Chooses the entry with the caption from the pop-up menu as soon as it is open, or cancels
// it with Escape when caption is empty; records where the menu opened.
void answerMenu(const QString &caption, QPoint *openedAt = nullptr, QString *menuName = nullptr)
{
    // Has to be set up before the click that opens the menu. The lambda copies the caption but
    // only the addresses of the two outputs, so those variables must still exist when the menu
    // opens.
    onMenuOpen([=](QMenu *menu) {
        if (openedAt)
            *openedAt = menu->pos();
        if (menuName)
            *menuName = menu->objectName();
        // Comes last because it ends the menu, whose position and name have to be read first.
        choose(menu, caption);
    });
}

} // namespace

// The class keeps no state: each test builds its own Demo, brings it to a starting panel by
// clicking a tab where it needs one, and then compares the window's state or the fixture's log of
// writes.
class NavigationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void startsOnMainInfo();
    void transitions_data();
    void transitions();
    void showPanelWritesEveryTabThenEveryPanel();
    void nextOnLastPanelClosesWindow();
    void quitFromMenuClosesWindowSafely();
    void menusOpenUnderTheirButton_data();
    void menusOpenUnderTheirButton();
    void cancelledMenuChangesNothing_data();
    void cancelledMenuChangesNothing();
    void groupCountWithGaps();
    void hoverRepaintsTheTabAlone_data();
    void hoverRepaintsTheTabAlone();
};

void NavigationTest::startsOnMainInfo()
{
    Demo demo;
    demo.show();
    QCOMPARE(demo.pressedTabs(), QList<int>{0});
    QCOMPARE(demo.visiblePanels(), QStringList{"fraMain"});
    QCOMPARE(demo.window->currentPanel(), 0);
    QCOMPARE(QApplication::focusWidget(), demo.button(QStringLiteral("cmdNavigate(0)")));
}

void NavigationTest::transitions_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("event"); // "tab N", "next" or "menu CAPTION"
    QTest::addColumn<int>("to");

    // Gives 36 rows, including those where k equals j, so a click on the tab already pressed must
    // leave it pressed.
    for (int k = 0; k < 6; ++k) {
        for (int j = 0; j < 6; ++j)
            QTest::addRow("%d: tab %d", k, j) << k << QStringLiteral("tab %1").arg(j) << j;
    }
    // Stops at panel 4, since Next on panel 5 closes the window and has a test of its own.
    for (int k = 0; k < 5; ++k)
        QTest::addRow("%d: next", k) << k << "next" << k + 1;
    const QStringList captions{"Main Info", "Appearance", "Mode", "Picture", "Other"};
    // Runs parallel to captions. The menu has no entry here for panel 4, so "Other", at position
    // 4, leads to panel 5.
    const QList<int> targets{0, 1, 2, 3, 5};
    // Panel 4 is a start that none of these menu entries leads to; panel 0 is the one shown at
    // startup.
    for (int k : {0, 4}) {
        for (int m = 0; m < captions.size(); ++m)
            QTest::addRow("%d: menu %s", k, qPrintable(captions[m]))
                << k << "menu " + captions[m] << targets[m];
    }
}

void NavigationTest::transitions()
{
    QFETCH(int, from);
    QFETCH(QString, event);
    QFETCH(int, to);
    Demo demo;
    demo.show();
    // The start is reached by a real click and checked, so a failure here is not mistaken for one
    // in the transition itself.
    clickButton(demo.button(QStringLiteral("cmdNavigate(%1)").arg(from)));
    QCOMPARE(demo.window->currentPanel(), from);

    auto *next = demo.button(QStringLiteral("cmdNav_Next"));
    if (event.startsWith("tab ")) {
        // Drops the four characters of "tab ", so "tab 3" names cmdNavigate(3). The menu branch
        // drops five in the same way, turning "menu Mode" into "Mode".
        clickButton(demo.button(QStringLiteral("cmdNavigate(%1)").arg(event.mid(4))));
    } else if (event == "next") {
        clickButton(next);
    } else {
        answerMenu(event.mid(5));
        clickButton(next, next->dropDownRect().center());
    }
    QCOMPARE(demo.window->currentPanel(), to);
    QCOMPARE(demo.pressedTabs(), QList<int>{to});
    QCOMPARE(demo.visiblePanels(), QStringList{panelNames[to]});
}

void NavigationTest::showPanelWritesEveryTabThenEveryPanel()
{
    Demo demo;
    demo.show();
    // Forgets what was logged while the window loaded and was shown, leaving only the writes the
    // click causes.
    demo.writes.clear();
    clickButton(demo.button(QStringLiteral("cmdNavigate(4)")));
    // Values that don't change are written too: tab 1 was already False with panel 0 showing, yet
    // its write is expected. The comparison covers order as well, with all six tabs in index order
    // before the first panel.
    const QStringList expected{"cmdNavigate(0).Value = False", "cmdNavigate(1).Value = False",
                               "cmdNavigate(2).Value = False", "cmdNavigate(3).Value = False",
                               "cmdNavigate(4).Value = True",  "cmdNavigate(5).Value = False",
                               "fraMain.Visible = False",      "fraAppearance.Visible = False",
                               "fraMode.Visible = False",      "fraPicture.Visible = False",
                               "fraToolTip.Visible = True",    "fraOther.Visible = False"};
    QCOMPARE(demo.writes, expected);
}

void NavigationTest::nextOnLastPanelClosesWindow()
{
    Demo demo;
    demo.show();
    clickButton(demo.button(QStringLiteral("cmdNavigate(5)")));
    demo.writes.clear();
    clickButton(demo.button(QStringLiteral("cmdNav_Next")));
    // Every tab is written False, no panel is written, and the window closes.
    QCOMPARE(demo.writes.size(), 7);
    // Closing comes last, after the six tab writes that make up the rest of the seven.
    QCOMPARE(demo.writes.last(), QStringLiteral("frmMain.Close"));
    QVERIFY(demo.pressedTabs().isEmpty());
    QVERIFY(!demo.window->isVisible());
    // The window is hidden at once but deleted later, so this runs the event loop until the
    // QPointer turns null. The checks above still need the window alive.
    QTRY_VERIFY(demo.window.isNull());
}

void NavigationTest::quitFromMenuClosesWindowSafely()
{
    Demo demo;
    demo.show();
    auto *next = demo.button(QStringLiteral("cmdNav_Next"));
    // A QPointer clears itself when its object is destroyed, which shows whether the button
    // outlived its own click handler.
    QPointer<corvanta::Corvantav1> guard(next);
    answerMenu(QStringLiteral("Quit"));
    clickButton(next, next->dropDownRect().center());
    // The handler has returned; the window and its button go only now, by deferred deletion.
    QVERIFY(guard);
    QVERIFY(!demo.window->isVisible());
    QTRY_VERIFY(demo.window.isNull());
    QVERIFY(guard.isNull());
}

void NavigationTest::menusOpenUnderTheirButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("panel");
    QTest::addColumn<QPoint>("corner"); // in twips of the window's client area
    // The corner is the button's left edge and its top plus height. At 15 twips to the pixel,
    // (6615, 5730) becomes (441, 382).
    QTest::newRow("Next") << "cmdNav_Next"
                          << "MNav" << 0 << QPoint(6615, 5280 + 450);
    // These buttons are clicked with panel 2 showing. Their left edges lie 1575 twips apart,
    // giving 63, 168, 273 and 378 pixels, and the shared bottom edge of 4770 twips gives 318.
    for (int i = 0; i < 4; ++i) {
        const int left = QList<int>{945, 2520, 4095, 5670}[i];
        QTest::addRow("cmdDropDown(%d)", i) << QStringLiteral("cmdDropDown(%1)").arg(i) << "MTest"
                                            << 2 << QPoint(left, 2625 + 540 + 1605);
    }
}

void NavigationTest::menusOpenUnderTheirButton()
{
    QFETCH(QString, button);
    QFETCH(QString, menu);
    QFETCH(int, panel);
    QFETCH(QPoint, corner);
    Demo demo;
    demo.show();
    clickButton(demo.button(QStringLiteral("cmdNavigate(%1)").arg(panel)));
    auto *b = demo.button(button);
    QPoint openedAt;
    QString opened;
    // The empty caption cancels the menu, after its position and name have been stored.
    answerMenu(QString(), &openedAt, &opened);
    clickButton(b, b->dropDownRect().center());
    QCOMPARE(opened, menu);
    // Checks against the layout's figures first and the button's actual geometry next, so a button
    // that is itself misplaced fails here even if its menu follows it.
    QCOMPARE(openedAt, demo.window->mapToGlobal(corner / 15));
    // The button's bottom-left corner, directly under it.
    QCOMPARE(openedAt, b->mapToGlobal(QPoint(0, b->height())));
}

void NavigationTest::cancelledMenuChangesNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("choice");
    QTest::newRow("Next, Escape") << "cmdNav_Next" << QString();
    QTest::newRow("demo menu, Escape") << "cmdDropDown(0)" << QString();
    // An entry that is really chosen, unlike the Escape rows, yet it must leave the navigation
    // just as untouched.
    QTest::newRow("demo menu, menu item 2") << "cmdDropDown(2)"
                                            << "menu item 2";
}

void NavigationTest::cancelledMenuChangesNothing()
{
    QFETCH(QString, button);
    QFETCH(QString, choice);
    Demo demo;
    demo.show();
    clickButton(demo.button(QStringLiteral("cmdNavigate(2)")));
    demo.writes.clear();
    auto *b = demo.button(button);
    answerMenu(choice);
    clickButton(b, b->dropDownRect().center());
    QCOMPARE(demo.writes.size(), 1); // the pop-up itself, nothing after it
    QVERIFY(demo.writes.first().startsWith("PopupMenu"));
    QCOMPARE(demo.window->currentPanel(), 2);
    QCOMPARE(demo.pressedTabs(), QList<int>{2});
    QCOMPARE(demo.visiblePanels(), QStringList{"fraMode"});
}

void NavigationTest::groupCountWithGaps()
{
    Demo demo;
    const auto &groups = demo.window->controls().buttonGroups;
    QCOMPARE(groups.at("MyButton6")->buttons().size(), 6);
    // Index 2 is a gap and gives null, while 7 exists although the group has only six buttons. The
    // count is therefore no upper limit for the indexes.
    QVERIFY(!groups.at("MyButton6")->member(2));
    QVERIFY(groups.at("MyButton6")->member(7));
    QCOMPARE(groups.at("MyButton1")->buttons().size(), 13);
    QCOMPARE(groups.at("cmdNavigate")->buttons().size(), 6);
}

// Counts the paint events the widgets it watches get.
class PaintCounter : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only records the name; returning false lets the event go on, so the button still paints
        // itself.
        if (event->type() == QEvent::Paint)
            painted << watched->objectName();
        return false;
    }
    QStringList painted;
};

void NavigationTest::hoverRepaintsTheTabAlone_data()
{
    QTest::addColumn<int>("tab");
    // 0 lies in front of 1 and 2 behind it; 4 lies behind both neighbours.
    for (int tab : {0, 1, 2, 4, 5})
        QTest::addRow("cmdNavigate(%d)", tab) << tab;
}

void NavigationTest::hoverRepaintsTheTabAlone()
{
    QFETCH(int, tab);
    Demo demo;
    demo.show();
    PaintCounter counter;
    for (int i = 0; i < 6; ++i)
        demo.button(QStringLiteral("cmdNavigate(%1)").arg(i))->installEventFilter(&counter);
    const QPoint away(300, 40); // the banner, clear of every control
    // Starts with the pointer off every tab, so the later move is a real entry. The list is
    // cleared only after pending events have run, which keeps the first paints out of the count.
    QTest::mouseMove(demo.window, away);
    QCoreApplication::processEvents();
    counter.painted.clear();
    corvanta::Corvantav1 *hovered = demo.button(QStringLiteral("cmdNavigate(%1)").arg(tab));
    // The move is sent to the window, so the tab's centre has to be converted to window
    // coordinates.
    QTest::mouseMove(demo.window, hovered->mapTo(demo.window, hovered->rect().center()));
    // Waits for the hover to take effect before the pointer leaves, so that both changes of state
    // happen.
    QTRY_VERIFY(hovered->isHovered());
    QTest::mouseMove(demo.window, away);
    QTRY_VERIFY(!hovered->isHovered());
    QCoreApplication::sendPostedEvents();
    // Without this the loop below would pass on an empty list, even if hovering repainted nothing.
    QVERIFY(!counter.painted.isEmpty());
    for (const QString &name : std::as_const(counter.painted))
        QCOMPARE(name, hovered->objectName());
}

QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
