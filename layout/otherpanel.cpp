// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "common.h"
#include "panels.h"

using namespace Qt::Literals::StringLiterals;

namespace layout {

// The Other panel: the list of further features.
std::vector<ControlDef> otherPanel()
{
    constexpr const char *panel = "fraOther";
    return {
        contentPanel(panel, 58),

        // The load step replaces the caption with otherFeatureList(); the stored one is the
        // start of its first line.
        {.kind = ControlKind::Label,
         .name = "lblOther",
         .container = panel,
         .left = 945,
         .top = 420,
         .width = 6210,
         .height = 3060,
         .tabIndex = 60,
         .props = {.caption = u"- Set BackColor and Text color for each button state (normal/"_s,
                   .foreColor = white,
                   .font = listFont,
                   .alignment = Alignment::Centre,
                   .backStyle = BackStyle::Transparent}},
        // Transparent, so its back colour never shows. The caption ends with a blank.
        {.kind = ControlKind::Label,
         .name = "Label1",
         .index = 11,
         .container = panel,
         .left = 1260,
         .top = 3465,
         .width = 5475,
         .height = 750,
         .tabIndex = 59,
         .props = {.caption = u"Just try it by yourself, include in this package a VB6 sample "_s,
                   .backColor = sysButtonShadow,
                   .foreColor = darkGrey,
                   .font = headingFont,
                   .alignment = Alignment::Centre,
                   .backStyle = BackStyle::Transparent}},
    };
}

} // namespace layout
