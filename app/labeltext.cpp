// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "labeltext.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextBoundaryFinder>

namespace app {
namespace {

// The longest start of word that fits width, whole letters, at least one.
qsizetype fittingPrefix(const QString &word, const QFontMetricsF &fm, qreal width)
{
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, word);
    qsizetype fits = letters.toNextBoundary();
    for (qsizetype end = letters.toNextBoundary(); end > 0 && end < word.size();
         end = letters.toNextBoundary()) {
        if (fm.horizontalAdvance(word.left(end)) > width)
            break;
        fits = end;
    }
    return fits;
}

// One paragraph broken at blanks into lines no wider than width; the blanks at a break go.
// A line's width is taken as the sum of its words' and blanks' advances, so that each word is
// measured once.
QStringList wrapAtBlanks(const QString &paragraph, const QFontMetricsF &fm, qreal width)
{
    const qreal blank = fm.horizontalAdvance(u' ');
    QStringList lines;
    QString line;
    qreal lineWidth = 0;
    bool started = false;
    for (const QString &word : paragraph.split(u' ')) {
        const qreal wordWidth = word.isEmpty() ? 0 : fm.horizontalAdvance(word);
        if (!started || lineWidth + blank + wordWidth <= width) {
            line = started ? line + u' ' + word : word;
            lineWidth = started ? lineWidth + blank + wordWidth : wordWidth;
            started = true;
        } else {
            lines << line;
            line = word;
            lineWidth = wordWidth;
        }
        // A word wider than the line breaks where it must.
        while (lineWidth > width && line.size() > 1 && !line.contains(u' ')) {
            const qsizetype cut = fittingPrefix(line, fm, width);
            lines << line.left(cut);
            line = line.mid(cut);
            lineWidth = fm.horizontalAdvance(line);
        }
    }
    lines << line;
    for (QString &l : lines) {
        while (l.endsWith(u' '))
            l.chop(1);
    }
    return lines;
}

// Glyphs reach a little past their line's box (overhangs, accents): the box widened by half
// its height holds them, and the rules of an underlined or struck out font.
QRect around(const QRectF &box)
{
    const qreal reach = box.height() / 2;
    return box.adjusted(-reach, -reach, reach, reach).toAlignedRect();
}

// The pixels a line's glyphs may touch when its layout is drawn at origin: the union of the
// glyphs' boxes, two pixels wider all round for smoothing and hinting.
QRect inkRect(const QTextLayout &layout, QPointF origin)
{
    QRectF ink;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont face = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < qMin(glyphs.size(), at.size()); ++i)
            ink |= face.boundingRect(glyphs[i]).translated(origin + at[i]);
    }
    if (ink.isEmpty())
        return {};
    return ink.toAlignedRect().adjusted(-2, -2, 2, 2);
}

} // namespace

LabelText::LabelText(const QString &caption, const Options &options)
    : m_ascent(options.metrics.ascent),
      m_ruled(options.font.underline() || options.font.overline() || options.font.strikeOut())
{
    const QFontMetricsF fm(options.font);
    for (const QString &paragraph : caption.split(QStringLiteral("\r\n"))) {
        if (!options.wrap || paragraph.isEmpty()) {
            addLine(paragraph, options);
            continue;
        }
        for (const QString &line : wrapAtBlanks(paragraph, fm, options.width))
            addLine(line, options);
    }
}

void LabelText::addLine(const QString &text, const Options &options)
{
    auto layout = std::make_unique<QTextLayout>(text, options.font);
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setNumColumns(int(text.size()));
    const qreal advance = line.naturalTextWidth();
    line.setLineWidth(advance);
    layout->endLayout();

    const qreal pitch = options.metrics.pitch();
    const qreal x = options.centred ? (options.width - advance) / 2 : 0;
    const QRectF rect(x, qreal(m_lines.size()) * pitch, advance, pitch);
    const QPointF origin(rect.left(), rect.top() + m_ascent - layout->lineAt(0).ascent());
    m_lines.push_back({text, rect, origin, std::move(layout), std::nullopt});
}

QStringList LabelText::lines() const
{
    QStringList out;
    for (const Line &line : m_lines)
        out << line.text;
    return out;
}

QList<QRectF> LabelText::lineRects() const
{
    QList<QRectF> out;
    for (const Line &line : m_lines)
        out << line.rect;
    return out;
}

qreal LabelText::naturalWidth() const
{
    qreal widest = 0;
    for (const Line &line : m_lines)
        widest = qMax(widest, line.rect.width());
    return widest;
}

bool LabelText::meets(const Line &line, const QRegion &dirty, qreal height) const
{
    if (line.text.isEmpty() || !dirty.intersects(around(line.rect)))
        return false;
    // A whole repaint holds every line's box: only a part of the label is worth the glyphs'.
    QRectF shown = line.rect;
    shown.setBottom(qMin(shown.bottom(), height));
    if (m_ruled || (dirty.rectCount() == 1 && dirty.boundingRect().contains(shown.toAlignedRect())))
        return true;
    if (!line.ink)
        line.ink = inkRect(*line.layout, line.origin);
    return dirty.intersects(*line.ink);
}

bool LabelText::inks(const QRegion &dirty, qreal height) const
{
    for (const Line &line : m_lines) {
        if (line.rect.top() >= height)
            break;
        if (meets(line, dirty, height))
            return true;
    }
    return false;
}

void LabelText::draw(QPainter &p, const QRegion &dirty, qreal height) const
{
    for (const Line &line : m_lines) {
        if (line.rect.top() >= height)
            break;
        if (meets(line, dirty, height))
            line.layout->draw(&p, line.origin);
    }
}

} // namespace app
