#pragma once

#include <corvanta/corvantav1.h>

#include <QObject>

#include <map>

namespace host {

// The buttons that share one name, told apart by index. One handler serves every member and
// receives the index of the member that raised the event.
class ButtonGroup : public QObject
{
    Q_OBJECT

public:
    explicit ButtonGroup(QString name, QObject *parent = nullptr);

    void add(int index, corvanta::Corvantav1 *button);
    corvanta::Corvantav1 *member(int index) const;
    int count() const { return int(m_members.size()); }
    QString name() const { return m_name; }
    const std::map<int, corvanta::Corvantav1 *> &members() const { return m_members; }

Q_SIGNALS:
    void clicked(int index);
    void dropDownClicked(int index);

private:
    QString m_name;
    std::map<int, corvanta::Corvantav1 *> m_members;
};

} // namespace host
