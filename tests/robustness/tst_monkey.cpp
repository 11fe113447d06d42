// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

// A seeded stream of random user input against the real window: clicks and presses anywhere,
// hovers, keys, pop-up menus chosen or cancelled, tooltips, palette changes, and the window
// closed from outside now and then. After every event the window must agree with itself and
// nothing may print a warning. A closed window is replaced by a new one and the run goes on.
//
// CORVANTA_MONKEY_SEED   seed (default 1; "random" picks one and prints it)
// CORVANTA_MONKEY_EVENTS number of events (default 2000)
// CORVANTA_MONKEY_RSS_EVERY print the resident set size every N events (default: never)
// CORVANTA_MONKEY_TRACE  1: print every event as it is sent (for a run that crashes)

#include "robustness.h"

#include <panels.h>

#include <QEventLoop>
#include <QFile>
#include <QHelpEvent>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStyle>
#include <QWindow>

#include <cstdio>
#include <random>

using corvanta::Corvantav1;

namespace {

using layout::panelOrder;

// Notices of the offscreen platform about what it cannot do; every other warning fails.
const char *const platformNotices[] = {
    "This plugin does not support raise\\(\\)",
    "This plugin does not support grabbing the keyboard",
    "This plugin does not support setting window masks",
    "This plugin does not support propagateSizeHints\\(\\)",
    "This plugin does not support setting window opacity",
};

// The lookahead rejects a message that is one of the notices from start to end, so failOnWarning,
// which fails on what matches, lets it through. A notice with more text after it does match and
// fails. The notices are patterns themselves, hence their escaped parentheses.
QRegularExpression anyWarningButPlatformNotices()
{
    QStringList notices;
    for (const char *n : platformNotices)
        notices << QString::fromLatin1(n);
    return QRegularExpression(QStringLiteral("^(?!(%1)$).*").arg(notices.join(u'|')),
                              QRegularExpression::DotMatchesEverythingOption);
}

// Unset and empty both mean the fallback. "random" yields a 32-bit value, and other text must be a
// whole decimal number: "20x" ends the program instead of running with a setting nobody asked for.
quint64 envNumber(const char *name, quint64 fallback)
{
    const QByteArray value = qgetenv(name);
    if (value.isEmpty())
        return fallback;
    if (value == "random")
        return QRandomGenerator::system()->generate();
    bool ok = false;
    const quint64 n = value.toULongLong(&ok);
    if (!ok)
        qFatal("%s: not a number: %s", name, value.constData());
    return n;
}

// The second field of statm is the resident set in pages, counted here as 4 kB each: 2500 pages
// give 10000. The result is -1 where the file cannot be read, as on systems without /proc.
long residentKilobytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLong() * 4 : -1;
}

// Sends the events from timer ticks, one event a tick, and checks the window after each. All
// choices are drawn from m_random in sequence, so a seed repeats a run only while the draws stay
// the same: one more pick() anywhere shifts everything after it. The standard leaves the
// distribution's algorithm open, so another standard library may also give another run.
class Monkey
{
public:
    Monkey(quint64 seed, quint64 events, quint64 rssEvery, bool trace)
        : m_random(seed), m_events(events), m_rssEvery(rssEvery), m_trace(trace)
    {
        app::installLayoutFonts();
        QString error;
        m_factory = m_loader.load(
            host::ComponentLoader::defaultFolder(QCoreApplication::applicationDirPath()), &error);
        if (!m_factory)
            qFatal("%s", qPrintable(error));
    }
    // The body runs before the members are destroyed, so a window still open goes while the loader
    // and the assets it was built with exist. Deleting a null pointer, when it is already gone,
    // does nothing.
    ~Monkey() { delete m_window; }

    void run()
    {
        QEventLoop loop;
        m_loop = &loop;
        timer(0)->start();
        loop.exec();
        // No timer may tick once this loop is gone, since step() would find m_loop pointing to a
        // dead local.
        for (auto &t : m_timers)
            t->stop();
        m_loop = nullptr;
    }

    QString failure() const { return m_failure; }
    quint64 done() const { return m_done; }
    int windows() const { return m_windowCount; }
    int menus() const { return m_menuCount; }
    int tooltips() const { return m_tooltipCount; }

private:
    // One timer per nesting level: a pop-up menu runs its own loop inside the event that
    // opened it, and a running timer does not fire again inside its own slot.
    QTimer *timer(int level)
    {
        // Timers are made on demand, each together with its entry in m_popupAtStart, so the two
        // vectors keep the same length and one index serves both. Holding them by unique_ptr keeps
        // a running timer at its address while the vector grows.
        while (int(m_timers.size()) <= level) {
            auto t = std::make_unique<QTimer>();
            t->setInterval(0);
            // Captured by value: the timer's index at creation is its level for good.
            const int l = int(m_timers.size());
            QObject::connect(t.get(), &QTimer::timeout, [this, l] { tick(l); });
            m_timers.push_back(std::move(t));
            m_popupAtStart.emplace_back();
        }
        return m_timers[size_t(level)].get();
    }

    void tick(int level)
    {
        // m_depth is the number of ticks on the stack, so only the timer of the innermost level
        // may act.
        if (level != m_depth)
            return;
        QWidget *popup = QApplication::activePopupWidget();
        // Inside an event, act only on a menu that event opened.
        if (level > 0 && (!popup || popup == m_popupAtStart[size_t(level - 1)]))
            return;
        ++m_depth;
        // Example: a click at level 0 starts with no popup and opens a menu, whose own loop lets
        // timer 1 tick. That tick finds a popup other than the recorded null and sends it an
        // event. Had the menu been open before the click, level 1 would wait and level 0 would go
        // on serving it.
        m_popupAtStart[size_t(level)] = popup;
        // The next level's timer runs only while this event is on the stack. If the event opens no
        // nested loop, it is stopped again without having fired.
        timer(level + 1)->start();
        step(level, popup);
        timer(level + 1)->stop();
        --m_depth;
    }

    bool finished() const { return m_done >= m_events || !m_failure.isEmpty(); }

    void step(int level, QWidget *popup)
    {
        // Winds the nesting down from the inside: each open popup gets an Escape so that its loop
        // returns, and the outer loop is quit only at level 0 with no popup left.
        if (finished()) {
            if (popup)
                QTest::keyClick(popup->windowHandle(), Qt::Key_Escape);
            else if (level == 0 && m_loop)
                m_loop->quit();
            return;
        }
        // A new window is made only at level 0 without a popup, never while a handler of the old
        // one may still be on the stack.
        if (level == 0 && !popup && !ensureWindow())
            return;
        const quint64 event = ++m_done; // events nested in this one count on from it
        if (auto *menu = qobject_cast<QMenu *>(popup))
            menuEvent(menu);
        else
            windowEvent();
        check();
        // Uses this event's own number, as m_done may have moved on: if event 500 opens a menu
        // that takes three more events, m_done is 503 here, but the line for 500 is still due.
        if (m_rssEvery && event % m_rssEvery == 0) {
            std::printf("monkey: %llu events, %d windows, resident %ld kB\n",
                        static_cast<unsigned long long>(event), m_windowCount, residentKilobytes());
            std::fflush(stdout);
        }
    }

    // A window that closed must be gone by the next turn of the event loop; then a new one.
    bool ensureWindow()
    {
        // m_window is a QPointer and turns null when the window is deleted. Until then each tick
        // returns without counting an event, and the 101st such tick in a row fails the run.
        if (m_window && !m_window->isVisible()) {
            if (++m_closedTicks > 100)
                fail(QStringLiteral("a closed window was never deleted"));
            return false;
        }
        m_closedTicks = 0;
        if (m_window)
            return true;
        // QTest keeps the held buttons in a global of its own, so it and m_mouseHeld are cleared
        // together. Otherwise the new window's first mouse events would still report the old
        // press.
        if (QTestPrivate::qtestMouseButtons) {
            QTestPrivate::qtestMouseButtons = {}; // the held button went with its window
            m_mouseHeld = false;
        }
        m_spaceHeld = false;
        m_window = new app::MainWindow(*m_factory, m_assets);
        m_window->runLoadStep();
        // Connected before the window is shown, so no opening by the user goes uncounted. The
        // lambda can hold this because the Monkey deletes its window before it goes itself.
        for (const auto &[name, menu] : m_window->controls().menus)
            QObject::connect(menu, &QMenu::aboutToShow, [this] { ++m_menuCount; });
        m_window->showCentred();
        m_window->activateWindow();
        ++m_windowCount;
        log(QStringLiteral("new window"));
        return true;
    }

    // Gives 0 to n - 1 and needs n of at least 1, which is why callers test their lists for
    // emptiness first. chance(30) is true for the draws 0 to 29.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool chance(int percent) { return pick(100) < percent; }
    QPoint pointIn(const QRect &r)
    {
        // The larger of 1 and the size keeps pick() valid for an empty rectangle, which then
        // yields its top left corner. Braces evaluate from left to right, so x is drawn before y
        // with any compiler and a seed keeps its points.
        return {r.left() + pick(qMax(1, r.width())), r.top() + pick(qMax(1, r.height()))};
    }

    QList<Corvantav1 *> visibleButtons(bool dropDownOnly = false) const
    {
        QList<Corvantav1 *> out;
        for (const auto &[name, b] : m_window->controls().buttons) {
            if (b->isVisible() && (!dropDownOnly || !b->dropDownRect().isEmpty()))
                out << b;
        }
        return out;
    }

    // A point in the window: on a button (its main or drop-down part) or anywhere.
    QPoint target()
    {
        // One draw decides: 0 and 1 aim at a drop-down part, 2 to 6 at any visible button, 7 to 9
        // anywhere in the window. With no suitable button the first two cases also fall through to
        // anywhere.
        const int what = pick(10);
        const auto buttons = visibleButtons(what < 2);
        if (what < 7 && !buttons.isEmpty()) {
            Corvantav1 *b = buttons[pick(int(buttons.size()))];
            const QRect part = what < 2 ? b->dropDownRect() : b->rect();
            // Events are sent to the window, so the point in the button is translated to window
            // coordinates.
            return b->mapTo(m_window.data(), pointIn(part));
        }
        return pointIn(m_window->rect());
    }

    void windowEvent()
    {
        QWindow *w = m_window->windowHandle();
        // The offscreen platform has no window manager to give the window back its
        // activation once a menu or tooltip window has taken it; keys go to the active one.
        if (!m_window->isActiveWindow()) {
            w->requestActivate();
            if (!QTest::qWaitForWindowActive(w))
                return fail(QStringLiteral("the window cannot be activated"));
        }
        // While the left button is held, window events are only moves and a release, each with
        // even odds. No key or second press comes between a press and its release.
        if (m_mouseHeld) {
            const QPoint at = target();
            if (chance(50)) {
                log(QStringLiteral("move held to %1,%2").arg(at.x()).arg(at.y()));
                QTest::mouseMove(w, at);
            } else {
                log(QStringLiteral("release at %1,%2").arg(at.x()).arg(at.y()));
                // Cleared before the release is sent: if the release opens a menu, the checks
                // nested in it already expect every button to be up.
                m_mouseHeld = false;
                QTest::mouseRelease(w, Qt::LeftButton, {}, at);
            }
            return;
        }
        // Out of 100 draws, 30 are clicks, 36 keys and 12 hovers. Closing the window gets half of
        // the last one, 0.5 percent, so that most events meet a window with some history behind
        // it.
        const int what = pick(100);
        if (what < 30) {
            const QPoint at = target();
            log(QStringLiteral("click %1,%2").arg(at.x()).arg(at.y()));
            QTest::mouseClick(w, Qt::LeftButton, {}, at);
        } else if (what < 33) {
            const QPoint at = target();
            log(QStringLiteral("double click %1,%2").arg(at.x()).arg(at.y()));
            QTest::mouseDClick(w, Qt::LeftButton, {}, at);
        } else if (what < 35) {
            const QPoint at = target();
            log(QStringLiteral("right click %1,%2").arg(at.x()).arg(at.y()));
            QTest::mouseClick(w, Qt::RightButton, {}, at);
        } else if (what < 40) {
            const QPoint at = target();
            log(QStringLiteral("press %1,%2").arg(at.x()).arg(at.y()));
            // Set before the press is sent, because a nested check() would otherwise report the
            // pressed button as stuck.
            m_mouseHeld = true;
            QTest::mousePress(w, Qt::LeftButton, {}, at);
        } else if (what < 52) {
            const QPoint at = target();
            log(QStringLiteral("hover %1,%2").arg(at.x()).arg(at.y()));
            QTest::mouseMove(w, at);
        } else if (what < 88) {
            keyEvent(w);
        } else if (what < 96) {
            tooltip();
        } else if (what < 98) {
            changePalette();
        } else if (what < 99 || chance(50)) {
            log(QStringLiteral("hover outside"));
            QTest::mouseMove(w, QPoint(0, 0));
        } else {
            closeFromOutside();
        }
    }

    void keyEvent(QWindow *w)
    {
        struct Key
        {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char *name;
        };
        // Tab is listed twice to double its share to 2 in 14, which moves the focus around more
        // often.
        static const Key keys[] = {
            {Qt::Key_Tab, {}, "Tab"},
            {Qt::Key_Tab, {}, "Tab"},
            {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
            {Qt::Key_Space, {}, "Space"},
            {Qt::Key_Return, {}, "Return"},
            {Qt::Key_Enter, {}, "Enter"},
            {Qt::Key_Down, Qt::AltModifier, "Alt+Down"},
            {Qt::Key_F4, {}, "F4"},
            {Qt::Key_Escape, {}, "Escape"},
            {Qt::Key_Left, {}, "Left"},
            {Qt::Key_Right, {}, "Right"},
            {Qt::Key_Up, {}, "Up"},
            {Qt::Key_Down, {}, "Down"},
            {Qt::Key_Alt, {}, "Alt"},
        };
        // A held Space is released by the next key event, whatever would have been drawn. Mouse
        // events, tooltips and palette changes can still fall in between.
        if (m_spaceHeld) {
            log(QStringLiteral("release Space"));
            m_spaceHeld = false;
            QTest::keyRelease(w, Qt::Key_Space);
            return;
        }
        const Key &k = keys[pick(int(std::size(keys)))];
        if (k.key == Qt::Key_Space && chance(30)) {
            log(QStringLiteral("press Space"));
            m_spaceHeld = true;
            QTest::keyPress(w, Qt::Key_Space);
            return;
        }
        log(QString::fromLatin1(k.name));
        QTest::keyClick(w, k.key, k.modifiers);
    }

    void tooltip()
    {
        const auto buttons = visibleButtons();
        if (buttons.isEmpty())
            return;
        Corvantav1 *b = buttons[pick(int(buttons.size()))];
        // Mostly on the button, sometimes just beside it.
        const QPoint at =
            chance(85) ? pointIn(b->rect()) : QPoint(b->width() + 2, pick(b->height()));
        log(QStringLiteral("tooltip %1 at %2,%3").arg(b->objectName()).arg(at.x()).arg(at.y()));
        // Sent straight to the button, without the hover delay that normally comes first. The
        // event needs both positions, local and global, for the same point.
        QHelpEvent help(QEvent::ToolTip, at, b->mapToGlobal(at));
        QApplication::sendEvent(b, &help);
        // Counts at most one tooltip per event: any visible top-level widget that is neither the
        // window nor a menu.
        for (QWidget *w : robust::otherTopLevels(m_window)) {
            if (!qobject_cast<QMenu *>(w)) {
                ++m_tooltipCount;
                break;
            }
        }
    }

    // The palette belongs to the application, so a change reaches windows created later too, until
    // the next change. A palette made from one colour takes it for buttons and derives the other
    // roles; the third case uses 24 random bits as that colour.
    void changePalette()
    {
        const int which = pick(3);
        log(QStringLiteral("palette %1").arg(which));
        if (which == 0)
            QApplication::setPalette(QApplication::style()->standardPalette());
        else if (which == 1)
            QApplication::setPalette(QPalette(QColor(53, 53, 53)));
        else
            QApplication::setPalette(QPalette(QColor::fromRgb(m_random() & 0xFFFFFF)));
    }

    void closeFromOutside()
    {
        log(QStringLiteral("window manager closes the window"));
        // Only asks for the close. What becomes of the window is seen later, by ensureWindow() at
        // level 0.
        m_window->windowHandle()->close();
    }

    void menuEvent(QMenu *menu)
    {
        QWindow *w = menu->windowHandle();
        QList<QAction *> actions;
        for (QAction *a : menu->actions()) {
            if (a->isVisible())
                actions << a;
        }
        // With no visible action, draws below 45 fall through to the arrow keys. From 88 on the
        // draw needs a visible window to click or close; without one it becomes an Escape, so a
        // menu left over a closed window still ends.
        const int what = pick(100);
        if (what < 30 && !actions.isEmpty()) {
            QAction *a = actions[pick(int(actions.size()))];
            log(QStringLiteral("menu: click %1").arg(a->text()));
            QTest::mouseClick(w, Qt::LeftButton, {}, pointIn(menu->actionGeometry(a)));
        } else if (what < 45 && !actions.isEmpty()) {
            QAction *a = actions[pick(int(actions.size()))];
            log(QStringLiteral("menu: hover %1").arg(a->text()));
            QTest::mouseMove(w, pointIn(menu->actionGeometry(a)));
        } else if (what < 65) {
            const Qt::Key key = pick(2) ? Qt::Key_Down : Qt::Key_Up;
            log(QStringLiteral("menu: arrow"));
            QTest::keyClick(w, key);
        } else if (what < 75) {
            log(QStringLiteral("menu: Return"));
            QTest::keyClick(w, Qt::Key_Return);
        } else if (what < 88) {
            log(QStringLiteral("menu: Escape"));
            QTest::keyClick(w, Qt::Key_Escape);
        } else if (what < 97 && m_window && m_window->isVisible()) {
            const QPoint at = target();
            log(QStringLiteral("menu: click outside at %1,%2").arg(at.x()).arg(at.y()));
            QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, {}, at);
        } else if (m_window && m_window->isVisible()) {
            closeFromOutside();
        } else {
            log(QStringLiteral("menu: Escape"));
            QTest::keyClick(w, Qt::Key_Escape);
        }
    }

    void check()
    {
        // A closed or deleted window has no state to agree with, so nothing is checked until the
        // next one.
        if (!m_window || !m_window->isVisible())
            return;
        const int current = m_window->currentPanel();
        if (current < 0 || current > 5)
            return fail(QStringLiteral("CurrentPanel is %1").arg(current));
        // Comparing whole lists catches no tab, a wrong tab and several tabs alike: with panel 2
        // current, [2,3] fails just as [] does.
        QList<int> pressed;
        for (int i = 0; i < 6; ++i) {
            if (m_window->controls().button(QStringLiteral("cmdNavigate(%1)").arg(i))->value())
                pressed << i;
        }
        if (pressed != QList<int>{current})
            return fail(QStringLiteral("tabs pressed: %1, CurrentPanel %2")
                            .arg(toText(pressed))
                            .arg(current));
        QList<int> visible;
        for (int i = 0; i < int(panelOrder.size()); ++i) {
            // isHidden() asks about the panel's own flag, not whether its parents are on screen.
            // The index in panelOrder is taken as the panel's number.
            if (!m_window->controls().panel(QString::fromLatin1(panelOrder[size_t(i)]))->isHidden())
                visible << i;
        }
        if (visible != QList<int>{current})
            return fail(QStringLiteral("panels shown: %1, CurrentPanel %2")
                            .arg(toText(visible))
                            .arg(current));
        // With neither the mouse nor Space held, every release has been sent, so no button has a
        // reason to be down.
        if (!m_mouseHeld && !m_spaceHeld) {
            for (const auto &[name, b] : m_window->controls().buttons) {
                if (b->isDown())
                    return fail(
                        QStringLiteral("%1 stays down after its release (%2focused, %3hovered)")
                            .arg(name, b->hasFocus() ? "" : "not ", b->isHovered() ? "" : "not "));
            }
        }
    }

    static QString toText(const QList<int> &list)
    {
        QStringList out;
        for (int i : list)
            out << QString::number(i);
        return QLatin1Char('[') + out.join(u',') + QLatin1Char(']');
    }

    void log(const QString &what)
    {
        const QWidget *focus = QApplication::focusWidget();
        // Both texts go into one arg() call, which replaces them in a single pass. A "%3" inside a
        // menu text is thus left alone.
        m_recent << QStringLiteral("%1: %2 [focus %3]")
                        .arg(m_done)
                        .arg(what, focus ? focus->objectName() : QStringLiteral("none"));
        if (m_recent.size() > 25)
            m_recent.removeFirst();
        // Callers log before they send the event, and the line is flushed at once, so after a
        // crash the last line printed names the event that caused it.
        if (m_trace) {
            std::printf("monkey: event %s\n", qPrintable(m_recent.last()));
            std::fflush(stdout);
        }
    }

    void fail(const QString &why)
    {
        // Keeps the first failure, since later ones may only follow from it. Setting it also makes
        // finished() true, which ends the run.
        if (m_failure.isEmpty())
            m_failure = QStringLiteral("after event %1: %2\nlast events:\n  %3")
                            .arg(m_done)
                            .arg(why, m_recent.join(QStringLiteral("\n  ")));
    }

    std::mt19937_64 m_random;
    quint64 m_events, m_rssEvery, m_done = 0;
    bool m_trace;
    host::ComponentLoader m_loader;
    corvanta::ButtonFactory *m_factory = nullptr;
    host::AssetLibrary m_assets;
    QPointer<app::MainWindow> m_window;
    std::vector<std::unique_ptr<QTimer>> m_timers;
    std::vector<QPointer<QWidget>> m_popupAtStart;
    QEventLoop *m_loop = nullptr;
    int m_depth = 0;
    int m_closedTicks = 0;
    bool m_mouseHeld = false;
    bool m_spaceHeld = false;
    int m_windowCount = 0, m_menuCount = 0, m_tooltipCount = 0;
    QStringList m_recent;
    QString m_failure;
};

} // namespace

class MonkeyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomInputKeepsTheWindowConsistent();
};

void MonkeyTest::randomInputKeepsTheWindowConsistent()
{
    const quint64 seed = envNumber("CORVANTA_MONKEY_SEED", 1);
    const quint64 events = envNumber("CORVANTA_MONKEY_EVENTS", 2000);
    const quint64 rssEvery = envNumber("CORVANTA_MONKEY_RSS_EVERY", 0);
    std::printf("monkey: seed %llu, %llu events\n", static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(events));
    std::fflush(stdout);
    // Set before the Monkey exists, so warnings from loading the component and creating the first
    // window count as well.
    QTest::failOnWarning(anyWarningButPlatformNotices());
    // Saved because changePalette() alters the whole application, and put back once the run is
    // over.
    const QPalette palette = QApplication::palette();

    Monkey monkey(seed, events, rssEvery, envNumber("CORVANTA_MONKEY_TRACE", 0) != 0);
    monkey.run();
    QApplication::setPalette(palette);

    std::printf("monkey: seed %llu: %llu events, %d windows, %d menus, %d tooltips\n",
                static_cast<unsigned long long>(seed),
                static_cast<unsigned long long>(monkey.done()), monkey.windows(), monkey.menus(),
                monkey.tooltips());
    std::fflush(stdout);
    if (!monkey.failure().isEmpty())
        std::printf("monkey: seed %llu fails %s\n", static_cast<unsigned long long>(seed),
                    qPrintable(monkey.failure()));
    // The message is cut to its first line; the full text with the recent events has just been
    // printed.
    QVERIFY2(monkey.failure().isEmpty(), qPrintable(monkey.failure().section(u'\n', 0, 0)));
    // step() tests finished() before it counts, nested events included, so a run without failure
    // stops at exactly the number asked for.
    QCOMPARE(monkey.done(), events);
}

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
