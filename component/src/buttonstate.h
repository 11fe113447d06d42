// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "buttonoptions.h"

namespace corvanta {

enum class VisualState
{
    Normal,
    Over,
    Down,
    Focus,
    Disabled
};

// What the widget knows about itself at one moment.
struct StateInputs
{
    bool enabled = true;
    bool pressed = false; // mouse held inside the part, or Space held
    bool hovered = false;
    bool focused = false;
    bool toggled = false; // a toggle button's pressed-in Value
};

// The one place that decides the look's state. Precedence: disabled before down before over
// before focus before normal; a toggle button that is pressed in is drawn down.
constexpr VisualState resolveState(const StateInputs &in)
{
    if (!in.enabled)
        return VisualState::Disabled;
    if (in.pressed || in.toggled)
        return VisualState::Down;
    if (in.hovered)
        return VisualState::Over;
    if (in.focused)
        return VisualState::Focus;
    return VisualState::Normal;
}

// Whether an *event setting's set of states covers the state.
constexpr bool stateSetCovers(StateSet set, VisualState state)
{
    switch (state) {
    case VisualState::Down:
        return set.has(StateSet::Down);
    case VisualState::Over:
        return set.has(StateSet::Over);
    case VisualState::Focus:
        return set.has(StateSet::Focus);
    case VisualState::Normal:
    case VisualState::Disabled:
        return set.bits == StateSet::All;
    }
    return false;
}

} // namespace corvanta
