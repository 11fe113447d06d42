#pragma once

#include <QImage>
#include <QString>

#include <functional>

namespace gallery {

// One picture the gallery writes: <name>@1x.png and <name>@2x.png.
struct GalleryPage
{
    QString name;
    std::function<QImage(qreal scale)> render;
};

} // namespace gallery
