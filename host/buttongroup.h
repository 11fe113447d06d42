// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <corvanta/corvantav1.h>

#include <QButtonGroup>

namespace host {

// The buttons that share one name, told apart by index: a QButtonGroup whose ids are the
// indices (idClicked() serves the Click handler), not exclusive, since the host writes every
// member's Value itself. It adds the drop-down part's event, with the member's index.
class ButtonGroup : public QButtonGroup
{
    Q_OBJECT

public:
    explicit ButtonGroup(QString name, QObject *parent = nullptr);

    void add(int index, corvanta::Corvantav1 *button);
    corvanta::Corvantav1 *member(int index) const;
    QString name() const { return m_name; }

Q_SIGNALS:
    void dropDownClicked(int index);

private:
    QString m_name;
};

} // namespace host
