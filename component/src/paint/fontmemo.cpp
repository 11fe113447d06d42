// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "fontmemo.h"

#include <QFontMetrics>
#include <QHash>

#include <optional>

namespace corvanta {
namespace {

struct Memo
{
    QFont font;
    size_t hash = qHash(font);
    std::optional<FontLineMetrics> metrics; // found when first asked for
};

// A comparison costs little next to a hash or a face's look-up, and nothing where the fonts
// share their data, as they do once the last one is kept.
Memo &memoFor(const QFont &font)
{
    static Memo last;
    if (!(font == last.font)) {
        last.font = font;
        last.hash = qHash(font);
        last.metrics.reset();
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

const FontLineMetrics &lineMetrics(const QFont &font)
{
    Memo &memo = memoFor(font);
    if (!memo.metrics) {
        const QFontMetrics fm(memo.font);
        memo.metrics = FontLineMetrics{fm.ascent(), fm.height(), fm.lineSpacing()};
    }
    return *memo.metrics;
}

} // namespace corvanta
