// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <corvanta/buttonfactory.h>

#include <QObject>

namespace corvanta {

// The component as a host loads it: a plugin whose interface id is "Corvanta.Corvantav1".
class CorvantaPlugin : public QObject, public ButtonFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CorvantaButtonFactory_iid FILE "corvantaplugin.json")
    Q_INTERFACES(corvanta::ButtonFactory)

public:
    QString className() const override;
    Corvantav1 *createButton(const ButtonSettings &settings, QWidget *parent,
                             QString *error) override;
};

} // namespace corvanta
