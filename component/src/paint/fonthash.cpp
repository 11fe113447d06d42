// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "fonthash.h"

#include <QHash>

namespace corvanta {

size_t fontHash(const QFont &font)
{
    // A comparison costs little next to a hash, and nothing where the fonts share their data,
    // as they do once the last one is kept.
    static QFont last;
    static size_t hash = qHash(last);
    if (!(font == last)) {
        last = font;
        hash = qHash(font);
    }
    return hash;
}

} // namespace corvanta
