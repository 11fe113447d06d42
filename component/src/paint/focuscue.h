// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "buttonpainter.h"

#include <array>
#include <optional>

namespace corvanta {

// Whether the keyboard focus would go unseen: the button, painted with the focus, looks just
// as it does without it in the same state. Such a button then draws its style's focus
// indicator for a keyboard user whatever its record says.
bool focusGoesUnseen(const PaintContext &focused, const PaintContext &unfocused);

// focusGoesUnseen for one button, worked out once per look: the answer takes two renders,
// and a focused button repaints in the same few looks over and over (the mouse coming and
// going, a press, a window above it). The look is the two contexts and the revision of the
// button's settings, which the button bumps on every change of them.
class FocusCueMemo
{
public:
    bool focusGoesUnseen(const PaintContext &focused, const PaintContext &unfocused,
                         quint32 settingsRevision);

private:
    // What the two renders depend on besides the settings: the contexts less the focus.
    struct Look
    {
        quint32 settingsRevision = 0;
        QRect rect, mainRect, dropDownRect;
        VisualState state = VisualState::Normal, dropDownState = VisualState::Normal;
        VisualState unfocusedState = VisualState::Normal;
        VisualState unfocusedDropDownState = VisualState::Normal;
        bool toggled = false;
        bool showMnemonic = false;
        bool isWindow = false;
        QString caption;
        QFont font;
        qint64 palette = 0;
        qreal devicePixelRatio = 1.0;
        friend bool operator==(const Look &, const Look &) = default;
    };
    static Look lookOf(const PaintContext &focused, const PaintContext &unfocused,
                       quint32 settingsRevision);

    struct Answer
    {
        Look look;
        bool unseen = false;
    };
    // The last few looks, as many as a focused button's states: focus, over, down, disabled.
    std::array<std::optional<Answer>, 4> m_answers;
    size_t m_next = 0; // the one to replace next
};

} // namespace corvanta
