// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "windowicon.h"

#include <assetnames.h>
#include <decodedimage.h>

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <map>
#include <memory>

namespace app {
namespace {

QIcon decodedIcon(const corvanta::PictureAsset &asset)
{
    // One pixmap per size, the deepest image of that size: decoded when the program was
    // built, else read from the file now.
    QList<QImage> bySize = assets::decodedImages(assets::decodedWindowIconPath(asset.name()));
    if (bySize.isEmpty())
        bySize = assets::iconImagesBySize(assets::assetPath(asset.name()));
    QIcon icon;
    for (const QImage &image : bySize)
        icon.addPixmap(QPixmap::fromImage(image));
    if (!icon.isNull())
        return icon;
    // Not a file of several images: the picture as it was loaded.
    std::map<int, QImage> images;
    for (const QImage &image : asset.images()) {
        QImage &slot = images[image.width()];
        if (slot.isNull() || image.depth() >= slot.depth())
            slot = image;
    }
    for (const auto &[side, image] : images)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

// Decodes the picture the first time a pixmap, a size or a paint is asked of it. Until then
// the icon counts as present: the asset is one of the program's own.
class DeferredIconEngine : public QIconEngine
{
public:
    explicit DeferredIconEngine(corvanta::PictureAsset asset) : m_asset(std::move(asset)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return m_decoded && m_icon.isNull(); }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine *clone() const override { return new DeferredIconEngine(*this); }

private:
    const QIcon &icon()
    {
        if (!m_decoded) {
            m_decoded = true;
            m_icon = decodedIcon(m_asset);
        }
        return m_icon;
    }

    corvanta::PictureAsset m_asset;
    bool m_decoded = false;
    QIcon m_icon;
};

} // namespace

QIcon iconOfPicture(const corvanta::PictureAsset &asset)
{
    return QIcon(new DeferredIconEngine(asset));
}

} // namespace app
