// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <corvanta/olecolor.h>

#include <QPoint>

#include <functional>

namespace gradient {

// A surface that is drawn on in twips from its top-left corner, as a panel offers it.
class TwipsSurface
{
public:
    virtual ~TwipsSurface() = default;
    virtual int scaleWidth() const = 0;  // inner width in twips
    virtual int scaleHeight() const = 0; // inner height in twips
    // A solid line one device pixel wide that replaces what lies under it.
    virtual void line(QPoint from, QPoint to, corvanta::OleColor color) = 0;

    // count lines in ascending order, line i at i twips in the colour colorOf(i): horizontal
    // from the left edge to the current inner width, or vertical from the top edge to the
    // current inner height. A surface that knows which of them stay visible may draw only
    // those, and ask only their colours; the result is that of the lines drawn one by one.
    virtual void parallelLines(bool horizontal, int count,
                               const std::function<corvanta::OleColor(int)> &colorOf)
    {
        for (int i = 0; i < count; ++i) {
            if (horizontal)
                line({0, i}, {scaleWidth(), i}, colorOf(i));
            else
                line({i, 0}, {i, scaleHeight()}, colorOf(i));
        }
    }
};

} // namespace gradient
