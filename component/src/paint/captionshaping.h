// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "captiontext.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <optional>
#include <vector>

namespace corvanta {

// What a caption's shaped lines in one face depend on. The box's size and the alignment
// only place the lines.
struct ShapeKey
{
    QString text;
    QFont font;        // the button's
    QFont drawFont;    // the face shaped
    QList<int> breaks; // each line's start and length
    int mnemonic = -1;
    bool rightToLeft = false;
    friend bool operator==(const ShapeKey &, const ShapeKey &) = default;
};

ShapeKey shapeKey(const CaptionLines &lines, const QFont &drawFont);

// Each line's start and length, in turn: what the keys of a caption's shaping and ink hold of
// its line breaks.
QList<int> lineBreaks(const CaptionLines &lines);
// Whether breaks are lineBreaks(lines), without making them.
bool hasLineBreaks(const QList<int> &breaks, const CaptionLines &lines);

// A caption's lines shaped in one face, and the union of each line's glyph boxes relative
// to the line's origin (none where a glyph has no face to measure it in), found when first
// asked for.
struct ShapedEntry
{
    ShapeKey key;
    std::shared_ptr<QTextLayout> layout;
    std::vector<std::optional<QRectF>> ink;
    bool inkKnown = false;
};

// Shaping is most of what measuring and drawing a caption cost, and a new caption is asked
// for its lines, its glyphs' boxes and its drawing within one paint: the last few shaped
// captions are kept for the next of those steps. An entry stays valid until the next
// keepShaped.
ShapedEntry *findShaped(const CaptionLines &lines, const QFont &drawFont);
ShapedEntry &keepShaped(ShapeKey key, std::shared_ptr<QTextLayout> layout);

// The entry's ink, line by line.
const std::vector<std::optional<QRectF>> &inkOf(ShapedEntry &entry);

} // namespace corvanta
