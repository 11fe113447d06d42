// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "hostsettings.h"

namespace host {

// Copies a button's layout entries into a settings record, resolving asset names to pictures
// through the library and passing other values on in their own type.
corvanta::ButtonSettings buttonSettings(const layout::ControlDef &button, AssetLibrary &assets)
{
    corvanta::ButtonSettings settings;
    for (const auto &entry : button.settings) {
        const QString name = QString::fromLatin1(entry.name);
        std::visit(
            [&](const auto &v) {
                using T = std::decay_t<decltype(v)>;
                // Decided at compile time, since the other alternatives have no name member to
                // read.
                if constexpr (std::is_same_v<T, layout::AssetRef>)
                    settings.set(name, assets.picture(QString::fromLatin1(v.name)));
                else
                    settings.set(name, v);
            },
            entry.value);
    }
    return settings;
}

} // namespace host
