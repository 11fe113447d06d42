// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "windowplacement.h"

#include <algorithm>

namespace app {

// Halves the free space on each axis, then clamps: 1000 wide on an 800 wide area at x 0 gives
// -100, raised to 0.
QPoint centredFramePosition(QSize frame, const QRect &available)
{
    const int x = available.x() + (available.width() - frame.width()) / 2;
    const int y = available.y() + (available.height() - frame.height()) / 2;
    return {std::max(x, available.x()), std::max(y, available.y())};
}

} // namespace app
