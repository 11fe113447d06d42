// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <assetlibrary.h>
#include <corvanta/corvantav1.h>

#include <QPalette>

#include <memory>
#include <vector>

namespace gallery {

// A button of the window layout, made as the program makes it.
struct LayoutButton
{
    QString name;      // "cmdNavigate(2)"
    QString container; // "frmMain", "fraAppearance", ...
    std::unique_ptr<corvanta::Corvantav1> button;
};

// Every button of the layout in creation order, sized from its twips, with the captions the
// load step writes; a record the component rejects stops the gallery with its message.
std::vector<LayoutButton> layoutButtons(host::AssetLibrary &assets, const QPalette &palette);

} // namespace gallery
