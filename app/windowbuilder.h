// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "labelwidget.h"
#include "panelwidget.h"

#include <assetlibrary.h>
#include <buttongroup.h>
#include <controldef.h>
#include <corvanta/buttonfactory.h>

#include <QAction>
#include <QMenu>

#include <functional>
#include <map>

namespace app {

// Every control of the window, by the name it is written with ("cmdNavigate(2)").
struct BuiltControls
{
    std::map<QString, PanelWidget *> panels;
    std::map<QString, LabelWidget *> labels;
    std::map<QString, corvanta::Corvantav1 *> buttons;
    std::map<QString, host::ButtonGroup *> buttonGroups; // by group name
    std::map<QString, QMenu *> menus;
    std::map<QString, QAction *> menuItems;
    std::map<QString, std::map<int, QAction *>> menuItemGroups; // by group name, then index
    std::map<QString, const layout::ControlDef *> defs;

    corvanta::Corvantav1 *button(const QString &name) const;
    PanelWidget *panel(const QString &name) const;
    LabelWidget *label(const QString &name) const;
};

// Creates the controls of the layout that built lacks and wanted accepts (every one when no
// test is given), in creation order inside window, each in its container with its placement and
// properties, buttons through the component with their records; a control inside one left out
// is left out too. Then stacks the new siblings (the one created first in front) and chains the
// focus order of every button built so far by TabIndex. A button the component refuses throws
// Failure.
using ControlTest = std::function<bool(const layout::ControlDef &)>;
void buildControls(BuiltControls &built, QWidget *window, const layout::WindowLayout &layout,
                   corvanta::ButtonFactory &factory, host::AssetLibrary &assets,
                   const ControlTest &wanted = {});

} // namespace app
