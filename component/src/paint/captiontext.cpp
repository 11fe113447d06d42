#include "captiontext.h"

#include "recentcache.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLine>

#include <cmath>

namespace corvanta {
namespace {

struct TextKey
{
    QString caption;
    QFont font; // compared and hashed by what it asks for: cheaper than its key()
    Qt::LayoutDirection direction;
    friend bool operator==(const TextKey &, const TextKey &) = default;
};

size_t qHash(const TextKey &k, size_t seed)
{
    return qHashMulti(seed, k.caption, k.font, int(k.direction));
}

// The text as QPainter::drawText() lays it out: line feeds break lines, carriage returns and
// tabs are spaces, and an '&' marks a mnemonic ("&&" is one '&').
QString displayText(const QString &caption)
{
    QString text;
    text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        QChar c = caption.at(i);
        if (c == u'&') {
            if (++i == caption.size())
                break;
            c = caption.at(i);
        }
        if (c == u'\r' || c == u'\t')
            c = u' ';
        else if (c == u'\n')
            c = QChar::LineSeparator;
        text.append(c);
    }
    return text;
}

} // namespace

std::shared_ptr<CaptionText> CaptionText::of(const QString &caption, const QFont &font, int flags,
                                             Qt::LayoutDirection direction)
{
    // A shown mnemonic is underlined, and a string of length variants chooses among them:
    // both are left to QPainter::drawText().
    if ((flags & Qt::TextShowMnemonic && caption.contains(u'&')) || caption.contains(QChar(0x9c)))
        return {};
    // One per caption on screen: what was used within the last second stays.
    static RecentCache<TextKey, std::shared_ptr<CaptionText>> cache(512, 1000);
    const TextKey key{caption, font, direction};
    if (const auto *text = cache.find(key))
        return *text;
    return cache.insert(key, std::make_shared<CaptionText>(caption, font, direction), 1);
}

CaptionText::CaptionText(const QString &caption, const QFont &font, Qt::LayoutDirection direction)
    : m_layout(displayText(caption), font), m_leading(QFontMetricsF(font).leading())
{
    QTextOption option;
    option.setTextDirection(direction);
    option.setAlignment(Qt::AlignLeft); // aligned line by line when drawn
    m_layout.setTextOption(option);
    m_layout.setCacheEnabled(true);
}

CaptionText::Lines CaptionText::layOut(qreal width, qreal limitHeight)
{
    width = qMax<qreal>(0, width);
    if (width != m_laidOutWidth) {
        bool sameBreaks = m_laidOutWidth >= 0;
        if (sameBreaks && width < m_laidOutWidth) {
            // Narrower, but no line is wider than the new width: every line still takes the
            // same words (lines fill greedily), and shaping again is saved.
            for (int i = 0; i < m_layout.lineCount() && sameBreaks; ++i)
                sameBreaks = m_layout.lineAt(i).naturalTextWidth() <= width;
        } else if (sameBreaks) {
            // Wider: the same lines where none was broken for want of room, each but the last
            // ending in a line feed.
            const QString text = m_layout.text();
            for (int i = 0; i + 1 < m_layout.lineCount() && sameBreaks; ++i) {
                const QTextLine line = m_layout.lineAt(i);
                const int end = line.textStart() + line.textLength();
                sameBreaks = end > 0 && text.at(end - 1) == QChar::LineSeparator;
            }
        }
        if (!sameBreaks) {
            m_layout.beginLayout();
            qreal height = -m_leading;
            for (QTextLine line = m_layout.createLine(); line.isValid();
                 line = m_layout.createLine()) {
                line.setLineWidth(width);
                height = std::ceil(height + m_leading); // lines on whole pixels
                line.setPosition(QPointF(0, height));
                height += line.ascent() + line.descent();
            }
            m_layout.endLayout();
            m_laidOutWidth = width;
        }
    }
    // The lines' extent, as far as drawing goes: it stops at the line that reaches the bottom.
    Lines lines;
    if (m_layout.text().isEmpty()) {
        lines.height = QFontMetricsF(m_layout.font()).height();
        return lines;
    }
    qreal height = -m_leading;
    for (int i = 0; i < m_layout.lineCount(); ++i) {
        const QTextLine line = m_layout.lineAt(i);
        height = std::ceil(height + m_leading);
        height += line.ascent() + line.descent();
        lines.width = qMax(lines.width, line.naturalTextWidth());
        lines.count = i + 1;
        if (height >= limitHeight)
            break;
    }
    lines.height = height;
    return lines;
}

namespace {

QPointF alignedOffset(const QRectF &r, int flags, qreal width, qreal height)
{
    QPointF off;
    if (flags & Qt::AlignBottom)
        off.setY(r.height() - height);
    else if (flags & Qt::AlignVCenter)
        off.setY((r.height() - height) / 2);
    if (flags & Qt::AlignRight)
        off.setX(r.width() - width);
    else if (flags & Qt::AlignHCenter)
        off.setX((r.width() - width) / 2);
    return off;
}

} // namespace

QRect CaptionText::boundingRect(const QRect &rect, int flags)
{
    const QRectF r(rect);
    const Lines lines = layOut(r.width(), qInf());
    const QPointF off = alignedOffset(r, flags, lines.width, lines.height);
    return QRectF(r.topLeft() + off, QSizeF(lines.width, lines.height)).toAlignedRect();
}

bool CaptionText::draw(QPainter &p, const QRectF &r, int flags)
{
    // Right-aligned right-to-left lines leave out their trailing spaces' width, which only
    // QPainter::drawText() knows.
    if (flags & Qt::AlignRight && m_layout.textOption().textDirection() == Qt::RightToLeft)
        return false;
    if (m_layout.text().isEmpty())
        return true;
    const Lines lines = layOut(r.width(), r.height());
    const QPointF off = alignedOffset(r, flags, lines.width, lines.height);
    const bool clip = !r.contains(QRectF(r.topLeft() + off, QSizeF(lines.width, lines.height)));
    if (clip) {
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
    }
    for (int i = 0; i < lines.count; ++i) {
        const QTextLine line = m_layout.lineAt(i);
        qreal x = 0;
        if (flags & Qt::AlignRight)
            x = r.width() - line.horizontalAdvance();
        else if (flags & Qt::AlignHCenter)
            x = (r.width() - line.horizontalAdvance()) / 2;
        line.draw(&p, QPointF(r.x() + x, r.y() + off.y()));
    }
    if (clip)
        p.restore();
    return true;
}

} // namespace corvanta
