// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <corvanta/buttonfactory.h>

#include <QPluginLoader>
#include <QString>

#include <memory>

namespace host {

// Loads the button component the way a host loads an outside control: the plugin
// registered as "Corvanta.Corvantav1", from a folder beside the program.
class ComponentLoader
{
public:
    // The component's folder for a program in programDir: <programDir>/../<libdir>/corvanta,
    // the same relative place in the build tree and in the installed tree.
    static QString defaultFolder(const QString &programDir);

    // Loads the first plugin in folder that offers the component. On failure returns nullptr
    // and sets *error to what went wrong: the folder, or each file tried with the reason it
    // could not serve, in the plugin loader's own words where it gives them.
    corvanta::ButtonFactory *load(const QString &folder, QString *error);

private:
    std::unique_ptr<QPluginLoader> m_loader;
};

} // namespace host
