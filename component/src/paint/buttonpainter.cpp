#include "buttonpainter.h"

#include <QPainter>
#include <QPainterPath>

namespace corvanta {

namespace {

QColor stateColor(const StateColors &colors, VisualState state, const QColor &fallback,
                  const QPalette &palette)
{
    std::optional<OleColor> c;
    switch (state) {
    case VisualState::Normal: c = colors.normal; break;
    case VisualState::Over: c = colors.over; break;
    case VisualState::Down: c = colors.down; break;
    case VisualState::Focus: c = colors.focus; break;
    case VisualState::Disabled: c = colors.disabled; break;
    }
    if (!c && state != VisualState::Disabled)
        c = colors.normal;
    return c ? resolveOleColor(*c, palette) : fallback;
}

} // namespace

void paintButton(QPainter &p, const PaintContext &c)
{
    const ButtonOptions &o = *c.options;
    p.setRenderHint(QPainter::Antialiasing);
    const QColor face =
        stateColor(o.backColors, c.state, c.palette.color(QPalette::Button), c.palette);
    const QColor text = stateColor(o.foreColors, c.state,
                                   c.state == VisualState::Disabled
                                       ? c.palette.color(QPalette::Disabled, QPalette::ButtonText)
                                       : c.palette.color(QPalette::ButtonText),
                                   c.palette);
    const QRectF r = QRectF(c.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    p.setPen(c.palette.color(QPalette::Dark));
    p.setBrush(c.state == VisualState::Down ? face.darker(115) : face);
    p.drawRoundedRect(r, 3, 3);

    QRect textRect = c.mainRect.adjusted(4, 2, -4, -2);
    if (c.state == VisualState::Down)
        textRect.translate(1, 1);
    p.setPen(text);
    p.setFont(c.font);
    p.drawText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextWordWrap, c.caption);

    if (!c.dropDownRect.isEmpty()) {
        const QRect dd = c.dropDownRect;
        p.setPen(c.palette.color(QPalette::Mid));
        p.drawLine(QPointF(dd.left() + 0.5, dd.top() + 4), QPointF(dd.left() + 0.5, dd.bottom() - 4));
        const QPointF centre = QRectF(dd).center();
        QPainterPath arrow;
        arrow.moveTo(centre + QPointF(-3.5, -1.5));
        arrow.lineTo(centre + QPointF(3.5, -1.5));
        arrow.lineTo(centre + QPointF(0, 2));
        arrow.closeSubpath();
        p.fillPath(arrow, text);
    }
    if (c.hasFocus && o.showFocus) {
        p.setRenderHint(QPainter::Antialiasing, false);
        QPen pen(text, 1, Qt::DotLine);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(c.mainRect.adjusted(3, 3, -4, -4));
    }
}

QRegion buttonShape(const PaintContext &context) { return QRegion(context.rect); }

} // namespace corvanta
