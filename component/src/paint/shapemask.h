// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QRegion>

namespace corvanta {

// A widget mask for an exact shape that costs little to paint through: the shape's rows
// taken in bands of bandHeight, each band the one rectangle from the leftmost to the
// rightmost of its pixels. It holds every pixel of the shape; the rest it adds lies at the
// shape's edges, where the button draws nothing.
QRegion coarseMask(const QRegion &shape, int bandHeight);

} // namespace corvanta
