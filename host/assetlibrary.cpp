// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "assetlibrary.h"

#include <assetnames.h>
#include <decodedimage.h>

namespace host {
namespace {

// Serves pictures by name through a cache. picture() answers from m_loaded when it can; otherwise
// it builds the asset from decoded images, or from the file when there are none, and stores it.
// pictureForm() is used only with decoded images, whose form it looks up in the asset table; a
// name not listed there counts as a bitmap.
corvanta::PictureAsset::Form pictureForm(const QString &name)
{
    for (const assets::AssetName &asset : assets::assetNames()) {
        if (name == QLatin1String(asset.name)) {
            switch (asset.form) {
            case assets::AssetForm::Icon:
                return corvanta::PictureAsset::Form::Icon;
            case assets::AssetForm::Bitmap:
                return corvanta::PictureAsset::Form::Bitmap;
            case assets::AssetForm::Jpeg:
                return corvanta::PictureAsset::Form::Jpeg;
            }
        }
    }
    return corvanta::PictureAsset::Form::Bitmap;
}

} // namespace

corvanta::PictureAsset AssetLibrary::picture(const QString &name)
{
    if (auto it = m_loaded.constFind(name); it != m_loaded.constEnd())
        return *it;
    // A name the program has no picture for gives a picture without images, drawn as none.
    const QString path = assets::assetPath(name);
    corvanta::PictureAsset asset;
    if (path.isEmpty())
        asset = corvanta::PictureAsset(name, corvanta::PictureAsset::Form::Bitmap, {});
    else if (QList<QImage> decoded = assets::decodedImages(assets::decodedImagePath(name));
             !decoded.isEmpty())
        asset = corvanta::PictureAsset(name, pictureForm(name), std::move(decoded));
    else
        asset = corvanta::PictureAsset::fromFile(name, path);
    // The empty picture of an unknown name is stored as well, so asking for it again costs one
    // hash lookup.
    m_loaded.insert(name, asset);
    return asset;
}

} // namespace host
