// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include "buttonoptions.h"

#include <QColor>
#include <QPixmap>

#include <optional>

namespace corvanta {

// How property values map onto the settings as the painters keep them.

inline QColor toQColor(const std::optional<OleColor> &c)
{
    return c ? toQColor(*c) : QColor();
}

inline std::optional<OleColor> toOptionalOleColor(const QColor &c)
{
    return toOleColor(c);
}

inline OleColor toOleColor(const QColor &c, OleColor fallback)
{
    return toOleColor(c).value_or(fallback);
}

inline Corvantav1::States toStates(StateSet set)
{
    return set.bits == StateSet::All ? Corvantav1::States()
                                     : Corvantav1::States(set.bits & ~StateSet::Normal);
}

inline StateSet toStateSet(Corvantav1::States states)
{
    return StateSet::fromStored(
        int(states & (Corvantav1::Down | Corvantav1::Over | Corvantav1::Focus)));
}

// A pixmap with an alpha channel carries its own transparency, as an icon does; one without
// is a bitmap whose mask-colour pixels are left out.
inline PictureAsset toPictureAsset(const QPixmap &pixmap)
{
    if (pixmap.isNull())
        return {};
    const QImage image = pixmap.toImage();
    return PictureAsset(
        QString(), image.hasAlphaChannel() ? PictureAsset::Form::Icon : PictureAsset::Form::Bitmap,
        {image});
}

} // namespace corvanta
