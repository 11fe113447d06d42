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

// Makes a new button accessible: installs the interface factory the first time, and from
// now on tells assistive technology of changes to the button's pressed and checked state,
// caption and tooltip text.
void makeAccessible(Corvantav1 *button);

// The caption as read: '&' marks the mnemonic and is dropped, "&&" is one '&'.
QString captionText(const QString &caption);

} // namespace corvanta
