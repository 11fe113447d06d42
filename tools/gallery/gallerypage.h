// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QString>

#include <functional>

namespace gallery {

// One picture the gallery writes: <name>@1x.png and <name>@2x.png, or for a page that can only
// be drawn at the screen's own scale (a whole window), <name>@<that scale>x.png.
struct GalleryPage
{
    QString name;
    std::function<QImage(qreal scale)> render;
    bool screenScaleOnly = false;
};

} // namespace gallery
