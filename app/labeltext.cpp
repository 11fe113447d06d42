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

// The pixels a line's glyphs may touch when its layout is drawn at origin: the union of the
// glyphs' boxes, two pixels wider all round for smoothing and hinting; for a font with rules
// the line's box widened by half its height, for the rules reach past the glyphs.
QRect inkRect(const QTextLayout &layout, QPointF origin, const QRectF &box, const QFont &font)
{
    QRectF ink;
    if (font.underline() || font.overline() || font.strikeOut()) {
        const qreal reach = box.height() / 2;
        ink = box.adjusted(-reach, -reach, reach, reach);
    } else {
        for (const QGlyphRun &run : layout.glyphRuns()) {
            const QRawFont face = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> at = run.positions();
            for (qsizetype i = 0; i < qMin(glyphs.size(), at.size()); ++i)
                ink |= face.boundingRect(glyphs[i]).translated(origin + at[i]);
        }
    }
    if (ink.isEmpty())
        return {};
    return ink.toAlignedRect().adjusted(-2, -2, 2, 2);
}

} // namespace

LabelText::LabelText(const QString &caption, const Options &options)
    : m_ascent(options.metrics.ascent)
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
    m_lines.push_back(
        {text, rect, inkRect(*layout, origin, rect, options.font), std::move(layout)});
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

bool LabelText::inks(const QRegion &dirty, qreal height) const
{
    for (const Line &line : m_lines) {
        if (line.rect.top() >= height)
            break;
        if (dirty.intersects(line.ink))
            return true;
    }
    return false;
}

void LabelText::draw(QPainter &p, const QRegion &dirty, qreal height) const
{
    for (const Line &line : m_lines) {
        if (line.rect.top() >= height)
            break;
        if (!dirty.intersects(line.ink))
            continue;
        const QTextLine shaped = line.layout->lineAt(0);
        line.layout->draw(&p,
                          QPointF(line.rect.left(), line.rect.top() + m_ascent - shaped.ascent()));
    }
}

} // namespace app
