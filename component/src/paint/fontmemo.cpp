// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "fontmemo.h"

#include <QHash>

namespace corvanta {
namespace {

struct Memo
{
    QFont font;
    size_t hash = qHash(font);
};

// A comparison costs little next to a hash or a face's look-up, and nothing where the fonts
// share their data, as they do once the last one is kept.
const Memo &memoFor(const QFont &font)
{
    static Memo last;
    if (!(font == last.font)) {
        last.font = font;
        last.hash = qHash(font);
    }
    return last;
}

} // namespace

QFont sharedFont(const QFont &font)
{
    return memoFor(font).font;
}

size_t fontHash(const QFont &font)
{
    return memoFor(font).hash;
}

} // namespace corvanta
