// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>

namespace corvanta {

// The caption's colour, or where it stands out from what lies behind it by less than WCAG's
// 3:1 for large text (with a little to spare for a face that is not one colour), the nearest
// shade of it towards black or white that does: the same hue, darker or lighter.
QColor legibleOn(const QColor &text, const QColor &behind);

} // namespace corvanta
