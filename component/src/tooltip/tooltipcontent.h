// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "../buttonoptions.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QString>

namespace corvanta {

// What one tooltip shows, with its colours resolved.
struct TooltipContent
{
    TooltipStyle style = TooltipStyle::Standard;
    QString title;
    QString text;
    TooltipIcon icon = TooltipIcon::None;
    QColor back;
    QColor fore;

    bool operator==(const TooltipContent &) const = default;
};

// The tooltip of a button with these options and text; colours that the options leave
// unset come from the desktop's tooltip palette.
TooltipContent tooltipContent(const ButtonOptions &options, const QString &text);

// The frame of the balloon and the rectangular style: a shade of the back colour that
// stands off it on light and dark backs alike.
QColor tooltipBorderColor(const QColor &back);

// The style's standard icon for a tooltip icon; null for TooltipIcon::None.
QIcon tooltipIcon(TooltipIcon icon);

// The desktop's tooltip font, and its bold form for titles.
QFont tooltipFont();
QFont tooltipTitleFont();

// How long a tooltip stays: a few seconds, more for long texts.
int tooltipDisplayMsec(const TooltipContent &content);

} // namespace corvanta
