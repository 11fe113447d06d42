#include "tooltipcontroller.h"

#include "../buttonoptions.h"

#include <corvanta/corvantav1.h>

#include <QToolTip>

namespace corvanta {

TooltipController::TooltipController(Corvantav1 *button) : QObject(button), m_button(button) {}

TooltipController::~TooltipController() { hide(); }

void TooltipController::show(const QPoint &globalPos)
{
    const QString text = m_button->toolTipText();
    if (text.isEmpty()) {
        hide();
        return;
    }
    const QString title = m_button->options().tooltipTitle;
    QString rich = title.isEmpty() ? text.toHtmlEscaped()
                                   : QStringLiteral("<b>%1</b><br>%2").arg(title.toHtmlEscaped(),
                                                                          text.toHtmlEscaped());
    QToolTip::showText(globalPos, QStringLiteral("<qt>%1</qt>").arg(rich), m_button);
}

void TooltipController::showForKeyboardFocus()
{
    show(m_button->mapToGlobal(QPoint(m_button->width() / 2, m_button->height())));
}

void TooltipController::hide()
{
    if (QToolTip::isVisible())
        QToolTip::hideText();
}

bool TooltipController::isVisible() const { return QToolTip::isVisible(); }

void TooltipController::textChanged() {}

} // namespace corvanta
