// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "buttongroup.h"

namespace host {

// Registers each button under its index as the QButtonGroup id and passes its drop-down signal on
// with that index.
ButtonGroup::ButtonGroup(QString name, QObject *parent)
    : QButtonGroup(parent), m_name(std::move(name))
{
    // QButtonGroup starts out exclusive.
    setExclusive(false);
}

void ButtonGroup::add(int index, corvanta::Corvantav1 *button)
{
    addButton(button, index);
    connect(button, &corvanta::Corvantav1::dropDownClicked, this,
            [this, index] { Q_EMIT dropDownClicked(index); });
}

corvanta::Corvantav1 *ButtonGroup::member(int index) const
{
    // An index that was never added gives nullptr.
    return qobject_cast<corvanta::Corvantav1 *>(button(index));
}

} // namespace host
