// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "colour.h"

#include <QImage>
#include <QString>

namespace assetgen {

// The SVG drawn into an ARGB32 image (not premultiplied) of the given size; a file that
// cannot be read is fatal, since every asset must come from its source.
QImage renderSvg(const QString &path, QSize size);

// Hard edges for pictures without alpha: opaque pixels keep their colour, the rest become
// background.
QImage flattened(const QImage &argb, Rgb background);

// The shape alone: opaque pixels in foreground, the rest in background.
QImage silhouette(const QImage &argb, Rgb foreground, Rgb background);

} // namespace assetgen
