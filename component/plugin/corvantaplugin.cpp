// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "corvantaplugin.h"

namespace corvanta {

QString CorvantaPlugin::className() const
{
    return QStringLiteral("Corvantav1");
}

// The host receives whatever Corvantav1::create returns; parent and error are handed on as they
// came, with no check here.
Corvantav1 *CorvantaPlugin::createButton(const ButtonSettings &settings, QWidget *parent,
                                         QString *error)
{
    return Corvantav1::create(settings, parent, error);
}

} // namespace corvanta
