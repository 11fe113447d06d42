#pragma once

#include "buttonoptions.h"

#include <QColor>
#include <QPixmap>

#include <optional>

namespace corvanta {

// How property values map onto the settings as the painters keep them.

// A colour property: alpha 0 holds system colour nn in its blue channel; other colours are
// drawn opaque.
inline QColor toQColor(OleColor c)
{
    if (isSystemColor(c))
        return QColor(0, 0, int(c & 0xFF), 0);
    return QColor(int(c & 0xFF), int(c >> 8 & 0xFF), int(c >> 16 & 0xFF));
}

inline QColor toQColor(const std::optional<OleColor> &c)
{
    return c ? toQColor(*c) : QColor();
}

// nullopt for an invalid colour and for an alpha-0 colour that names no system colour.
inline std::optional<OleColor> toOptionalOleColor(const QColor &c)
{
    if (!c.isValid())
        return std::nullopt;
    if (c.alpha() == 0) {
        if (c.red() != 0 || c.green() != 0 || c.blue() >= systemColorCount)
            return std::nullopt;
        return 0x80000000u | OleColor(c.blue());
    }
    return rgbOleColor(c.red(), c.green(), c.blue());
}

inline OleColor toOleColor(const QColor &c, OleColor fallback)
{
    return toOptionalOleColor(c).value_or(fallback);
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
