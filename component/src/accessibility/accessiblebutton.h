// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

namespace corvanta {

class Corvantav1;

// A button as assistive technology sees it: its caption as name, without the mnemonic
// marker; its tooltip text as description unless the program gave it one; a push button, a
// toggle button as a check box with its checked state (or as a page tab, selected when
// pressed, where its container lists it in a page tab list), or in drop-down mode a button
// with a menu; the actions press (and toggle), and showMenu for the drop-down part, which
// returns before the menu opens.
class AccessibleButton : public QAccessibleWidget
{
public:
    explicit AccessibleButton(Corvantav1 *button);

    QAccessibleInterface *parent() const override;
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    Corvantav1 *button() const;
    bool isPageTab() const;
};

// Installs the interface factory of the buttons and their tooltips, the first time only.
void installAccessibleFactory();

// What the button tells assistive technology of itself; QAbstractButton tells the checked
// state and the caption's name changes. The button reports these from its own event handlers
// rather than through a watcher object or connections of its own, which would cost every
// button memory and time to make and destroy.
void tellStateChange(Corvantav1 *button, QAccessible::State changed);
void tellPressedChange(Corvantav1 *button);  // the pressed look came or went
void tellSelectedChange(Corvantav1 *button); // a toggle button read as a page tab
void tellDescriptionChange(Corvantav1 *button);

// The caption as read: '&' marks the mnemonic and is dropped, "&&" is one '&'.
QString captionText(const QString &caption);

} // namespace corvanta
