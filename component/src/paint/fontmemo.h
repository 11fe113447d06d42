// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

namespace corvanta {

// The last font the painter was asked about is kept. Fonts that compare equal ask for the same
// font: the same face, metrics and hash.

// A font equal to font whose data it shares with every equal font asked for since: a new
// button's font has data of its own, whose first question finds its face afresh.
QFont sharedFont(const QFont &font);

// qHash(font), for the keys of the painter's caches. A paint hashes its button's font for
// several keys, and hashing a font hashes its families' names.
size_t fontHash(const QFont &font);

// QFontMetrics(font)'s ascent, height and line spacing: each of those asks finds the font's
// face under the font database's lock.
struct FontLineMetrics
{
    int ascent;
    int height;
    int lineSpacing;
};
const FontLineMetrics &lineMetrics(const QFont &font);

} // namespace corvanta
