// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "buttonpainter.h"

namespace corvanta {

// Whether the keyboard focus would go unseen: the button, painted with the focus, looks just
// as it does without it in the same state. Such a button then draws its style's focus
// indicator for a keyboard user whatever its record says.
bool focusGoesUnseen(const PaintContext &focused, const PaintContext &unfocused);

} // namespace corvanta
