// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

namespace corvanta {

// A cache of the painter's that can be brought down to its budget and what the buttons alive
// may show; every one alive is enrolled, so that all of them let go at once when the event
// loop next runs after many buttons went.
class ReleasableCache
{
public:
    ReleasableCache();
    virtual ~ReleasableCache();
    ReleasableCache(const ReleasableCache &) = delete;
    ReleasableCache &operator=(const ReleasableCache &) = delete;

    virtual void release() = 0;
};

} // namespace corvanta
