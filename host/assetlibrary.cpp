// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "assetlibrary.h"

#include <assetnames.h>

namespace host {

AssetLibrary::~AssetLibrary() = default;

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

void AssetLibrary::readAhead(const QString &name)
{
    if (m_reader.joinable())
        m_reader.join();
    // The picture reads its file once, whichever thread asks first; the other waits for it.
    m_reader = std::jthread([asset = picture(name)] { asset.images(); });
}

} // namespace host
