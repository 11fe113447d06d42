// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "assetlibrary.h"

#include <assetnames.h>

namespace host {

corvanta::PictureAsset AssetLibrary::picture(const QString &name)
{
    if (auto it = m_loaded.constFind(name); it != m_loaded.constEnd())
        return *it;
    // A name the program has no picture for gives a picture without images, drawn as none.
    const QString path = assets::assetPath(name);
    const corvanta::PictureAsset asset =
        path.isEmpty() ? corvanta::PictureAsset(name, corvanta::PictureAsset::Form::Bitmap, {})
                       : corvanta::PictureAsset::fromFile(name, path);
    m_loaded.insert(name, asset);
    return asset;
}

} // namespace host
