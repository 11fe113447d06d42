// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "common.h"
#include "panels.h"

using namespace Qt::Literals::StringLiterals;

namespace layout {

ControlDef mainWindow()
{
    return {.kind = ControlKind::Window,
            .name = window,
            .props = {.caption = u"Corvanta control VB6 sample - © 2007 Corvanta Labs"_s,
                      .backColor = windowBackColor,
                      .borderStyle = BorderStyle::FixedDialog,
                      .icon = AssetRef{"ProgramIcon"},
                      .maxButton = false,
                      .minButton = false,
                      .showInTaskbar = true,
                      .startPosition = StartPosition::CentreScreen,
                      .clientWidth = 8205,
                      .clientHeight = 5790}};
}

const WindowLayout &mainWindowLayout()
{
    static const WindowLayout layout = [] {
        WindowLayout l{.window = mainWindow(), .controls = {}};
        // Creation order is also stacking order: the banner lies in front of the tabs, and
        // the tabs and the Next button in front of the content panels.
        for (auto part : {bannerControls, toolTipPanel, picturePanel, modePanel, appearancePanel,
                          otherPanel, mainPanel, menus}) {
            auto controls = part();
            l.controls.insert(l.controls.end(), std::make_move_iterator(controls.begin()),
                              std::make_move_iterator(controls.end()));
        }
        return l;
    }();
    return layout;
}

} // namespace layout
