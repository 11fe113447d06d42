// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include <QObject>
#include <QtPlugin>

// A plugin of another interface, for the component loader's test: a file in the right place
// that is a plugin, but not the component.
class OtherPlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Acme.Gadgetv2")
};

#include "otherplugin.moc"
