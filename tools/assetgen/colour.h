// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

#include <compare>

namespace assetgen {

struct Rgb
{
    quint8 r = 0, g = 0, b = 0;
    friend auto operator<=>(const Rgb &, const Rgb &) = default;
};

constexpr Rgb black{0, 0, 0};
constexpr Rgb white{255, 255, 255};
constexpr Rgb magenta{255, 0, 255};
constexpr Rgb pureBlue{0, 0, 255};

// The picture effects of the derived bitmaps. Grey takes the integer part of the channel
// average; darker (x 0.85) and lighter (x 1.2, at most 255) round to nearest, halves up.
enum class Effect
{
    Grey,
    Darker,
    Lighter
};

Rgb applyEffect(Effect effect, Rgb c);

// Squared distance with the eye's weights (green counts most, blue least).
int distance(Rgb a, Rgb b);

} // namespace assetgen
