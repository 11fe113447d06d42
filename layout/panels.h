// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "controldef.h"

#include <array>
#include <vector>

namespace layout {

// The panels by number, in the order of their tabs; showPanel writes their visibility in it.
inline constexpr std::array<const char *, 6> panelOrder = {
    "fraMain", "fraAppearance", "fraMode", "fraPicture", "fraToolTip", "fraOther"};

// The window itself, frmMain.
ControlDef mainWindow();

// Each returns its controls in creation order, every container before its children.
std::vector<ControlDef> bannerControls(); // picBox, its labels, cmdNav_Next, the six tabs
std::vector<ControlDef> toolTipPanel();
std::vector<ControlDef> picturePanel();
std::vector<ControlDef> modePanel();
std::vector<ControlDef> appearancePanel();
std::vector<ControlDef> otherPanel();
std::vector<ControlDef> mainPanel();
std::vector<ControlDef> menus(); // MTest and MNav, each followed by its entries

} // namespace layout
