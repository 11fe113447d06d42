// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "tooltipcontent.h"

#include "tooltipmetrics.h"

#include <QApplication>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

namespace corvanta {

TooltipContent tooltipContent(const ButtonOptions &options, const QString &text)
{
    const QPalette palette = QToolTip::palette();
    TooltipContent c;
    c.style = options.tooltipStyle;
    c.title = options.tooltipTitle;
    c.text = text;
    c.icon = options.tooltipIcon;
    // The test is whether a colour was set, not what it is, so an explicit black counts. Back and
    // fore fall back separately: one may be the program's and the other the desktop's.
    c.back = options.tooltipBackColor ? resolveOleColor(*options.tooltipBackColor, palette)
                                      : palette.color(QPalette::Inactive, QPalette::ToolTipBase);
    c.fore = options.tooltipForeColor ? resolveOleColor(*options.tooltipForeColor, palette)
                                      : palette.color(QPalette::Inactive, QPalette::ToolTipText);
    // Desktop palettes may give the tooltip base some transparency; the bubble stays solid.
    c.back.setAlpha(255);
    c.fore.setAlpha(255);
    return c;
}

QColor tooltipBorderColor(const QColor &back)
{
    // Lightness runs from 0 to 255. White is divided by 1.85 to a grey of about 138; a dark grey
    // of 40 is multiplied by 2.6 to 104.
    return back.lightness() > 96 ? back.darker(185) : back.lighter(260);
}

QIcon tooltipIcon(TooltipIcon icon)
{
    switch (icon) {
    case TooltipIcon::None:
        return {};
    case TooltipIcon::Information:
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
    case TooltipIcon::Warning:
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    case TooltipIcon::Error:
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxCritical);
    }
    // Reached only by a number outside the enum.
    return {};
}

QFont tooltipFont()
{
    return QToolTip::font();
}

QFont tooltipTitleFont()
{
    // A copy, so the bold setting does not reach the desktop's tooltip font.
    QFont font = QToolTip::font();
    font.setBold(true);
    return font;
}

int tooltipDisplayMsec(const TooltipContent &content)
{
    using M = TooltipMetrics;
    // Held in 64 bits so that a very long text cannot overflow the product before it is clamped.
    const qint64 chars = content.title.size() + content.text.size();
    const qint64 msec = M::readMsec + M::msecPerChar * chars;
    // Clamping comes before the cast, so the result fits an int.
    return int(std::clamp<qint64>(msec, M::minDisplayMsec, M::maxDisplayMsec));
}

} // namespace corvanta
