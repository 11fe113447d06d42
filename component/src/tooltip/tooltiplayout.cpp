// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "tooltiplayout.h"

#include "tooltipmetrics.h"

#include <QPainter>
#include <QTextLine>

#include <cmath>

namespace corvanta {

using M = TooltipMetrics;

// Measures and draws the text and icon rows of a tooltip. TooltipText breaks its text into lines
// once, in the constructor, and keeps them for draw, so a changed text needs a new object.
// TooltipRow sets an icon beside such a text, and TooltipLayout gives the icon to exactly one of
// its rows. Sizes are known after construction, and a caller passes draw a rectangle at least that
// wide.
TooltipText::TooltipText(const QString &text, const QFont &font, qreal maxWidth)
{
    QString normalised = text;
    // The pair goes first; replacing single carriage returns first would turn each CR LF into two
    // breaks.
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    qreal y = 0;
    qreal width = 0;
    for (const QString &paragraph : normalised.split(u'\n')) {
        Paragraph p{std::make_unique<QTextLayout>(paragraph, font), paragraph.isRightToLeft()};
        // Lines of both directions are laid out from the left, as the width of the widest line is
        // known only at the end; draw then moves right-to-left lines to the right edge.
        QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
        option.setTextDirection(p.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        p.layout->setTextOption(option);
        p.layout->beginLayout();
        for (QTextLine line = p.layout->createLine(); line.isValid();
             line = p.layout->createLine()) {
            line.setLineWidth(maxWidth);
            // y runs on across paragraphs, so draw adds the same rect.top() to each line.
            line.setPosition(QPointF(0, y));
            y += line.height();
            width = qMax(width, line.naturalTextWidth());
            if (m_firstLineHeight == 0)
                m_firstLineHeight = line.height();
        }
        p.layout->endLayout();
        if (m_paragraphs.empty())
            m_rightToLeft = p.rightToLeft;
        m_paragraphs.push_back(std::move(p));
    }
    m_size = QSizeF(width, y);
}

void TooltipText::draw(QPainter *painter, const QRectF &rect) const
{
    for (const Paragraph &p : m_paragraphs) {
        for (int i = 0; i < p.layout->lineCount(); ++i) {
            const QTextLine line = p.layout->lineAt(i);
            const qreal x = p.rightToLeft ? rect.right() - line.naturalTextWidth() : rect.left();
            line.draw(painter, QPointF(x, rect.top()));
        }
    }
}

// The icon and its gap come off the wrapping width, 320 - 22 = 298, so a row with an icon wraps
// within the same total width as one without.
TooltipRow::TooltipRow(const QString &text, const QFont &font, const QIcon &icon)
    : m_icon(icon),
      m_text(text, font, M::maxTextWidth - (icon.isNull() ? 0 : M::iconSize + M::iconGap))
{
    if (m_icon.isNull())
        return;
    const int line = int(std::ceil(m_text.firstLineHeight()));
    m_iconTop = qMax(0, (line - M::iconSize) / 2);
    m_textTop = qMax(0, (M::iconSize - line) / 2);
}

// Fractions round up so that the last pixel column and row of the text have room.
QSize TooltipRow::size() const
{
    const QSize text(int(std::ceil(m_text.size().width())), int(std::ceil(m_text.size().height())));
    if (m_icon.isNull())
        return text;
    return QSize(M::iconSize + M::iconGap + text.width(),
                 qMax(m_iconTop + M::iconSize, m_textTop + text.height()));
}

void TooltipRow::draw(QPainter *painter, const QRect &rect, const QColor &color) const
{
    QRectF textRect = rect;
    if (!m_icon.isNull()) {
        // QRect::right() is the last column inside, hence the 1: in a rectangle of columns 0 to 99
        // the icon starts at 84.
        const int iconX = isRightToLeft() ? rect.right() + 1 - M::iconSize : rect.left();
        const QRect iconRect(iconX, rect.top() + m_iconTop, M::iconSize, M::iconSize);
        const qreal dpr = painter->device()->devicePixelRatioF();
        painter->drawPixmap(iconRect, m_icon.pixmap(iconRect.size(), dpr));
        const int indent = M::iconSize + M::iconGap;
        textRect.adjust(isRightToLeft() ? 0 : indent, m_textTop, isRightToLeft() ? -indent : 0, 0);
    }
    painter->setPen(color);
    m_text.draw(painter, textRect);
}

TooltipLayout::TooltipLayout(const TooltipContent &content)
    : text(content.text, tooltipFont(),
           content.title.isEmpty() ? tooltipIcon(content.icon) : QIcon())
{
    if (!content.title.isEmpty())
        title.emplace(content.title, tooltipTitleFont(), tooltipIcon(content.icon));
}

int TooltipLayout::width() const
{
    return qMax(title ? title->size().width() : 0, text.size().width());
}

} // namespace corvanta
