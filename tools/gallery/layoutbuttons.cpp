// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "layoutbuttons.h"

#include <hostsettings.h>
#include <loadtexts.h>

#include <cstdio>
#include <cstdlib>

namespace gallery {

std::vector<LayoutButton> layoutButtons(host::AssetLibrary &assets, const QPalette &palette)
{
    constexpr int twipsPerPixel = 15;
    std::vector<LayoutButton> buttons;
    for (const layout::ControlDef &control : layout::mainWindowLayout().controls) {
        if (control.kind != layout::ControlKind::Button)
            continue;
        QString error;
        // The button gets no parent widget, so the unique_ptr is its only owner.
        std::unique_ptr<corvanta::Corvantav1> button(
            corvanta::Corvantav1::create(host::buttonSettings(control, assets), nullptr, &error));
        if (!button) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(layout::displayName(control)),
                         qPrintable(error));
            std::exit(1);
        }
        button->setPalette(palette);
        // The layout measures in twips: a width of 1500 makes a button 100 pixels wide.
        button->resize(control.width / twipsPerPixel, control.height / twipsPerPixel);
        // Matching uses the control's plain name rather than its display name, so controls that
        // share a name all receive the caption. If several entries match, the last one stands.
        for (const auto &text : layout::unicodeCaptions()) {
            if (qstrcmp(text.button, control.name) == 0)
                button->setCaption(text.caption);
        }
        // Ownership moves into the list; the button itself stays at the same address when the
        // vector grows, so plain pointers to it remain good.
        buttons.push_back({layout::displayName(control), QString::fromLatin1(control.container),
                           std::move(button)});
    }
    return buttons;
}

} // namespace gallery
