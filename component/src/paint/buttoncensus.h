// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

namespace corvanta {

// How many buttons are alive. The painter's caches keep, whatever their budgets, as many
// entries as these buttons could be showing, so that no window has too many buttons for them.
// Once many buttons have gone (a big window closed), the caches let go of what those used
// when the event loop next runs, rather than in the paints after.
// Buttons are widgets: they are made and deleted on the GUI thread only.
class ButtonCensus
{
public:
    ButtonCensus()
    {
        if (++s_live > s_peak)
            s_peak = s_live;
    }
    ~ButtonCensus()
    {
        // Few buttons gone are left to the caches' inserts, a few entries each.
        if (--s_live + releaseAfter < s_peak)
            releaseWhenIdle();
    }
    ButtonCensus(const ButtonCensus &) = delete;
    ButtonCensus &operator=(const ButtonCensus &) = delete;

    static int live() { return s_live; }

private:
    static constexpr int releaseAfter = 256;
    // Posts the caches' release, once until it has run; cacherelease.cpp.
    static void releaseWhenIdle();

    static inline int s_live = 0;
    static inline int s_peak = 0; // since the caches last let go
};

} // namespace corvanta
