// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "twipssurface.h"

#include <vector>

namespace gradient {

// Colours are doubles holding plain RGB OleColors (0 to 0xFFFFFF), as the callers pass them.
// Direction 1 paints horizontal lines from top to bottom; any other value vertical lines from
// left to right.
void paintGradient(TwipsSurface &target, double color1, double color2, int direction);

// The colour of every line, 0 to the extent rounded half to even, as paintGradient draws them.
std::vector<corvanta::OleColor> gradientLineColors(double color1, double color2, double extent);

} // namespace gradient
