/*
 * Finds a picture by bare name among the embedded resources and remembers the result, so each name
 * is probed once.
 */
#include "assetlibrary.h"

#include <QFile>

namespace host {

corvanta::PictureAsset AssetLibrary::picture(const QString &name)
{
    if (auto it = m_loaded.constFind(name); it != m_loaded.constEnd())
        return *it;
    corvanta::PictureAsset asset(name, corvanta::PictureAsset::Form::Bitmap, {});
    // The first suffix that exists wins: an .ico hides a .bmp of the same name.
    for (const char *suffix : {".ico", ".bmp", ".jpg"}) {
        const QString path = QStringLiteral(":/assets/") + name + QLatin1String(suffix);
        if (QFile::exists(path)) {
            asset = corvanta::PictureAsset::fromFile(name, path);
            break;
        }
    }
    // A name without a file is stored too, as the empty bitmap asset.
    m_loaded.insert(name, asset);
    return asset;
}

} // namespace host
