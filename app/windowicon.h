// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <corvanta/pictureasset.h>

#include <QIcon>

namespace app {

// The window's icon from a picture: one pixmap per size, the deepest image of each size. The
// picture is decoded only when the icon is first drawn or measured; a window system that shows
// no icons never asks.
QIcon iconOfPicture(const corvanta::PictureAsset &asset);

} // namespace app
