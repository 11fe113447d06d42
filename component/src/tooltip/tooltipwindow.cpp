// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "tooltipwindow.h"

#include "compositing.h"
#include "tooltipmetrics.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>
#include <QWindow>

namespace corvanta {

using M = TooltipMetrics;

namespace {

// Sizes, places, shapes and paints the window of a tooltip in one of three styles. place() is the
// centre: it takes the outline's size from the laid-out rows, lets placeTooltip choose the frame,
// derives the stem's side and tip from it, sets the geometry and then calls updateShape for the
// mask. Painting reads that state and must use the same paddings as outlineSize, or the rows no
// longer fit. setText rebuilds the rows and goes through place() again with the stored anchor and
// screen, so place() has to come first.
QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t,
                            a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

} // namespace

// Compositing counts only for a balloon; the other styles get no shadow margins even where the
// desktop composites.
TooltipWindow::TooltipWindow(const TooltipContent &content, bool composited)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput |
                           Qt::BypassGraphicsProxyWidget),
      m_content(content), m_layout(content),
      m_composited(composited && content.style == TooltipStyle::Balloon)
{
    setObjectName(QStringLiteral("corvanta-tooltip"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFont(tooltipFont());
    QPalette palette = QToolTip::palette();
    // The window is shown without activation, so colours set for the active group alone would not
    // reach it; paintStandard hands this palette to the style through initFrom.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::ToolTipBase, m_content.back);
        palette.setColor(group, QPalette::ToolTipText, m_content.fore);
        palette.setColor(group, QPalette::Window, m_content.back);
        palette.setColor(group, QPalette::WindowText, m_content.fore);
    }
    setPalette(palette);
    setAccessibleName(m_content.title.isEmpty() ? m_content.text : m_content.title);
    setAccessibleDescription(m_content.text);

    if (m_content.style == TooltipStyle::Standard) {
        // The hint runs from 0 to 255 and the window's opacity from 0 to 1: 204 becomes 0.8.
        const int opacity = style()->styleHint(QStyle::SH_ToolTipLabel_Opacity, nullptr, this);
        if (opacity < 255)
            setWindowOpacity(opacity / 255.0);
    }
    if (m_composited) {
        // The attribute has to be set before the native window is created, as it influences the
        // surface format. windowHandle() in turn needs that window to exist.
        setAttribute(Qt::WA_TranslucentBackground);
        // Without a visual that carries alpha the window would show black where it is
        // transparent; the mask then shapes it as on a desktop that does not composite.
        create();
        m_composited = windowBlends(windowHandle());
    }
    // A first size, with the stem assumed on top; place() sets the final one, since the shadow's
    // margins depend on the stem's side.
    resize(outlineSize().grownBy(shadowMargins()));
}

TooltipWindow::~TooltipWindow() = default;

// An equal text returns early, without a new layout or a signal. Otherwise the content must change
// before the layout is built from it. A taller text may no longer fit below the anchor, in which
// case place() moves the window above and turns the stem.
void TooltipWindow::setText(const QString &text)
{
    if (m_content.text == text)
        return;
    m_content.text = text;
    m_layout = TooltipLayout(m_content);
    setAccessibleName(m_content.title.isEmpty() ? text : m_content.title);
    setAccessibleDescription(text);
    place(m_anchor, m_screen);
    // The new text may need the same geometry as the old, and then the resize alone would bring no
    // repaint.
    update();
    Q_EMIT textChanged(text);
}

// The size of the frame without the shadow's margins, so placement aligns the visible edge with
// the anchor. A balloon's size includes its stem, on whichever side that ends up.
QSize TooltipWindow::outlineSize() const
{
    const int titleHeight = m_layout.title ? m_layout.title->size().height() : 0;
    const int textHeight = m_layout.text.size().height();
    const int width = m_layout.width();
    switch (m_content.style) {
    case TooltipStyle::Standard: {
        const int pad = style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this) +
                        M::standardPadding;
        const int rows = titleHeight + (m_layout.title ? M::titleGap : 0) + textHeight;
        return QSize(width + 2 * pad, rows + 2 * pad);
    }
    case TooltipStyle::Balloon: {
        const int rows = titleHeight + (m_layout.title ? M::titleGap : 0) + textHeight;
        // Wide enough for the stem between the rounded corners wherever the tip points.
        const int minWidth = 2 * (M::balloonRadius + M::stemWidth);
        // Rows 60 wide and 16 high give 60 + 20 = 80 by 16 + 14 + 13 = 43.
        return QSize(qMax(minWidth, width + 2 * M::balloonPaddingX),
                     rows + 2 * M::balloonPaddingY + M::stemHeight);
    }
    case TooltipStyle::Rectangular: {
        // The 1 is the line under the title band, and the 2 added to each dimension below is the
        // frame's two edges. A title 16 high makes a band of 16 + 8 + 1 = 25.
        const int band = m_layout.title ? titleHeight + 2 * M::rectBandPaddingY + 1 : 0;
        return QSize(width + 2 * M::rectPaddingX + 2,
                     band + textHeight + 2 * M::rectBodyPaddingY + 2);
    }
    }
    return {};
}

QMargins TooltipWindow::shadowMargins(StemSide stemSide) const
{
    if (!m_composited)
        return {};
    // None beyond the stem's tip: the tip lies next to the pointer, and a window under the
    // pointer would take it from the button. The stem's height leaves the body's shadow room.
    return QMargins(M::shadowBlur, stemSide == StemSide::Top ? 0 : M::shadowBlur - M::shadowOffsetY,
                    M::shadowBlur,
                    stemSide == StemSide::Bottom ? 0 : M::shadowBlur + M::shadowOffsetY);
}

QRect TooltipWindow::balloonBody() const
{
    const QRect outline = outlineRect();
    return m_stemSide == StemSide::Top ? outline.adjusted(0, M::stemHeight, 0, 0)
                                       : outline.adjusted(0, 0, 0, -M::stemHeight);
}

// An inset of 0 gives the full shape for the mask and the shadow. An inset of 0.5 centres a
// one-pixel pen inside that shape; the radius shrinks with it to keep the corners concentric. The
// 0.5 on the tip aims at the middle of its pixel column.
QPainterPath TooltipWindow::balloonOutline(qreal inset) const
{
    const QRectF body = QRectF(balloonBody()).adjusted(inset, inset, -inset, -inset);
    return balloonPath(body, m_stemSide, m_tipX + 0.5, M::stemHeight, M::stemWidth,
                       M::balloonRadius - inset);
}

void TooltipWindow::place(const TooltipAnchor &anchor, const QRect &screen)
{
    m_anchor = anchor;
    m_screen = screen;
    const TooltipPlacement placement = placeTooltip(outlineSize(), anchor, screen, M::screenMargin);
    // Set before the calls to shadowMargins() below, which read the side.
    m_stemSide = placement.above ? StemSide::Bottom : StemSide::Top;
    // Converts the anchor from screen to window coordinates. With x 500 and indent 22 the frame
    // starts at 478, so the tip is at 22, or 29 with the shadow's left margin of 7. When the
    // screen's edge pushes the frame aside, the tip still points at 500.
    m_tipX = shadowMargins().left() + anchor.x - placement.frame.left();
    setGeometry(placement.frame + shadowMargins());
    updateShape();
}

// Runs after setGeometry, because the masks are computed for the window's current size.
void TooltipWindow::updateShape()
{
    // The cached shadow depends on the size, the stem's side and the tip, but paintBalloon
    // compares only the pixel ratio, so it has to be dropped here.
    m_shadow = QImage();
    if (m_content.style == TooltipStyle::Balloon && !m_composited) {
        setMask(pathRegion(balloonOutline(0), size()));
        return;
    }
    if (m_content.style == TooltipStyle::Standard) {
        // Some styles round the desktop's tooltips off with a mask.
        QStyleOption option;
        option.initFrom(this);
        QStyleHintReturnMask mask;
        if (style()->styleHint(QStyle::SH_ToolTip_Mask, &option, this, &mask)) {
            setMask(mask.region);
            return;
        }
    }
    // Removes a mask from an earlier placement, which would otherwise clip the window to its old
    // shape.
    clearMask();
}

void TooltipWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    switch (m_content.style) {
    case TooltipStyle::Standard:
        paintStandard(painter);
        break;
    case TooltipStyle::Balloon:
        paintBalloon(painter);
        break;
    case TooltipStyle::Rectangular:
        paintRectangular(painter);
        break;
    }
}

void TooltipWindow::paintStandard(QPainter &painter)
{
    QStyleOptionFrame option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelTipLabel, &option, &painter, this);
    const int pad =
        style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this) + M::standardPadding;
    // The same padding as in outlineSize, here taken off the whole window, as this style has no
    // shadow margins.
    const QRect content = rect().adjusted(pad, pad, -pad, -pad);
    const int titleHeight = m_layout.title ? m_layout.title->size().height() + M::titleGap : 0;
    drawRows(painter, content, content.adjusted(0, titleHeight, 0, 0));
}

void TooltipWindow::paintBalloon(QPainter &painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor border = tooltipBorderColor(m_content.back);
    if (m_composited) {
        const qreal dpr = painter.device()->devicePixelRatioF();
        // Blurring is costly, so the shadow is kept between paints and made again only after
        // updateShape or when the window moves to a screen with another pixel ratio.
        if (m_shadow.isNull() || m_shadow.devicePixelRatio() != dpr)
            m_shadow = softShadow(balloonOutline(0).translated(0, M::shadowOffsetY), size(), dpr,
                                  M::shadowBlur, QColor(0, 0, 0, M::shadowAlpha));
        painter.drawImage(0, 0, m_shadow);
    } else {
        // The edge pixels the mask keeps blend into the border, not into a stray colour.
        painter.fillRect(rect(), border);
    }
    painter.setPen(QPen(border, 1));
    painter.setBrush(m_content.back);
    painter.drawPath(balloonOutline(0.5));

    // Measured from the body, not the window, which keeps the rows clear of the stem and the
    // shadow.
    const QRect content = balloonBody().adjusted(M::balloonPaddingX, M::balloonPaddingY,
                                                 -M::balloonPaddingX, -M::balloonPaddingY);
    const int titleHeight = m_layout.title ? m_layout.title->size().height() + M::titleGap : 0;
    drawRows(painter, content, content.adjusted(0, titleHeight, 0, 0));
}

void TooltipWindow::paintRectangular(QPainter &painter)
{
    const QColor border = tooltipBorderColor(m_content.back);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(inner, m_content.back);
    QRect body = inner;
    if (m_layout.title) {
        const QRect band(inner.topLeft(), QSize(inner.width(), m_layout.title->size().height() +
                                                                   2 * M::rectBandPaddingY));
        // The band runs from a lighter tint of the background to one slightly towards the border;
        // a background channel of 200 starts at about 225.
        QLinearGradient shade(band.topLeft(), band.bottomLeft());
        shade.setColorAt(0, mix(m_content.back, Qt::white, 0.45));
        shade.setColorAt(1, mix(m_content.back, border, 0.12));
        painter.fillRect(band, shade);
        painter.fillRect(QRect(band.left(), band.bottom() + 1, band.width(), 1),
                         mix(m_content.back, border, 0.45));
        // One row is left for the line: a band in rows 1 to 24 has its line in row 25, and the
        // body starts at 26.
        body.setTop(band.bottom() + 2);
    }
    // Filled, not stroked, so the frame stays one pixel wide and flush at any pixel ratio.
    const QRect r = rect();
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), border);
    painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), border);
    // The side strips leave out the first and last row, which the horizontal strips have already
    // filled.
    painter.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), border);
    painter.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), border);

    const QRect title = inner.adjusted(M::rectPaddingX, M::rectBandPaddingY, -M::rectPaddingX, 0);
    const QRect text =
        body.adjusted(M::rectPaddingX, M::rectBodyPaddingY, -M::rectPaddingX, -M::rectBodyPaddingY);
    drawRows(painter, title, text);
}

// titleRect is ignored without a title. Rows start at the top of their rectangle and are not
// clipped to it; its left and right edges matter, as right-to-left rows align to the right one.
void TooltipWindow::drawRows(QPainter &painter, const QRect &titleRect, const QRect &textRect)
{
    if (m_layout.title)
        m_layout.title->draw(&painter, titleRect, m_content.fore);
    m_layout.text.draw(&painter, textRect, m_content.fore);
}

} // namespace corvanta
