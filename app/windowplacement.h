// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace app {

// Where a window frame of the given size goes on a screen's available area: centred, except
// that a frame larger than the area keeps its top-left corner in it, so that the title bar
// stays within reach; along an axis where the frame fits it stays centred.
QPoint centredFramePosition(QSize frame, const QRect &available);

} // namespace app
