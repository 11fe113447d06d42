#pragma once

#include "buttonoptions.h"
#include "paint/buttonpainter.h"

#include <corvanta/corvantav1.h>

#include <memory>

namespace corvanta {

class TooltipController;

class Corvantav1Private
{
public:
    explicit Corvantav1Private(Corvantav1 *q, std::unique_ptr<ButtonOptions> options);
    ~Corvantav1Private();

    enum class Part
    {
        None,
        Main,
        DropDown
    };

    Part partAt(const QPoint &pos) const;
    StateInputs inputsFor(Part part) const;
    PaintContext paintContext() const;
    void setHoveredPart(Part part);
    void setPressedPart(Part part);
    void releaseMain(); // the click of the main part: own toggle first, then clicked()
    void releaseDropDown();
    void updateShortcut();
    void updateMask();

    Corvantav1 *q;
    std::unique_ptr<ButtonOptions> options;
    QString caption;
    QString toolTipText;
    bool value = false;
    Part hovered = Part::None;
    Part pressed = Part::None;
    bool pressedBySpace = false;
    int shortcutId = 0;
    std::unique_ptr<TooltipController> tooltip;
    // The shaped style's exact shape, for hit testing (the mask is coarser); empty: the whole
    // rectangle.
    QRegion shape;
};

} // namespace corvanta
