// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "emboldenedadvance.h"

namespace app {
namespace {

// fonts-wine's Tahoma, its letter-frequency averages (facemetrics.h), measured: the title's
// 32 px and the subheadings' 13 px em, hinted below a pixel ratio of 1.5 and unhinted above.
// Written exactly (hexadecimal), as the spacing is the difference of two of them.
constexpr EmboldenedAdvance known[] = {
    {"Tahoma", 32, QFont::PreferFullHinting, 0x1.f24816f0068dcp+3, 0x1.d2474538ef34ep+3},
    {"Tahoma", 32, QFont::PreferNoHinting, 0x1.c7ab98c7e2825p+3, 0x1.c7ab98c7e2825p+3},
    {"Tahoma", 13, QFont::PreferFullHinting, 0x1.c4504816f0069p+2, 0x1.844ea4a8c154bp+2},
    {"Tahoma", 13, QFont::PreferNoHinting, 0x1.71abc01a36e3p+2, 0x1.71abc01a36e3p+2},
};

} // namespace

std::span<const EmboldenedAdvance> knownEmboldenedAdvances()
{
    return known;
}

std::optional<qreal> knownRegularAdvance(const QString &family, int em,
                                         QFont::HintingPreference hinting, qreal boldAverage)
{
    for (const EmboldenedAdvance &k : known) {
        if (k.em == em && k.hinting == hinting && k.bold == boldAverage &&
            family.compare(QLatin1String(k.family), Qt::CaseInsensitive) == 0)
            return k.normal;
    }
    return std::nullopt;
}

} // namespace app
