// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <corvanta/pictureasset.h>

#include <QHash>
#include <QString>

namespace host {

// The program's pictures by name, each loaded once from the resources on first use, so every
// setting and button that names an asset holds the same picture.
class AssetLibrary
{
public:
    corvanta::PictureAsset picture(const QString &name);

private:
    QHash<QString, corvanta::PictureAsset> m_loaded;
};

} // namespace host
