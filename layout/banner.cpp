// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "common.h"
#include "panels.h"

using namespace Qt::Literals::StringLiterals;

namespace layout {
namespace {

// The six tabs share every setting but their width and caption; a tab's index is both its
// place in the focus order and the number of the panel it selects.
ControlDef tab(int index, Twips left, Twips width, qint32 extentX, const QString &caption)
{
    // extentX and _extenty repeat the width and height in hundredths of a millimetre: 1380 twips *
    // 2540 / 1440 gives 2434, and the fixed height of 435 gives 767. Nothing computes them here,
    // so a changed width needs a new extentX from the caller. Plain integers such as 5 become the
    // int32 alternative of SettingValue, and color() gives a colour that same type.
    return {.kind = ControlKind::Button,
            .name = "cmdNavigate",
            .index = index,
            .container = window,
            .left = left,
            .top = 1185,
            .width = width,
            .height = 435,
            .tabIndex = index,
            .settings = {
                {"_extentx", extentX},
                {"_extenty", 767},
                {"backcolor", color(0x00F5D1B6)},
                {"font", barFont},
                {"appearance", 5},
                {"appearancemode", 1},
                {"appearancethemes", 1},
                {"backcolordown", color(0x00F5D1B6)},
                {"backcolorover", color(0x00CCF4FF)},
                {"backcolorfocus", color(0x00F5D1B6)},
                {"backcolordisabled", color(0x00F5D1B6)},
                {"borderdrawevent", 1},
                {"transparentcolor", color(0x00C0A57C)},
                {"caption", caption},
                {"depthevent", 1},
            }};
}

} // namespace

// The order of the entries is the creation order, so picBox has to stand before the two labels
// that name it as their container. Focus order is separate and comes from tabIndex: the tabs hold
// 0 to 5 and cmdNav_Next holds 6, although it is listed before them. A new control therefore needs
// both a place in this list and a tabIndex that fits the others.
std::vector<ControlDef> bannerControls()
{
    // Each tab starts 15 twips, one pixel at 96 dpi, before its left neighbour ends: tab 0 ends at
    // 1380 and tab 1 starts at 1365. The last one ends at 7035 + 1170 = 8205, the width of picBox,
    // so a new width for one tab shifts those to its right. cmdNav_Next lies within the area of
    // the content panels, 1605 to 5760 from the top, but belongs to the window and not to one of
    // them.
    return {
        {.kind = ControlKind::Panel,
         .name = "picBox",
         .container = window,
         .left = 0,
         .top = 0,
         .width = 8205,
         .height = 1215,
         .tabIndex = 65,
         .props = {.backColor = sysWindowBackground,
                   .foreColor = sysWindowText,
                   .borderStyle = BorderStyle::None,
                   .align = Align::Top,
                   .persistentImage = true}},

        // AutoSize labels: the stored size is that of the text in the label's font.
        {.kind = ControlKind::Label,
         .name = "Label16",
         .container = "picBox",
         .left = 120,
         .top = 120,
         .width = 3090,
         .height = 585,
         .tabIndex = 67,
         .props = {.caption = u"Corvanta v1"_s,
                   .foreColor = black,
                   .font = titleFont,
                   .backStyle = BackStyle::Transparent,
                   .autoSize = true}},
        {.kind = ControlKind::Label,
         .name = "Label17",
         .container = "picBox",
         .left = 120,
         .top = 720,
         .width = 2160, // 18 Fixedsys cells of 120 twips
         .height = 225,
         .tabIndex = 66,
         .props = {.caption = u"Corvanta Labs 2007"_s,
                   .foreColor = black,
                   .font = makerFont,
                   .backStyle = BackStyle::Transparent,
                   .autoSize = true}},

        {.kind = ControlKind::Button,
         .name = "cmdNav_Next",
         .container = window,
         .left = 6615,
         .top = 5280,
         .width = 1380,
         .height = 450,
         .tabIndex = 6,
         .props = {.toolTipText = u"You can choose between 3 Tooltip styles"_s},
         .settings =
             {
                 {"_extentx", 2434},
                 {"_extenty", 794},
                 {"font", barFont},
                 {"appearancemode", 2},
                 {"appearancethemes", 3},
                 {"transparentcolor", color(0x00C0A57C)},
                 {"caption", u"Next"_s},
                 {"depthevent", 1},
                 {"forecolorover", color(0x00FF0000)},
                 {"forecolordown", color(0x00FF0000)},
                 {"showfocus", true},
                 {"tooltiptitle", u"New from version 4"_s},
                 {"tooltipstyle", 1},
             }},

        // Created in this order; left to right they run 0 to 5.
        tab(0, 0, 1380, 2434, u"Main info"_s),
        tab(1, 1365, 1485, 2619, u"Appearance"_s),
        tab(2, 2835, 1380, 2434, u"Mode"_s),
        tab(3, 4200, 1380, 2434, u"Picture"_s),
        tab(5, 7035, 1170, 2064, u"Other"_s),
        tab(4, 5565, 1485, 2619, u"ToolTip / Unicode"_s),
    };
}

} // namespace layout
