// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include <corvanta/olecolor.h>

#include <array>

namespace corvanta {
namespace {

struct SystemColor
{
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

// The classic system colour indices, in order, as palette roles.
constexpr std::array<SystemColor, systemColorCount> systemColors = {{
    {QPalette::Active, QPalette::Mid},             // 0 scroll bar
    {QPalette::Active, QPalette::Dark},            // 1 desktop
    {QPalette::Active, QPalette::Highlight},       // 2 active title bar
    {QPalette::Inactive, QPalette::Mid},           // 3 inactive title bar
    {QPalette::Active, QPalette::Window},          // 4 menu
    {QPalette::Active, QPalette::Base},            // 5 window background
    {QPalette::Active, QPalette::Shadow},          // 6 window frame
    {QPalette::Active, QPalette::WindowText},      // 7 menu text
    {QPalette::Active, QPalette::Text},            // 8 window text
    {QPalette::Active, QPalette::HighlightedText}, // 9 title-bar text
    {QPalette::Active, QPalette::Midlight},        // 10 active border
    {QPalette::Inactive, QPalette::Midlight},      // 11 inactive border
    {QPalette::Active, QPalette::Mid},             // 12 application workspace
    {QPalette::Active, QPalette::Highlight},       // 13 highlight
    {QPalette::Active, QPalette::HighlightedText}, // 14 highlighted text
    {QPalette::Active, QPalette::Button},          // 15 button face
    {QPalette::Active, QPalette::Dark},            // 16 button shadow
    {QPalette::Disabled, QPalette::Text},          // 17 grey text
    {QPalette::Active, QPalette::ButtonText},      // 18 button text
    {QPalette::Disabled, QPalette::WindowText},    // 19 inactive title-bar text
    {QPalette::Active, QPalette::Light},           // 20 3-D highlight
    {QPalette::Active, QPalette::Shadow},          // 21 3-D dark shadow
    {QPalette::Active, QPalette::Midlight},        // 22 3-D light
    {QPalette::Active, QPalette::ToolTipText},     // 23 tooltip text
    {QPalette::Active, QPalette::ToolTipBase},     // 24 tooltip background
}};

} // namespace

QColor resolveOleColor(OleColor color, const QPalette &palette)
{
    if (isSystemColor(color)) {
        const quint32 index = color & 0x00FFFFFFu;
        if (index >= systemColors.size())
            return palette.color(QPalette::Active, QPalette::Button);
        const auto &entry = systemColors[index];
        return palette.color(entry.group, entry.role);
    }
    return QColor(int(color & 0xFF), int(color >> 8 & 0xFF), int(color >> 16 & 0xFF));
}

QColor toQColor(OleColor c)
{
    if (isSystemColor(c))
        return QColor::fromRgba(c);
    return QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
}

std::optional<OleColor> toOleColor(const QColor &c)
{
    if (!c.isValid())
        return std::nullopt;
    if (isSystemColor(c.rgba())) {
        if (!isValidOleColor(c.rgba()))
            return std::nullopt;
        return OleColor(c.rgba());
    }
    return rgbOleColor(c.red(), c.green(), c.blue());
}

} // namespace corvanta
