// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

/// \file
/// The interface of the Corvanta plugin.
#pragma once

#include <corvanta/buttonsettings.h>
#include <corvanta/corvantav1.h>

#include <QtPlugin>

namespace corvanta {

/// What the Corvanta plugin offers a host: buttons made from settings records.
class ButtonFactory
{
public:
    /// Destroys the factory.
    virtual ~ButtonFactory() = default;
    /// The class the plugin registers, "Corvantav1".
    virtual QString className() const = 0;
    /// As Corvantav1::create(): nullptr and *error set when the record is rejected.
    virtual Corvantav1 *createButton(const ButtonSettings &settings, QWidget *parent,
                                     QString *error) = 0;
};

} // namespace corvanta

/// The interface id of ButtonFactory, for qobject_cast and Q_PLUGIN_METADATA.
#define CorvantaButtonFactory_iid "Corvanta.Corvantav1"
Q_DECLARE_INTERFACE(corvanta::ButtonFactory, CorvantaButtonFactory_iid)
