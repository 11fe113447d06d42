#pragma once

#include <QFont>
#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <memory>

class QPainter;

namespace corvanta {

// A caption shaped once and then measured and drawn at any width, as QFontMetrics::
// boundingRect() and QPainter::drawText() with the same rectangle and flags would measure and
// draw it, without shaping it again each time. Flags are a caption's: word wrap, absolute
// alignment, mnemonic shown or hidden.
class CaptionText
{
public:
    // The caption's text for font, flags and direction; shared and kept while in use. Null
    // where the caption needs what only QPainter::drawText() does (a shown mnemonic).
    static std::shared_ptr<CaptionText> of(const QString &caption, const QFont &font, int flags,
                                           Qt::LayoutDirection direction);

    CaptionText(const QString &caption, const QFont &font, Qt::LayoutDirection direction);

    // QFontMetrics(font).boundingRect(rect, flags, caption) for the rectangle.
    QRect boundingRect(const QRect &rect, int flags);
    // QPainter::drawText(rect, flags, caption) with the painter's font as this one's; false,
    // drawing nothing, where that needs what only drawText() knows.
    bool draw(QPainter &p, const QRectF &rect, int flags);

private:
    struct Lines
    {
        int count = 0;
        qreal width = 0, height = 0;
    };
    // Lays the text out in lines of the given width; count limits the lines when drawing.
    Lines layOut(qreal width, qreal limitHeight);

    QTextLayout m_layout;
    qreal m_leading = 0;
    qreal m_laidOutWidth = -1;
};

} // namespace corvanta
