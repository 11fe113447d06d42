// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <vector>

namespace layout {

// The texts the window's load step writes over the layout's placeholder captions.

// The caption of lblInfo: nine lines joined with CR LF, no break after the last.
QString mainInfoFeatureList();
// The caption of lblOther: eight lines joined with CR LF, no break after the last.
QString otherFeatureList();

// A native-script caption and the button it replaces the English caption of.
struct UnicodeCaption
{
    const char *button;
    QString caption;
};

// Thai, Hebrew, Russian and Greek, in the order the load step writes them.
const std::vector<UnicodeCaption> &unicodeCaptions();

} // namespace layout
