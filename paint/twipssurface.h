#pragma once

#include <corvanta/olecolor.h>

#include <QPoint>

namespace paint {

// A surface that is drawn on in twips from its top-left corner, as a panel offers it.
class TwipsSurface
{
public:
    virtual ~TwipsSurface() = default;
    virtual int scaleWidth() const = 0;  // inner width in twips
    virtual int scaleHeight() const = 0; // inner height in twips
    // A solid line one device pixel wide that replaces what lies under it.
    virtual void line(QPoint from, QPoint to, corvanta::OleColor color) = 0;
};

} // namespace paint
