// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

namespace corvanta {

// How many buttons are alive. The painter's caches keep, whatever their budgets, as many
// entries as these buttons could be showing, so that no window has too many buttons for them.
// Buttons are widgets: they are made and deleted on the GUI thread only.
class ButtonCensus
{
public:
    ButtonCensus() { ++s_live; }
    ~ButtonCensus() { --s_live; }
    ButtonCensus(const ButtonCensus &) = delete;
    ButtonCensus &operator=(const ButtonCensus &) = delete;

    static int live() { return s_live; }

private:
    static inline int s_live = 0;
};

} // namespace corvanta
