// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QString>

#include <optional>
#include <span>

namespace app {

// A bold label in a face that has no bold is drawn in the regular face emboldened, and spaced
// by the regular face's average advance. These are the regular's averages where the layout
// draws such labels, so that no font engine is made for a face nothing draws; each is known
// with the emboldened face's own average, which tells the same file at the same size and
// hinting (measuring it needs no engine of its own: the emboldened face is the one drawn).
struct EmboldenedAdvance
{
    const char *family;
    int em; // pixels
    QFont::HintingPreference hinting;
    qreal bold;   // the emboldened face's average advance, pixels
    qreal normal; // the regular face's
};

std::span<const EmboldenedAdvance> knownEmboldenedAdvances();

// The regular face's average advance, if known, for a family emboldened at em pixels whose
// emboldened face averages boldAverage.
std::optional<qreal> knownRegularAdvance(const QString &family, int em,
                                         QFont::HintingPreference hinting, qreal boldAverage);

} // namespace app
