// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "captionshaping.h"

#include "letterglyphs.h"
#include "recentring.h"

#include <QGlyphRun>
#include <QRawFont>

namespace corvanta {
namespace {

// Compared with the lines themselves: a key made for each lookup would copy the caption and
// both fonts.
bool matches(const ShapeKey &key, const CaptionLines &lines, const QFont &drawFont)
{
    return key.mnemonic == lines.mnemonic && key.rightToLeft == lines.rightToLeft &&
           hasLineBreaks(key.breaks, lines) && key.text == lines.text && key.font == lines.font &&
           key.drawFont == drawFont;
}

RecentRing<ShapedEntry, 8> &ring()
{
    static RecentRing<ShapedEntry, 8> shaped;
    return shaped;
}

// The union of the line's glyph boxes, relative to its origin.
std::optional<QRectF> lineInk(const ShapeKey &key, const QTextLine &line)
{
    // Most captions are in a face that sets each letter's glyph after the last: their boxes
    // come from the letters, without the glyph runs Qt makes of a line, which cost as much as
    // the rest of the line's measuring. A substitute face is spaced to fit, and so is not.
    if (!key.rightToLeft && key.drawFont == key.font) {
        const auto run = letterRun(QStringView(key.text).mid(line.textStart(), line.textLength()),
                                   key.drawFont, QPointF(line.x(), line.y() + line.ascent()));
        if (run && run->advance == line.naturalTextWidth())
            return run->ink;
    }
    QRectF bounds;
    for (const QGlyphRun &run : line.glyphRuns()) {
        const QRawFont font = run.rawFont();
        if (!font.isValid())
            return std::nullopt;
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype g = 0; g < glyphs.size(); ++g) {
            const QRectF box = font.boundingRect(glyphs.at(g));
            if (!box.isEmpty())
                bounds |= box.translated(positions.at(g));
        }
    }
    return bounds;
}

} // namespace

QList<int> lineBreaks(const CaptionLines &lines)
{
    QList<int> breaks;
    breaks.reserve(qsizetype(2 * lines.lines.size()));
    for (const auto &line : lines.lines)
        breaks << line.start << line.length;
    return breaks;
}

bool hasLineBreaks(const QList<int> &breaks, const CaptionLines &lines)
{
    if (breaks.size() != qsizetype(2 * lines.lines.size()))
        return false;
    for (size_t i = 0; i < lines.lines.size(); ++i) {
        if (breaks.at(qsizetype(2 * i)) != lines.lines[i].start ||
            breaks.at(qsizetype(2 * i + 1)) != lines.lines[i].length)
            return false;
    }
    return true;
}

ShapeKey shapeKey(const CaptionLines &lines, const QFont &drawFont)
{
    return {lines.text, lines.font, drawFont, lineBreaks(lines), lines.mnemonic, lines.rightToLeft};
}

ShapedEntry *findShaped(const CaptionLines &lines, const QFont &drawFont)
{
    return ring().find([&](const ShapedEntry &entry) {
        return entry.layout && matches(entry.key, lines, drawFont);
    });
}

ShapedEntry &keepShaped(ShapeKey key, std::shared_ptr<QTextLayout> layout)
{
    ShapedEntry &entry = ring().next();
    entry = {std::move(key), std::move(layout), {}, false};
    return entry;
}

const std::vector<std::optional<QRectF>> &inkOf(ShapedEntry &entry)
{
    if (!entry.inkKnown) {
        for (int i = 0; i < entry.layout->lineCount(); ++i)
            entry.ink.push_back(lineInk(entry.key, entry.layout->lineAt(i)));
        entry.inkKnown = true;
    }
    return entry.ink;
}

} // namespace corvanta
