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
    // Keyboard focus that the look alone would not show gets the style's focus indicator.
    PaintContext withFocusCue(PaintContext context) const;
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
    bool keyboardFocus = false; // the focus came by the keyboard, not by a click
    int shortcutId = 0;
    std::unique_ptr<TooltipController> tooltip;
};

} // namespace corvanta
