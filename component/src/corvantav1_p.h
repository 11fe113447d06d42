// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "buttonoptions.h"
#include "paint/buttoncensus.h"
#include "paint/buttonpainter.h"

#include <corvanta/corvantav1.h>

#include <QPointer>
#include <QRegion>
#include <QSharedDataPointer>
#include <QString>

#include <memory>
#include <type_traits>

class QMenu;

namespace corvanta {

class FocusCueMemo;
class TooltipController;

class Corvantav1Private
{
public:
    explicit Corvantav1Private(Corvantav1 *q);
    ~Corvantav1Private();

    static Corvantav1Private *get(Corvantav1 *button) { return button->d.get(); }
    static const Corvantav1Private *get(const Corvantav1 *button) { return button->d.get(); }

    enum class Part : quint8
    {
        None,
        Main,
        DropDown
    };

    // What a change of a setting has to bring up to date.
    enum class Change
    {
        Look,    // the paint
        Layout,  // the paint, the size hint and the shape
        ToolTip, // a tooltip on screen
    };

    Part partAt(const QPoint &pos) const;
    bool inShape(const QPoint &pos) const;
    // The part's state as the widget has it now.
    StateInputs liveInputs(Part part) const;
    // The one place a paint context is built, from the button and the states of its parts.
    PaintContext paintContext(const StateInputs &main, const StateInputs &dropDown,
                              bool showMnemonic) const;
    // Keyboard focus that the look alone would not show gets the style's focus indicator.
    PaintContext withFocusCue(PaintContext context) const;
    bool isExclusive() const; // auto-exclusive, or in an exclusive group
    // Tells assistive technology of a change of checked since it was last told.
    void tellCheckedChange();
    void setHoveredPart(Part part);
    void setDropDownPressed(bool pressed);
    void activateDropDown(); // dropDownClicked(), then the menu if there is one
    void updateMask();
    void changed(Change change);
    void captionChanged();
    QPixmap pixmapOf(const PictureAsset &asset) const;
    // The tooltip is made when first shown: most buttons never show theirs.
    TooltipController &tooltipController();
    void hideTooltip();
    bool tooltipShown() const;
    // Whether the pixmap is the picture already set, so that setting it again is no change.
    bool isPicture(const PictureAsset &asset, const QPixmap &pixmap) const;

    // The settings, shared with every button of equal settings until one of them changes.
    const ButtonOptions &options() const { return shared->options; }
    ButtonOptions &writableOptions() { return shared->options; } // a copy of its own first
    // Shares the settings of the button made before, when they are equal: the buttons a
    // program makes from one record hold one copy.
    void shareOptions();

    template <typename T>
    bool assign(T ButtonOptions::*field, const std::type_identity_t<T> &value, Change change)
    {
        if (options().*field == value)
            return false;
        writableOptions().*field = value;
        changed(change);
        return true;
    }
    template <typename G, typename T>
    bool assign(G ButtonOptions::*group, T G::*field, const std::type_identity_t<T> &value,
                Change change)
    {
        if (options().*group.*field == value)
            return false;
        writableOptions().*group.*field = value;
        changed(change);
        return true;
    }
    bool assignPicture(PictureAsset ButtonOptions::*field, const PictureAsset &value, Change change)
    {
        if ((options().*field).isSameAs(value))
            return false;
        writableOptions().*field = value;
        changed(change);
        return true;
    }
    bool assignPicture(StatePictures ButtonOptions::*group, PictureAsset StatePictures::*field,
                       const PictureAsset &value, Change change)
    {
        if ((options().*group.*field).isSameAs(value))
            return false;
        writableOptions().*group.*field = value;
        changed(change);
        return true;
    }

    // What few buttons have, made when first needed.
    struct Rare
    {
        QPointer<QMenu> menu;
        std::unique_ptr<TooltipController> tooltip; // null until first shown
        // Made on the first paint with the keyboard focus.
        std::unique_ptr<FocusCueMemo> focusCue;
        // The shaped style's: the caption the shape was last worked out for, and the exact
        // shape for hit testing (the mask is coarser); empty: the whole rectangle.
        QString maskedCaption;
        QRegion shape;
    };
    Rare &rareParts() const;
    QMenu *menu() const;
    TooltipController *tooltip() const { return rare ? rare->tooltip.get() : nullptr; }
    const QRegion &shape() const;

    // Every button has these, in 32 bytes: the flags and the revision share one word, and
    // what only some buttons need waits in Rare.
    Corvantav1 *q;
    [[no_unique_address]] ButtonCensus census; // what the painter's caches keep follows it
    QSharedDataPointer<SharedButtonOptions> shared;
    Part hovered = Part::None;
    bool dropDownPressed : 1 = false; // held with the mouse
    bool menuOpen : 1 = false;
    bool keyboardFocus : 1 = false; // the focus came by the keyboard, not by a click
    // The pressed and checked states assistive technology was last told of.
    bool toldDown : 1 = false;
    bool toldChecked : 1 = false;
    // While a record is applied, changes wait for one update at its end.
    bool applyingRecord : 1 = false;
    bool pendingLayout : 1 = false;
    bool maskStale : 1 = false; // a change while hidden: the shape is worked out on show
    // Bumped by every change of the settings: what withFocusCue's memo keys the look on.
    quint32 settingsRevision = 0;
    mutable std::unique_ptr<Rare> rare;
};

// The settings of a button, for the painters, the preview and the tooltip.
inline const ButtonOptions &buttonOptions(const Corvantav1 &button)
{
    return Corvantav1Private::get(&button)->options();
}

} // namespace corvanta
