// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "gallerypage.h"

#include <assetlibrary.h>

#include <vector>

namespace gallery {

// The whole window on each of its six panels, as start-up builds it (window-main-info and so
// on), at the screen's scale: QT_SCALE_FACTOR=2 gives the @2x pictures.
std::vector<GalleryPage> panelPages(host::AssetLibrary &assets);

} // namespace gallery
