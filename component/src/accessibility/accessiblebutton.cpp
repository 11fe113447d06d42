// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "accessiblebutton.h"

#include "../tooltip/tooltipwindow.h"

#include <corvanta/corvantav1.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>

namespace corvanta {

namespace {

QAccessibleInterface *buttonFactory(const QString &, QObject *object)
{
    if (auto *button = qobject_cast<Corvantav1 *>(object))
        return new AccessibleButton(button);
    if (auto *tooltip = qobject_cast<TooltipWindow *>(object))
        return new QAccessibleWidget(tooltip, QAccessible::ToolTip);
    return nullptr;
}

// The key that does what an action does, Qt::Key_unknown for none. The action sends it, so
// that it takes the button's own path and raises its events in their usual order.
Qt::Key keyOf(const QString &action, Corvantav1::Mode mode)
{
    if (action == QAccessibleActionInterface::pressAction() ||
        (action == QAccessibleActionInterface::toggleAction() && mode == Corvantav1::Mode::Toggle))
        return Qt::Key_Return;
    if (action == QAccessibleActionInterface::showMenuAction() &&
        mode == Corvantav1::Mode::DropDown)
        return Qt::Key_F4;
    return Qt::Key_unknown;
}

} // namespace

QString captionText(const QString &caption)
{
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        text += caption[i];
    }
    return text;
}

AccessibleButton::AccessibleButton(Corvantav1 *button) : QAccessibleWidget(button) {}

Corvantav1 *AccessibleButton::button() const
{
    return static_cast<Corvantav1 *>(widget());
}

QString AccessibleButton::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        if (!button()->accessibleName().isEmpty())
            return button()->accessibleName();
        return captionText(button()->caption());
    case QAccessible::Description:
        if (!button()->accessibleDescription().isEmpty())
            return button()->accessibleDescription();
        return button()->toolTipText();
    case QAccessible::Accelerator: {
        const QKeySequence mnemonic = QKeySequence::mnemonic(button()->caption());
        return mnemonic.toString(QKeySequence::NativeText);
    }
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessibleInterface *AccessibleButton::parent() const
{
    // A container's interface may group some of its children under an interface of its own,
    // as a window does its tab buttons under a page tab list: the parent is the one that lists
    // the button among its children.
    QAccessibleInterface *container = QAccessibleWidget::parent();
    if (!container || container->indexOfChild(this) >= 0)
        return container;
    for (int i = 0; i < container->childCount(); ++i) {
        QAccessibleInterface *group = container->child(i);
        if (group && group->object() != button() && group->indexOfChild(this) >= 0)
            return group;
    }
    return container;
}

bool AccessibleButton::isPageTab() const
{
    if (button()->mode() != Corvantav1::Mode::Toggle)
        return false;
    const QAccessibleInterface *container = parent();
    return container && container->role() == QAccessible::PageTabList;
}

QAccessible::Role AccessibleButton::role() const
{
    switch (button()->mode()) {
    case Corvantav1::Mode::Toggle:
        // Qt's bridge has no toggle button role: a check box is read as "checked", as
        // Qt's own checkable buttons are.
        return isPageTab() ? QAccessible::PageTab : QAccessible::CheckBox;
    case Corvantav1::Mode::DropDown:
        return QAccessible::ButtonMenu;
    case Corvantav1::Mode::Push:
        break;
    }
    return QAccessible::Button;
}

QAccessible::State AccessibleButton::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.pressed = button()->isDown();
    switch (button()->mode()) {
    case Corvantav1::Mode::Toggle:
        if (isPageTab()) {
            s.selectable = true;
            s.selected = button()->value();
        } else {
            s.checkable = true;
            s.checked = button()->value();
        }
        break;
    case Corvantav1::Mode::DropDown:
        s.hasPopup = true;
        break;
    case Corvantav1::Mode::Push:
        break;
    }
    return s;
}

QStringList AccessibleButton::actionNames() const
{
    QStringList names;
    if (button()->isEnabled()) {
        names << pressAction();
        if (button()->mode() == Corvantav1::Mode::Toggle)
            names << toggleAction();
        if (button()->mode() == Corvantav1::Mode::DropDown)
            names << showMenuAction();
    }
    return names + QAccessibleWidget::actionNames();
}

void AccessibleButton::doAction(const QString &actionName)
{
    const Qt::Key key = keyOf(actionName, button()->mode());
    if (key == Qt::Key_unknown || !button()->isEnabled()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    if (key == Qt::Key_F4) {
        // The menu runs its own event loop until it closes: the caller, often in another
        // process waiting for the reply, must not wait that long.
        QCoreApplication::postEvent(button(), new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
        return;
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(button(), &press);
}

QStringList AccessibleButton::keyBindingsForAction(const QString &actionName) const
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(button()->caption());
    if (actionName == pressAction() && !mnemonic.isEmpty())
        return {mnemonic.toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

void installAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(buttonFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void tellStateChange(Corvantav1 *button, QAccessible::State changed)
{
    QAccessibleStateChangeEvent e(button, changed);
    QAccessible::updateAccessibility(&e);
}

void tellPressedChange(Corvantav1 *button)
{
    QAccessible::State changed;
    changed.pressed = true;
    tellStateChange(button, changed);
}

void tellSelectedChange(Corvantav1 *button)
{
    QAccessible::State changed;
    changed.selected = true;
    tellStateChange(button, changed);
}

void tellDescriptionChange(Corvantav1 *button)
{
    QAccessibleEvent e(button, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&e);
}

} // namespace corvanta
