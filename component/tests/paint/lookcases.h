// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "paint/paintpreview.h"

#include <corvanta/buttonsettings.h>
#include <corvanta/corvantav1.h>

#include <QImage>
#include <QSize>

#include <functional>
#include <memory>
#include <vector>

// Representative buttons, one or two per style and mode, drawn in every state they have for
// the reference images. Pictures are drawn here, so nothing depends on the program's assets.
namespace lookcases {

struct LookCase
{
    const char *name;
    QSize size;
    corvanta::ButtonSettings settings;
};

const std::vector<LookCase> &cases();

// Tahoma and MS Sans Serif from the system, else from Debian's fonts-wine folder.
void installFonts();

std::unique_ptr<corvanta::Corvantav1> makeButton(const corvanta::ButtonSettings &settings,
                                                 QSize size);

// The looks a button has, each reached by real input on the widget: the five states (a press
// gives the button the focus, as it does for users), pressed in for a toggle (written as Value,
// and clicked with the pointer gone, so focused), the drop-down part's over and down for a
// drop-down, and normal with Alt held for a caption with a mnemonic.
enum class Input
{
    None,
    Hover,
    Press,
    Focus,
    Disable,
    WriteValue,
    ClickAndLeave,
    HoverDropDown,
    PressDropDown,
    HoldAlt
};
struct StripCell
{
    Input input;
    const char *title;
};
std::vector<StripCell> stripCells(const corvanta::Corvantav1 &button);

// The button in each of its looks, side by side with a gap, on the panels' colour: each cell a
// button of its own in one window, driven into its look with QTest input and then drawn by
// the widget itself at the given pixel ratio.
QImage renderStrip(const LookCase &lookCase, qreal scale);
// Where each cell of a strip lies, in logical pixels.
QRect stripCellRect(const LookCase &lookCase, int cell);

QString referenceFileName(const LookCase &lookCase, qreal scale);

// Pictures the cases use, drawn in code.
corvanta::PictureAsset discIcon(const QColor &color);  // 16, 32 and 48 px images
corvanta::PictureAsset pillBitmap(const QColor &mask); // 129 x 30, glossy, corners in mask
corvanta::PictureAsset splashBitmap();                 // 57 x 41 orange star on white
corvanta::PictureAsset printerBitmap();                // 48 x 48 on magenta

} // namespace lookcases
