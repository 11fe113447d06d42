// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "../app/demofixture.h"

#include <QApplication>

namespace robust {

using ::choose;
using ::onMenuOpen;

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
