// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "tooltipcontent.h"

#include <QFont>
#include <QIcon>
#include <QRect>
#include <QTextLayout>

#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace corvanta {

// Plain text in paragraphs, each laid out in the direction of its own first strong character
// and wrapped at a maximum width.
class TooltipText
{
public:
    TooltipText(const QString &text, const QFont &font, qreal maxWidth);

    QSizeF size() const { return m_size; }
    qreal firstLineHeight() const { return m_firstLineHeight; }
    bool isRightToLeft() const { return m_rightToLeft; }
    // Each line starts at its paragraph's leading edge of rect.
    void draw(QPainter *painter, const QRectF &rect) const;

private:
    struct Paragraph
    {
        std::unique_ptr<QTextLayout> layout;
        bool rightToLeft = false;
    };
    std::vector<Paragraph> m_paragraphs;
    QSizeF m_size;
    qreal m_firstLineHeight = 0;
    bool m_rightToLeft = false;
};

// One row of a tooltip: an optional icon at the text's leading edge, then the text; a
// right-to-left text puts its icon on the right.
class TooltipRow
{
public:
    TooltipRow(const QString &text, const QFont &font, const QIcon &icon);

    QSize size() const;
    bool isRightToLeft() const { return m_text.isRightToLeft(); }
    void draw(QPainter *painter, const QRect &rect, const QColor &color) const;

private:
    QIcon m_icon;
    TooltipText m_text;
    int m_iconTop = 0; // the icon and the first line share a centre
    int m_textTop = 0;
};

// The rows of a tooltip: the title with the icon, if there is a title, and the text, which
// takes the icon when there is none.
struct TooltipLayout
{
    explicit TooltipLayout(const TooltipContent &content);

    // The widest row's width and the rows' heights, without gap or padding.
    int width() const;

    std::optional<TooltipRow> title;
    TooltipRow text;
};

} // namespace corvanta
