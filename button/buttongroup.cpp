/*
 * Forwards each member button's signals as the group's own, with the index the button was added
 * under.
 */
#include "buttongroup.h"

namespace host {

ButtonGroup::ButtonGroup(QString name, QObject *parent) : QObject(parent), m_name(std::move(name))
{
}

void ButtonGroup::add(int index, corvanta::Corvantav1 *button)
{
    m_members[index] = button;
    connect(button, &corvanta::Corvantav1::clicked, this, [this, index] { Q_EMIT clicked(index); });
    connect(button, &corvanta::Corvantav1::dropDownClicked, this,
            [this, index] { Q_EMIT dropDownClicked(index); });
    // destroyed() comes from the QObject destructor, when the Corvantav1 part is already gone, so
    // the entry is erased by index, without touching the button.
    connect(button, &QObject::destroyed, this, [this, index] { m_members.erase(index); });
}

corvanta::Corvantav1 *ButtonGroup::member(int index) const
{
    auto it = m_members.find(index);
    return it == m_members.end() ? nullptr : it->second;
}

} // namespace host
