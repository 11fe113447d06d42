// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "common.h"
#include "panels.h"

using namespace Qt::Literals::StringLiterals;

namespace layout {
namespace {

ControlDef menu(const char *name, const QString &caption)
{
    // Hidden, so the window has no menu bar; the menus open only as pop-ups.
    return {.kind = ControlKind::MenuItem,
            .name = name,
            .container = window,
            .visible = false,
            .props = {.caption = caption}};
}

ControlDef entry(const char *menu, const char *name, int index, const QString &caption)
{
    return {.kind = ControlKind::MenuItem,
            .name = name,
            .index = index,
            .container = menu,
            .props = {.caption = caption}};
}

} // namespace

std::vector<ControlDef> menus()
{
    return {
        // Opened under the drop-down buttons of the Mode panel; its entries do nothing.
        menu("MTest", u"demo"_s),
        entry("MTest", "MTest_Item1", -1, u"menu item 1"_s),
        entry("MTest", "MTest_Item2", -1, u"menu item 2"_s),
        entry("MTest", "MTest_Item3", -1, u"menu item 3"_s),

        // Opened under the Next button. MNav_(4) selects panel 5; there is no entry for 4.
        menu("MNav", u"Nav"_s),
        entry("MNav", "MNav_", 0, u"Main Info"_s),
        entry("MNav", "MNav_", 1, u"Appearance"_s),
        entry("MNav", "MNav_", 2, u"Mode"_s),
        entry("MNav", "MNav_", 3, u"Picture"_s),
        entry("MNav", "MNav_", 4, u"Other"_s),
        entry("MNav", "MNav_", 5, u"Quit"_s),
    };
}

} // namespace layout
