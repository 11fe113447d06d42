#pragma once

#include "../app/demofixture.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <functional>

namespace robust {

// Runs action on the pop-up menu as soon as one is open (QMenu::exec spins its own loop,
// so the test has to act from a timer inside it). Gives up after about two seconds.
inline void onMenuOpen(std::function<void(QMenu *)> action, int triesLeft = 400)
{
    QTimer::singleShot(5, [action = std::move(action), triesLeft]() mutable {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            action(menu);
            return;
        }
        if (triesLeft > 0)
            onMenuOpen(std::move(action), triesLeft - 1);
    });
}

// Chooses the entry with the caption; an empty caption cancels with Escape.
inline void choose(QMenu *menu, const QString &caption)
{
    if (caption.isEmpty()) {
        QTest::keyClick(menu, Qt::Key_Escape);
        return;
    }
    for (QAction *action : menu->actions()) {
        if (action->text() == caption) {
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
            return;
        }
    }
    qFatal("no menu entry %s", qPrintable(caption));
}

// Visible top-level widgets other than the window: menus, tooltips, message boxes.
inline QWidgetList otherTopLevels(const QWidget *window)
{
    QWidgetList out;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != window && w->isVisible())
            out << w;
    }
    return out;
}

inline void clickAt(QWidget *widget, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
}
inline void clickDropDown(corvanta::Corvantav1 *button)
{
    clickAt(button, button->dropDownRect().center());
}

} // namespace robust
