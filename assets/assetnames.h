// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <span>

namespace assets {

enum class AssetForm
{
    Icon,
    Bitmap,
    Jpeg
};

// One picture of the program and where the resources of corvanta_assets hold it.
struct AssetName
{
    const char *name;         // as the layout names it: "FolderStarIcon"
    const char *resourcePath; // ":/assets/FolderStarIcon.ico"
    AssetForm form;
};

// Every picture compiled into corvanta_assets.
std::span<const AssetName> assetNames();

// The resource path of the named picture, or an empty string for a name that is none.
QString assetPath(QStringView name);

} // namespace assets
