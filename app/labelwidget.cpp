// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "labelwidget.h"

#include "fonts.h"
#include "twips.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>

namespace app {
namespace {

// The label defaults: MS Sans Serif 8.25 pt, button text on button face, opaque, left.
const corvanta::FontSpec defaultFont{QStringLiteral("MS Sans Serif"), 8.25};
constexpr corvanta::OleColor buttonText = 0x80000012;
constexpr corvanta::OleColor buttonFace = 0x8000000F;

} // namespace

LabelWidget::LabelWidget(const layout::ControlDef &def, QWidget *parent)
    : QWidget(parent), m_caption(def.props.caption.value_or(QString())),
      m_foreColor(def.props.foreColor.value_or(buttonText)),
      m_backColor(def.props.backColor.value_or(buttonFace)),
      m_opaque(def.props.backStyle.value_or(layout::BackStyle::Opaque) ==
               layout::BackStyle::Opaque),
      m_centred(def.props.alignment.value_or(layout::Alignment::Left) == layout::Alignment::Centre),
      m_autoSize(def.props.autoSize.value_or(false))
{
    setObjectName(layout::displayName(def));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFont(corvanta::toQFont(def.props.font.value_or(defaultFont)));
    setGeometry(toPixels(def.left, def.top, def.width, def.height));
    setAccessibleName(m_caption);
    if (m_autoSize)
        fitToText();
}

void LabelWidget::setCaption(const QString &caption)
{
    if (m_caption == caption)
        return;
    m_caption = caption;
    m_text.reset();
    setAccessibleName(caption);
    if (m_autoSize)
        fitToText();
    update();
}

QFont LabelWidget::drawingFont(qreal devicePixelRatio) const
{
    return app::drawingFont(font(), devicePixelRatio);
}

const LabelText &LabelWidget::text(qreal devicePixelRatio) const
{
    // Only the width of the widget's size decides where lines break or sit; a hidden widget
    // gets its resize event late, so compare it here.
    if (!m_text || m_textRatio != devicePixelRatio || (!m_autoSize && m_textWidth != width())) {
        m_text.emplace(m_caption, LabelText::Options{.font = drawingFont(devicePixelRatio),
                                                     .metrics = layoutLineMetrics(font()),
                                                     .width = qreal(width()),
                                                     .wrap = !m_autoSize,
                                                     .centred = m_centred});
        m_textRatio = devicePixelRatio;
        m_textWidth = width();
    }
    return *m_text;
}

QStringList LabelWidget::layoutLines() const
{
    return text(devicePixelRatioF()).lines();
}

QList<QRectF> LabelWidget::layoutLineRects(qreal devicePixelRatio) const
{
    return text(devicePixelRatio > 0 ? devicePixelRatio : devicePixelRatioF()).lineRects();
}

void LabelWidget::fitToText()
{
    const LabelText &laidOut = text(devicePixelRatioF());
    resize(qCeil(laidOut.naturalWidth()), layoutLineMetrics(font()).pitch());
}

void LabelWidget::paintEvent(QPaintEvent *event)
{
    // The device painted on: under QWidget::render() another than the widget, maybe of
    // another pixel ratio.
    const QPaintDevice *device = redirected(nullptr);
    const LabelText &laidOut = text((device ? device : this)->devicePixelRatioF());
    // A button beside the label that repaints dirties a strip of it that often holds no text.
    if (!m_opaque && !laidOut.inks(event->region(), height()))
        return;
    QPainter p(this);
    if (m_opaque)
        p.fillRect(event->rect(), corvanta::resolveOleColor(m_backColor, palette()));
    p.setPen(corvanta::resolveOleColor(m_foreColor, palette()));
    laidOut.draw(p, event->region(), height());
}

void LabelWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::FontChange) {
        m_text.reset();
        if (m_autoSize)
            fitToText();
    }
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace app
