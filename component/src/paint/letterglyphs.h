// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QPointF>
#include <QRectF>
#include <QStringView>

#include <optional>

class QRawFont;

namespace corvanta {

// A letter's own glyph in a face, as the face's character map gives it (0: the face has none),
// with that glyph's advance and box.
struct LetterGlyph
{
    quint32 glyph = 0;
    QPointF advance;
    QRectF box;
};
LetterGlyph letterGlyph(const QRawFont &face, QChar letter);

// A run of text in a face whose shaping sets each letter's own glyph after the one before.
struct LetterRun
{
    QRectF ink; // the union of the glyphs' boxes
    qreal advance = 0;
};

// The run as font draws it with its first glyph at origin on the baseline, from the letters'
// glyphs alone; none unless the face's tables leave each of these letters one glyph of its
// own at its own advance: Latin letters the face has, with no ligature, kerning, contextual
// form or other default-on lookup that could take them, and no spacing the font adds. A run
// ending in a blank is left to the glyphs. Each letter's advance is a whole pixel, which Qt's
// layout keeps as it is.
std::optional<LetterRun> letterRun(QStringView text, const QFont &font, QPointF origin);

// The same run's glyphs in its face, the first at the origin on the baseline, for
// QPainter::drawGlyphRun to draw as a QTextLine of the text draws them; none where letterRun
// gives none, or where the font underlines, strikes out or overlines (a glyph run draws no
// such lines).
struct LetterGlyphs
{
    QGlyphRun run;
    qreal advance = 0;
};
std::optional<LetterGlyphs> letterGlyphs(QStringView text, const QFont &font);

} // namespace corvanta
