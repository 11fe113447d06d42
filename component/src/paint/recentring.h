// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstddef>

namespace corvanta {

// The last few things made, each slot written over in turn: few enough that comparing them
// costs less than hashing a key, and searched newest first, since what is asked for is mostly
// what was made last.
template <typename T, std::size_t N> class RecentRing
{
public:
    // The newest slot that matches, or nullptr.
    template <typename Matches> T *find(Matches matches)
    {
        for (std::size_t i = 1; i <= N; ++i) {
            T &slot = m_slots[(m_next + N - i) % N];
            if (matches(slot))
                return &slot;
        }
        return nullptr;
    }

    // The oldest slot, now the newest, for the caller to write.
    T &next()
    {
        T &slot = m_slots[m_next];
        m_next = (m_next + 1) % N;
        return slot;
    }

    void clear() { m_slots = {}; }

private:
    std::array<T, N> m_slots{};
    std::size_t m_next = 0;
};

} // namespace corvanta
