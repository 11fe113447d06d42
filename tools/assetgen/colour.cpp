// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "colour.h"

#include <algorithm>

namespace assetgen {

namespace {

// Integer arithmetic so that halves (for example 10 x 0.85 = 8.5) round the same everywhere.
quint8 scaled(int channel, int numerator, int denominator)
{
    const int value = (2 * channel * numerator + denominator) / (2 * denominator);
    return quint8(std::min(value, 255));
}

} // namespace

Rgb applyEffect(Effect effect, Rgb c)
{
    switch (effect) {
    case Effect::Grey: {
        const auto v = quint8((c.r + c.g + c.b) / 3);
        return {v, v, v};
    }
    case Effect::Darker:
        return {scaled(c.r, 17, 20), scaled(c.g, 17, 20), scaled(c.b, 17, 20)};
    case Effect::Lighter:
        return {scaled(c.r, 6, 5), scaled(c.g, 6, 5), scaled(c.b, 6, 5)};
    }
    return c;
}

int distance(Rgb a, Rgb b)
{
    const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

} // namespace assetgen
