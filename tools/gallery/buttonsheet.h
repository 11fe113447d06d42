// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

namespace corvanta {
class Corvantav1;
}

namespace gallery {

struct SheetRow
{
    QString label; // the button's name
    const corvanta::Corvantav1 *button;
};

// A contact sheet: one row per button, one column per state (normal, over, down, focus,
// disabled, pressed in, and the drop-down part under the mouse and pressed), on the panels'
// back colour, drawn at the given scale.
QImage buttonSheet(const QString &title, const std::vector<SheetRow> &rows, qreal scale,
                   const QColor &background);

} // namespace gallery
