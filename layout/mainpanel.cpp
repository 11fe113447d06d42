// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "common.h"
#include "panels.h"

using namespace Qt::Literals::StringLiterals;

namespace layout {

// The Main info panel, the one on view when the window opens.
std::vector<ControlDef> mainPanel()
{
    constexpr const char *panel = "fraMain";
    return {
        contentPanel(panel, 56),

        {.kind = ControlKind::Label,
         .name = "Label13",
         .container = panel,
         .left = 0,
         .top = 3255,
         .width = 8100,
         .height = 435,
         .tabIndex = 61,
         .props = {.caption = u"And Source code available at special price."_s,
                   .foreColor = white,
                   .font = headingFont,
                   .alignment = Alignment::Centre,
                   .backStyle = BackStyle::Transparent}},
        // The load step replaces the caption with mainInfoFeatureList().
        {.kind = ControlKind::Label,
         .name = "lblInfo",
         .container = panel,
         .left = 0,
         .top = 105,
         .width = 8100,
         .height = 3060,
         .tabIndex = 57,
         .props = {.caption = u"Label"_s,
                   .foreColor = headingColor,
                   .font = headingFont,
                   .alignment = Alignment::Centre,
                   .backStyle = BackStyle::Transparent}},
    };
}

} // namespace layout
