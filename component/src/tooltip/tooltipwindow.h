// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "tooltipcontent.h"
#include "tooltipgeometry.h"
#include "tooltiplayout.h"

#include <QWidget>

namespace corvanta {

// The window of one tooltip: a frameless top-level that lets input pass through to what lies
// below, drawn in its content's style. It has no parent: a child window would outlive a
// button that is merely hidden and clip to the button's window. TooltipController owns it.
class TooltipWindow : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int tooltipStyle READ tooltipStyle CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString text READ text NOTIFY textChanged)

public:
    // A composited balloon is translucent with a soft shadow; otherwise a mask shapes it.
    TooltipWindow(const TooltipContent &content, bool composited);
    ~TooltipWindow() override;

    const TooltipContent &content() const { return m_content; }
    // Only the text changes at run time; the window keeps its anchor and fits the new text.
    void setText(const QString &text);

    int tooltipStyle() const { return int(m_content.style); }
    QString title() const { return m_content.title; }
    QString text() const { return m_content.text; }

    // Moves the window next to the anchor within the screen's area; a balloon turns its stem
    // towards the anchor.
    void place(const TooltipAnchor &anchor, const QRect &screen);
    bool isComposited() const { return m_composited; }
    StemSide stemSide() const { return m_stemSide; }

    // Where the tooltip's own frame lies in the window, without the room for the shadow.
    QRect outlineRect() const { return rect() - shadowMargins(); }

Q_SIGNALS:
    void textChanged(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSize outlineSize() const;
    QMargins shadowMargins() const { return shadowMargins(m_stemSide); }
    QMargins shadowMargins(StemSide stemSide) const;
    QRect balloonBody() const;
    QPainterPath balloonOutline(qreal inset) const;
    void updateShape();
    void paintStandard(QPainter &painter);
    void paintBalloon(QPainter &painter);
    void paintRectangular(QPainter &painter);
    void drawRows(QPainter &painter, const QRect &titleRect, const QRect &textRect);

    TooltipContent m_content;
    TooltipLayout m_layout;
    bool m_composited = false;
    StemSide m_stemSide = StemSide::Top;
    int m_tipX = 0; // in the window
    TooltipAnchor m_anchor;
    QRect m_screen;
    QImage m_shadow;
};

} // namespace corvanta
