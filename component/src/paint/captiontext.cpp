// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "captiontext.h"

#include "captionshaping.h"
#include "fontmemo.h"
#include "letterglyphs.h"
#include "recentcache.h"
#include "recentring.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

namespace corvanta {
namespace {

// The caption as shown, and where its mnemonic letter is.
void takeOutMnemonic(const QString &caption, bool showMnemonic, CaptionLines &out)
{
    // Most captions have nothing to take out: they are shared as they are.
    auto special = [](QChar c) { return c == u'&' || c == u'\r' || c == u'\n'; };
    if (std::none_of(caption.cbegin(), caption.cend(), special)) {
        out.text = caption;
        return;
    }
    out.text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption.at(i);
        if (c == u'&' && i + 1 < caption.size()) {
            ++i;
            if (caption.at(i) != u'&' && showMnemonic && out.mnemonic < 0)
                out.mnemonic = int(out.text.size());
            out.text += caption.at(i);
        } else if (c == u'\r' && i + 1 < caption.size() && caption.at(i + 1) == u'\n') {
            continue;
        } else {
            out.text += c == u'\n' ? QChar(QChar::LineSeparator) : c;
        }
    }
}

QTextOption textOption(bool rightToLeft, QTextOption::WrapMode wrap = QTextOption::NoWrap)
{
    // Lines start at 0 in the layout; the box places them.
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(wrap);
    return option;
}

qreal lineX(const CaptionLines &lines, int boxWidth, qreal lineWidth)
{
    if (lines.alignment & Qt::AlignRight)
        return boxWidth - lineWidth;
    if (lines.alignment & Qt::AlignHCenter)
        return (boxWidth - lineWidth) / 2;
    return 0;
}

// The layout made ready for the lines in drawFont: the glyphs stay shaped past endLayout()
// for measuring and drawing the lines. Returns the underlined letter's format, if any.
QList<QTextLayout::FormatRange> prepareLayout(QTextLayout &layout, const CaptionLines &lines,
                                              const QFont &drawFont)
{
    layout.setCacheEnabled(true);
    layout.setText(lines.text);
    layout.setFont(drawFont);
    layout.setTextOption(textOption(lines.rightToLeft, QTextOption::WrapAnywhere));
    QList<QTextLayout::FormatRange> formats;
    if (lines.mnemonic >= 0) {
        QTextLayout::FormatRange range;
        range.start = lines.mnemonic;
        range.length = 1;
        range.format.setFontUnderline(true);
        formats << range;
    }
    return formats;
}

// The layout's lines made with the breaks of the button's font, in formats.
std::vector<QTextLine> breakLines(QTextLayout &layout, const CaptionLines &lines,
                                  const QList<QTextLayout::FormatRange> &formats)
{
    layout.setFormats(formats);
    std::vector<QTextLine> made;
    layout.beginLayout();
    for (const auto &line : lines.lines) {
        QTextLine drawn = layout.createLine();
        if (!drawn.isValid())
            break;
        drawn.setNumColumns(line.length);
        drawn.setPosition(QPointF(0, 0));
        made.push_back(drawn);
    }
    layout.endLayout();
    return made;
}

// The lines in drawFont as drawnLines first lays them out, before fitting their widths.
std::vector<QTextLine> naturalLines(QTextLayout &layout, const CaptionLines &lines,
                                    const QFont &drawFont)
{
    return breakLines(layout, lines, prepareLayout(layout, lines, drawFont));
}

// The lines laid out in drawFont with the breaks of the button's font; a substitute face is
// a few per cent wider or narrower, and the difference is spread over the letter gaps, so
// each line takes the width the button's font gives it. The lines are read from the layout.
void drawnLines(QTextLayout &layout, const CaptionLines &lines, const QFont &drawFont,
                const std::vector<qreal> &natural = {})
{
    QList<QTextLayout::FormatRange> formats = prepareLayout(layout, lines, drawFont);
    // The natural widths, where not given, from the lines laid out before fitting.
    std::vector<qreal> widths = natural;
    if (widths.empty() || drawFont == lines.font) {
        const std::vector<QTextLine> made = breakLines(layout, lines, formats);
        if (drawFont == lines.font)
            return;
        widths.clear();
        for (const QTextLine &line : made)
            widths.push_back(line.naturalTextWidth());
    }
    for (size_t i = 0; i < widths.size(); ++i) {
        const CaptionLines::Line &line = lines.lines[i];
        const qreal gap = (line.width - widths[i]) / qMax(1, line.length);
        QTextLayout::FormatRange range;
        range.start = line.start;
        range.length = line.length;
        range.format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        range.format.setFontLetterSpacing(gap);
        formats << range;
    }
    breakLines(layout, lines, formats);
}

// The lines as drawnLines lays them out, shaped once for the steps that ask in turn.
// The entry lives until the next caption is kept; its layout, which the lines draw from, as
// long as they do.
struct Shaped
{
    ShapedEntry *entry;
    std::shared_ptr<QTextLayout> layout;
    size_t lineCount() const { return size_t(layout->lineCount()); }
    QTextLine line(size_t i) const { return layout->lineAt(int(i)); }
};

Shaped shapedLines(const CaptionLines &lines, const QFont &drawFont)
{
    Shaped shaped{findShaped(lines, drawFont), {}};
    if (shaped.entry) {
        shaped.layout = shaped.entry->layout;
        return shaped;
    }
    shaped.layout = std::make_shared<QTextLayout>();
    drawnLines(*shaped.layout, lines, drawFont);
    shaped.entry = &keepShaped(shapeKey(lines, drawFont), shaped.layout);
    return shaped;
}

// The logical pixels the glyphs cover when drawn in drawFont at the pixel ratio, relative
// to a box of the lines' size: what a bitmap face, hinting or a fallback face really draw.
QRect drawnInk(const CaptionLines &lines, const QFont &drawFont, qreal dpr)
{
    const int m = lines.pitch;
    const QRect canvas = QRect(QPoint(0, 0), lines.size).adjusted(-m, -m, m, m);
    QImage image((QSizeF(canvas.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.translate(-canvas.topLeft());
        p.setPen(Qt::black);
        drawCaptionLines(p, QRect(QPoint(0, 0), lines.size), lines, drawFont);
    }
    const QRect pixels = drawnPixels(image, image.size());
    if (pixels.isEmpty())
        return {};
    return QRect(QPoint(int(std::floor(pixels.left() / dpr)), int(std::floor(pixels.top() / dpr))),
                 QPoint(int(std::ceil((pixels.right() + 1) / dpr)) - 1,
                        int(std::ceil((pixels.bottom() + 1) / dpr)) - 1))
        .translated(canvas.topLeft());
}

// What the glyphs' pixels depend on: a layout tries a caption at many widths, and most of
// them break it into the same lines.
struct InkKey
{
    QString text;
    QFont font;
    QList<int> breaks; // each line's start and length
    int mnemonic;
    bool rightToLeft;
    int alignment;
    QSize size;
    friend bool operator==(const InkKey &, const InkKey &) = default;
};

size_t qHash(const InkKey &k, size_t seed)
{
    return qHashMulti(seed, k.text, fontHash(k.font), k.breaks, k.mnemonic, k.rightToLeft,
                      k.alignment, k.size.width(), k.size.height());
}

// Whether key is inkKey(lines), without making it.
bool isInkKeyOf(const InkKey &key, const CaptionLines &lines)
{
    return key.size == lines.size && key.mnemonic == lines.mnemonic &&
           key.rightToLeft == lines.rightToLeft && key.alignment == int(lines.alignment) &&
           hasLineBreaks(key.breaks, lines) && key.text == lines.text && key.font == lines.font;
}

InkKey inkKey(const CaptionLines &lines)
{
    return {lines.text,        lines.font,           lineBreaks(lines), lines.mnemonic,
            lines.rightToLeft, int(lines.alignment), lines.size};
}

// Past the glyphs' boxes: antialiasing, hinting at twice the size and the underline's
// rounding stay well within it.
constexpr int boundSlack = 3;

// The underline under a line's mnemonic letter, at most the line's width, below its baseline.
QRectF underlineBox(const QFont &drawFont, QPointF lineStart, qreal baseline, qreal width)
{
    const QFontMetricsF fm(drawFont);
    return QRectF(lineStart.x(), baseline, qMax<qreal>(1, width),
                  fm.underlinePos() + 2 * fm.lineWidth() + 1);
}

// Whether the lines' glyphs may be placed from their letters, without shaping them: in the
// face that measured them, left to right.
bool placedByLetters(const CaptionLines &lines, const QFont &drawFont)
{
    return !lines.rightToLeft && drawFont == lines.font;
}

QStringView lineText(const CaptionLines &lines, size_t i)
{
    return QStringView(lines.text).mid(lines.lines[i].start, lines.lines[i].length);
}

// Where line i of a box of the width starts on its baseline, relative to the box.
QPointF lineStart(const CaptionLines &lines, size_t i, int boxWidth)
{
    return QPointF(lineX(lines, boxWidth, lines.lines[i].width),
                   int(i) * lines.pitch + lines.ascent);
}

// glyphBounds from the letters' own glyphs; none where a line's letters are not placed so.
std::optional<QRectF> letterBounds(const CaptionLines &lines)
{
    QRectF bounds;
    for (size_t i = 0; i < lines.lines.size(); ++i) {
        const CaptionLines::Line &line = lines.lines[i];
        const QPointF start = lineStart(lines, i, lines.size.width());
        const auto run = letterRun(lineText(lines, i), lines.font, start);
        if (!run || run->advance != line.width)
            return std::nullopt;
        if (!run->ink.isEmpty())
            bounds |= run->ink;
        if (lines.mnemonic >= line.start && lines.mnemonic < line.start + line.length)
            bounds |= underlineBox(lines.font, start, start.y(), line.width);
    }
    return bounds;
}

// The union of the glyphs' boxes and the underline as drawn in drawFont, relative to the
// lines' box; none when some glyph has no face to measure it in.
std::optional<QRectF> glyphBounds(const CaptionLines &lines, const QFont &drawFont)
{
    if (placedByLetters(lines, drawFont)) {
        if (const auto bounds = letterBounds(lines))
            return bounds;
    }
    const Shaped shaped = shapedLines(lines, drawFont);
    if (shaped.lineCount() != lines.lines.size())
        return std::nullopt;
    const std::vector<std::optional<QRectF>> &ink = inkOf(*shaped.entry);
    QRectF bounds;
    for (size_t i = 0; i < shaped.lineCount(); ++i) {
        const QTextLine drawn = shaped.line(i);
        const QPointF at(lineX(lines, lines.size.width(), lines.lines[i].width),
                         int(i) * lines.pitch + lines.ascent - drawn.ascent());
        if (!ink[i])
            return std::nullopt;
        if (!ink[i]->isEmpty())
            bounds |= ink[i]->translated(at);
        if (lines.mnemonic >= lines.lines[i].start &&
            lines.mnemonic < lines.lines[i].start + lines.lines[i].length)
            bounds |= underlineBox(drawFont, at, at.y() + drawn.ascent(), drawn.naturalTextWidth());
    }
    return bounds;
}

// Whether letter spacing moves every glyph of the text by the same gap past the one before:
// one glyph a letter, in scripts whose letters stand apart.
bool spacedLetterByLetter(QStringView text)
{
    for (const QChar c : text) {
        // Below the combining marks every letter is Latin or common to all scripts.
        if (c.unicode() < 0x300)
            continue;
        if (c.isMark() || c.isSurrogate())
            return false;
        switch (c.script()) {
        case QChar::Script_Common:
        case QChar::Script_Latin:
        case QChar::Script_Greek:
        case QChar::Script_Cyrillic:
            break;
        default:
            return false;
        }
    }
    return true;
}

// glyphBounds for a substitute face, taken from its natural lines alone: fitting a line adds
// the same gap after each letter, so the glyph with n glyphs left of it moves by n gaps,
// give or take the gap's rounding to 64ths of a pixel. Where that does not hold (a ligature,
// which the spacing breaks up, a mark, a script that joins its letters), the fitted lines are
// measured instead.
std::optional<QRectF> fittedGlyphBounds(const CaptionLines &lines, const QFont &drawFont)
{
    if (!spacedLetterByLetter(lines.text) || findShaped(lines, drawFont))
        return glyphBounds(lines, drawFont);
    QTextLayout layout;
    const std::vector<QTextLine> made = naturalLines(layout, lines, drawFont);
    if (made.size() != lines.lines.size())
        return std::nullopt;
    QRectF bounds;
    struct Glyph
    {
        qreal x;
        QRectF box;
    };
    std::vector<Glyph> glyphs;
    for (size_t i = 0; i < made.size(); ++i) {
        const QTextLine &natural = made[i];
        const CaptionLines::Line &line = lines.lines[i];
        glyphs.clear();
        for (const QGlyphRun &run : natural.glyphRuns()) {
            const QRawFont font = run.rawFont();
            if (!font.isValid())
                return std::nullopt;
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype g = 0; g < indexes.size(); ++g)
                glyphs.push_back({positions.at(g).x(),
                                  font.boundingRect(indexes.at(g)).translated(positions.at(g))});
        }
        int blanks = 0; // trailing, which may have no glyphs
        while (blanks < line.length &&
               lines.text.at(line.start + line.length - 1 - blanks).isSpace())
            ++blanks;
        const auto count = qsizetype(glyphs.size());
        if (count != line.length && count != line.length - blanks) {
            // The fitted lines need no second look at the natural ones.
            std::vector<qreal> widths;
            for (const QTextLine &n : made)
                widths.push_back(n.naturalTextWidth());
            auto fitted = std::make_shared<QTextLayout>();
            drawnLines(*fitted, lines, drawFont, widths);
            keepShaped(shapeKey(lines, drawFont), std::move(fitted));
            return glyphBounds(lines, drawFont);
        }
        // Left to right as drawn, whichever the direction.
        std::stable_sort(glyphs.begin(), glyphs.end(),
                         [](const Glyph &a, const Glyph &b) { return a.x < b.x; });
        const qreal gap = (line.width - natural.naturalTextWidth()) / qMax(1, line.length);
        const QPointF at(lineX(lines, lines.size.width(), line.width),
                         int(i) * lines.pitch + lines.ascent - natural.ascent());
        for (size_t n = 0; n < glyphs.size(); ++n) {
            if (glyphs[n].box.isEmpty())
                continue;
            const qreal rounding = qreal(n + 1) / 64;
            bounds |= glyphs[n]
                          .box.translated(at.x() + qreal(n) * gap, at.y())
                          .adjusted(-rounding, 0, rounding, 0);
        }
        if (lines.mnemonic >= line.start && lines.mnemonic < line.start + line.length) {
            const QFontMetricsF fm(drawFont);
            const qreal baseline = at.y() + natural.ascent();
            const qreal rounding = qreal(line.length + 1) / 64;
            bounds |=
                QRectF(at.x() - rounding, baseline,
                       qMax<qreal>(1, qMax(line.width, natural.naturalTextWidth())) + 2 * rounding,
                       fm.underlinePos() + 2 * fm.lineWidth() + 1);
        }
    }
    return bounds;
}

// A box holding the glyphs of a substitute face's fitted lines without laying them out. Each
// glyph's advance with the fitted gap and its kerning added is positive, so a glyph starts
// at or right of its line's start and is followed by at least its own advance and the gap
// before the line's end; a glyph reaches past that by its box's overhang. The gap is
// estimated from the glyphs' advances before kerning, which moves a letter by less than a
// pixel; kerning and that estimate have two pixels. A glyph the face does not have, or a
// script whose letters do not stand apart, leave it to the placed glyphs.
std::optional<QRectF> fittedLineEnds(const CaptionLines &lines, const QFont &drawFont)
{
    if (!spacedLetterByLetter(lines.text))
        return std::nullopt;
    // Finding the face's raw font costs more than the boxes; a caption has one substitute.
    // What the face gives each letter is kept too: a new caption is mostly letters asked for
    // before, and asking the face for them costs more than the rest of the bound. Without
    // marks or surrogates a letter is one glyph whatever its neighbours.
    using Letter = LetterGlyph;
    static QFont rawOf;
    static QRawFont raw;
    // Latin letters by code, found at a glance; the rest by hash.
    static std::array<std::optional<Letter>, 0x180> latin;
    static QHash<char16_t, Letter> letters;
    if (!raw.isValid() || rawOf != drawFont) {
        raw = QRawFont::fromFont(drawFont);
        rawOf = drawFont;
        latin = {};
        letters.clear();
    }
    if (!raw.isValid())
        return std::nullopt;
    auto letterOf = [](QChar c) -> const Letter & {
        if (c.unicode() < latin.size()) {
            std::optional<Letter> &known = latin[c.unicode()];
            if (!known)
                known = letterGlyph(raw, c);
            return *known;
        }
        auto it = letters.constFind(c.unicode());
        if (it == letters.constEnd()) {
            if (letters.size() >= 4096)
                letters.clear();
            it = letters.insert(c.unicode(), letterGlyph(raw, c));
        }
        return *it;
    };
    std::optional<QFontMetricsF> fm;
    QRectF bounds;
    for (size_t i = 0; i < lines.lines.size(); ++i) {
        const CaptionLines::Line &line = lines.lines[i];
        qreal left = 0, overhang = 0, top = 0, bottom = 0, total = 0;
        qreal narrowest = std::numeric_limits<qreal>::max();
        for (int g = 0; g < line.length; ++g) {
            const QChar c = lines.text.at(line.start + g);
            const Letter &letter = letterOf(c);
            total += letter.advance.x();
            narrowest = qMin(narrowest, letter.advance.x());
            if (c.isSpace())
                continue;
            if (letter.glyph == 0)
                return std::nullopt;
            left = qMin(left, letter.box.left());
            overhang = qMax(overhang, letter.box.right() - letter.advance.x());
            top = qMin(top, letter.box.top());
            bottom = qMax(bottom, letter.box.bottom());
        }
        const qreal gap = (line.width - total) / qMax(1, line.length);
        if (narrowest + gap < 1)
            return std::nullopt;
        constexpr qreal kerning = 2;
        const qreal rounding = qreal(line.length + 1) / 64;
        const qreal x = lineX(lines, lines.size.width(), line.width);
        const qreal baseline = int(i) * lines.pitch + lines.ascent;
        const qreal end = x + line.width + rounding + overhang + qMax<qreal>(0, -gap) + kerning;
        const QRectF ends(QPointF(x + left - rounding, baseline + top),
                          QPointF(end, baseline + bottom));
        if (!ends.isEmpty())
            bounds |= ends;
        if (lines.mnemonic >= line.start && lines.mnemonic < line.start + line.length) {
            if (!fm)
                fm.emplace(drawFont);
            bounds |= QRectF(ends.left(), baseline, qMax<qreal>(1, ends.width()),
                             fm->underlinePos() + 2 * fm->lineWidth() + 1);
        }
    }
    return bounds;
}

// Whether the glyphs' boxes are known to hold their drawn pixels: a slanted face may be
// slanted by the rasteriser past the boxes it reports, and an underlined blank lies past the
// line's text.
bool boxesHoldInk(const CaptionLines &lines)
{
    return !lines.font.italic() && !(lines.mnemonic >= 0 && lines.mnemonic < lines.text.size() &&
                                     lines.text.at(lines.mnemonic).isSpace());
}

QRect withSlack(const QRectF &glyphs)
{
    return glyphs.toAlignedRect().adjusted(-boundSlack, -boundSlack, boundSlack, boundSlack);
}

QRect quickBound(const CaptionLines &lines);

} // namespace

QRect drawnPixels(const QImage &image, QSize corner)
{
    int top = -1, bottom = -1, left = corner.width(), right = -1;
    const uchar *bits = image.constBits();
    const qsizetype stride = image.bytesPerLine();
    for (int y = 0; y < corner.height(); ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(bits + y * stride);
        quint32 any = 0;
        for (int x = 0; x < corner.width(); ++x)
            any |= row[x];
        if (any == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        int l = 0;
        while (row[l] == 0)
            ++l;
        int r = corner.width() - 1;
        while (row[r] == 0)
            --r;
        left = std::min(left, l);
        right = std::max(right, r);
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect captionQuickBound(const CaptionLines &lines)
{
    // A layout asks at each width it tries, most of which give the same lines, and again to
    // check the one it chose: the last few answers are kept, compared rather than hashed.
    struct Known
    {
        InkKey key;
        QRect bound;
    };
    static RecentRing<std::optional<Known>, 4> known;
    if (const auto *k = known.find(
            [&](const std::optional<Known> &k) { return k && isInkKeyOf(k->key, lines); }))
        return (*k)->bound;
    const QRect bound = quickBound(lines);
    known.next() = Known{inkKey(lines), bound};
    return bound;
}

namespace {

QRect quickBound(const CaptionLines &lines)
{
    if (!boxesHoldInk(lines))
        return captionInkBound(lines);
    std::optional<QRectF> glyphs = glyphBounds(lines, lines.font);
    const QFont substitute = captionDrawingFont(lines.font, 2);
    if (glyphs && substitute != lines.font) {
        if (const std::optional<QRectF> more = fittedLineEnds(lines, substitute))
            *glyphs |= *more;
        else
            glyphs.reset();
    }
    if (!glyphs || glyphs->isEmpty())
        return captionInkBound(lines);
    return withSlack(*glyphs);
}

} // namespace

QRect captionFaceBound(const CaptionLines &lines, const QFont &drawFont)
{
    if (!boxesHoldInk(lines))
        return captionInkBound(lines);
    const std::optional<QRectF> glyphs = glyphBounds(lines, drawFont);
    if (!glyphs || glyphs->isEmpty())
        return captionInkBound(lines);
    return withSlack(*glyphs);
}

QRect captionInkBound(const CaptionLines &lines)
{
    static RecentCache<InkKey, QRect> cache(128);
    const InkKey key = inkKey(lines);
    if (const QRect *bound = cache.find(key))
        return *bound;
    if (!boxesHoldInk(lines))
        return captionInk(lines);
    // The same two faces captionInk draws in.
    std::optional<QRectF> glyphs = glyphBounds(lines, lines.font);
    const QFont substitute = captionDrawingFont(lines.font, 2);
    if (glyphs && substitute != lines.font) {
        if (const std::optional<QRectF> more = fittedGlyphBounds(lines, substitute))
            *glyphs |= *more;
        else
            glyphs.reset();
    }
    if (!glyphs || glyphs->isEmpty())
        return captionInk(lines);
    return cache.insert(key, withSlack(*glyphs), 1);
}

QRect captionInk(const CaptionLines &lines)
{
    static RecentCache<InkKey, QRect> cache(128);
    const InkKey key = inkKey(lines);
    if (const QRect *ink = cache.find(key))
        return *ink;
    const QRect ink =
        drawnInk(lines, lines.font, 1) | drawnInk(lines, captionDrawingFont(lines.font, 2), 2);
    return cache.insert(key, ink, 1);
}

namespace {

struct LinesKey
{
    QString caption;
    QFont font; // compared and hashed by what it asks for: cheaper than its key()
    int width;  // -1: the caption on one line, at any width from the one it was laid out at
    bool mnemonic;
    // Of the caption, font and mnemonic: a new caption is looked up and kept several times,
    // at two widths, and hashing its text and font is most of each lookup.
    size_t captionHash;
    friend bool operator==(const LinesKey &, const LinesKey &) = default;
};

size_t captionHash(const QString &caption, const QFont &font, bool mnemonic)
{
    return qHashMulti(0, caption, fontHash(font), mnemonic);
}

size_t qHash(const LinesKey &k, size_t seed)
{
    return qHashMulti(seed, k.captionHash, k.width);
}

// A lookup's key, borrowing the caller's caption and font: copying them costs more than
// the rest of a lookup that finds its lines.
struct LinesProbe
{
    const QString &caption;
    const QFont &font;
    int width;
    bool mnemonic;
    size_t captionHash;
    friend bool operator==(const LinesKey &key, const LinesProbe &probe)
    {
        return key.captionHash == probe.captionHash && key.width == probe.width &&
               key.mnemonic == probe.mnemonic && key.caption == probe.caption &&
               key.font == probe.font;
    }
    LinesKey key() const { return {caption, font, width, mnemonic, captionHash}; }
};

size_t qHash(const LinesProbe &p, size_t seed)
{
    return qHashMulti(seed, p.captionHash, p.width);
}

// The caption on one line, and the narrowest width it was laid out at on one line.
struct OneLine
{
    CaptionLines lines;
    int width;
};

// Whether lines, one line holding all of the text, stays one line at its box's width. Qt
// breaks a line at a blank only where the text up to the next blank is wider than the line;
// taken the safe side: no trailing blank, no soft hyphen, and every glyph ends inside the box.
bool fitsOnOneLine(const CaptionLines &lines, ShapedEntry &shaped)
{
    const qreal box = lines.size.width();
    if (lines.lines.front().width > box || lines.text.isEmpty() || lines.text.back().isSpace() ||
        lines.text.contains(QChar(QChar::SoftHyphen)))
        return false;
    // Glyph boxes and positions are in Qt's 64ths of a pixel, so compare exactly.
    const std::optional<QRectF> &ink = inkOf(shaped).front();
    return ink && ink->right() <= box;
}

} // namespace

const CaptionLines &layOutCaption(const QString &caption, const QFont &font, int width,
                                  bool showMnemonic, Qt::Alignment alignment)
{
    // A layout tries a caption at a few widths, and drawing it asks again: measuring and
    // finding where the glyphs fall is worth keeping.
    // Two entries for every button alive stay, however many a window shows.
    // Line breaking fills each line greedily, so a caption that fits on one line at some
    // width fits on that same line at any width above it: most widths a layout tries ask
    // for no new shaping. Such a caption, as most are, is kept on one line only; the lines
    // at a width are for the others.
    static RecentCache<LinesKey, CaptionLines> cache(128);
    static RecentCache<LinesKey, OneLine> oneLine(128);
    // The lines do not depend on the alignment, which only says how the box places them: the
    // kept lines take the caller's.
    const Qt::Alignment horizontal = alignment & Qt::AlignHorizontal_Mask;
    auto aligned = [horizontal](CaptionLines &lines) -> const CaptionLines & {
        lines.alignment = horizontal;
        return lines;
    };
    const size_t hash = captionHash(caption, font, showMnemonic);
    const LinesProbe oneLineProbe{caption, font, -1, showMnemonic, hash};
    if (OneLine *known = oneLine.find(oneLineProbe); known && known->width <= width)
        return aligned(known->lines);
    const LinesProbe probe{caption, font, width, showMnemonic, hash};
    if (CaptionLines *cached = cache.find(probe))
        return aligned(*cached);
    // Measured and shaped in a font whose face an equal font has found already.
    CaptionLines out{.font = sharedFont(font)};
    out.rightToLeft = caption.isRightToLeft();
    takeOutMnemonic(caption, showMnemonic, out);
    const FontLineMetrics fm = lineMetrics(out.font);
    out.ascent = fm.ascent;
    out.pitch = qMax(fm.height, fm.lineSpacing);

    // A line of letters that ends inside the width, every glyph with it, is not broken: Qt
    // breaks only where the text up to a break, and the glyph before it, run past the line.
    // Its width is its letters' advances, and no layout is needed to find it.
    const int lineWidth = qMax(1, width);
    if (!out.rightToLeft) {
        const auto run = letterRun(out.text, out.font, QPointF());
        if (run && run->advance <= width && run->ink.right() <= lineWidth) {
            out.lines.push_back({0, int(out.text.size()), run->advance});
            out.size = QSize(int(std::ceil(run->advance - 0.01)), fm.height);
            // As fitsOnOneLine finds it.
            const int box = out.size.width();
            const bool fits = run->advance <= box && run->ink.right() <= box;
            return aligned(
                oneLine.insert(oneLineProbe.key(), {std::move(out), fits ? box : width}, 1).lines);
        }
    }

    // At blanks; only a word wider than the line breaks inside, and then the caption asks
    // for that word's width, so a layout looking for room that holds it looks further.
    const auto shaped = std::make_shared<QTextLayout>(out.text, out.font);
    QTextLayout &layout = *shaped;
    // Otherwise endLayout() drops the glyphs, and measuring or drawing the lines shapes them
    // again.
    layout.setCacheEnabled(true);
    qreal widest = 0;
    for (const auto wrap : {QTextOption::WordWrap, QTextOption::WrapAtWordBoundaryOrAnywhere}) {
        layout.setTextOption(textOption(out.rightToLeft, wrap));
        out.lines.clear();
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(lineWidth);
            line.setPosition(QPointF(0, 0));
            out.lines.push_back({line.textStart(), line.textLength(), line.naturalTextWidth()});
        }
        layout.endLayout();
        const qreal natural = widest;
        widest = 0;
        for (const auto &line : out.lines)
            widest = qMax(widest, line.width);
        if (wrap == QTextOption::WordWrap && widest <= width)
            break;
        widest = qMax(widest, natural);
    }
    const int lineCount = int(out.lines.size());
    out.size = QSize(int(std::ceil(widest - 0.01)),
                     lineCount == 0 ? 0 : (lineCount - 1) * out.pitch + fm.height);

    // Without an underlined letter these are the lines drawn in the button's font.
    ShapedEntry *entry = out.mnemonic < 0 ? &keepShaped(shapeKey(out, out.font), shaped) : nullptr;
    if (out.lines.size() == 1 && out.lines.front().start == 0 &&
        out.lines.front().length == out.text.size() && widest <= width) {
        // The caption is then drawn in a box of its own width, and laid out again at that.
        // One kept is wider than width, or there would be no need to lay it out here.
        const int narrowest = entry && fitsOnOneLine(out, *entry) ? out.size.width() : width;
        return aligned(oneLine.insert(oneLineProbe.key(), {std::move(out), narrowest}, 1).lines);
    }
    return aligned(cache.insert(probe.key(), std::move(out), 1));
}

namespace {

QFont substituteFor(const QFont &font)
{
    static QHash<QFont, bool> scalable;
    auto it = scalable.find(font);
    if (it == scalable.end()) {
        const QFontInfo info(font);
        it = scalable.insert(font,
                             QFontDatabase::isSmoothlyScalable(info.family(), info.styleName()));
    }
    if (*it)
        return font;
    // Tahoma drew the bitmap faces' successors; it has their cap height at the same size.
    QFont substitute = font;
    substitute.setFamilies(QStringList{QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans")} +
                           font.families().mid(1));
    // Hinting would round each advance to a whole pixel of the logical size, a device
    // pixel ratio below what the glyphs are drawn at: the design widths are spread best.
    substitute.setHintingPreference(QFont::PreferNoHinting);
    return substitute;
}

} // namespace

QFont captionDrawingFont(const QFont &font, qreal dpr)
{
    if (dpr < 1.5)
        return font;
    // Most calls ask for the same font as the last one: a comparison is cheaper than a hash.
    static QFont lastFont;
    static std::optional<QFont> lastFace;
    if (lastFace && font == lastFont)
        return *lastFace;
    lastFont = font;
    lastFace = substituteFor(font);
    return *lastFace;
}

void drawCaptionLines(QPainter &p, const QRect &box, const CaptionLines &lines,
                      const QFont &drawFont)
{
    drawCaptionLines(p, box, lines, drawFont, {{QPoint(0, 0), p.pen().color()}});
}

void drawCaptionLines(QPainter &p, const QRect &box, const CaptionLines &lines,
                      const QFont &drawFont, const std::vector<CaptionCopy> &copies)
{
    // Shaping a caption costs more than drawing it: lines of letters are drawn from their
    // glyphs, as the shaped lines would draw them. An underlined letter is the layout's.
    if (placedByLetters(lines, drawFont) && lines.mnemonic < 0) {
        QVarLengthArray<QGlyphRun, 2> runs;
        for (size_t i = 0; i < lines.lines.size(); ++i) {
            auto glyphs = letterGlyphs(lineText(lines, i), lines.font);
            if (!glyphs || glyphs->advance != lines.lines[i].width)
                break;
            runs.push_back(std::move(glyphs->run));
        }
        if (size_t(runs.size()) == lines.lines.size()) {
            for (const CaptionCopy &copy : copies) {
                p.setPen(copy.color);
                const QRect at = box.translated(copy.offset);
                for (size_t i = 0; i < lines.lines.size(); ++i)
                    p.drawGlyphRun(at.topLeft() + lineStart(lines, i, at.width()),
                                   runs[qsizetype(i)]);
            }
            return;
        }
    }
    const Shaped shaped = shapedLines(lines, drawFont);
    for (const CaptionCopy &copy : copies) {
        p.setPen(copy.color);
        const QRect at = box.translated(copy.offset);
        for (size_t i = 0; i < shaped.lineCount(); ++i) {
            const QTextLine drawn = shaped.line(i);
            drawn.draw(&p,
                       QPointF(at.left() + lineX(lines, at.width(), lines.lines[i].width),
                               at.top() + int(i) * lines.pitch + lines.ascent - drawn.ascent()));
        }
    }
}

} // namespace corvanta
