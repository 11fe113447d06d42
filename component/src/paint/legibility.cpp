// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "legibility.h"

#include "primitives.h"

#include <QHash>

namespace corvanta {
namespace {

// x to the power 2.4 for x in [0, 1]: x squared times its fifth root, found by Newton's
// method, which from 1 falls to the root and stops where rounding stops it falling. Within a
// few units in the last place of std::pow, which would bring libm's pow and its tables
// (about a quarter of a megabyte of a program's memory) in for this one use.
qreal power2point4(qreal x)
{
    const qreal square = x * x;
    if (square <= 0)
        return 0;
    qreal root = 1;
    for (;;) {
        const qreal fourth = root * root * root * root;
        const qreal next = root - (fourth * root - square) / (5 * fourth);
        if (!(next < root))
            return square * root;
        root = next;
    }
}

// Relative luminance and contrast ratio, as WCAG defines them.
qreal luminance(const QColor &c)
{
    auto linear = [](qreal v) {
        return v <= 0.04045 ? v / 12.92 : power2point4((v + 0.055) / 1.055);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

qreal contrast(const QColor &a, const QColor &b)
{
    const qreal la = luminance(a), lb = luminance(b);
    // The order of the colours does not matter. The result runs from 1 for equal luminance to 1.05
    // / 0.05 = 21 for black on white.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

QColor legibleShade(const QColor &text, const QColor &behind, qreal wanted)
{
    if (contrast(text, behind) >= wanted)
        return text;
    // Goes towards black and white together in steps of a twentieth, so the first shade that
    // passes is the one least changed. When both pass at the same step, the stronger contrast
    // wins.
    for (int step = 1; step <= 20; ++step) {
        const qreal t = step / 20.0;
        const QColor darker = mix(text, Qt::black, t), lighter = mix(text, Qt::white, t);
        const bool dark = contrast(darker, behind) >= wanted;
        const bool light = contrast(lighter, behind) >= wanted;
        if (dark && light)
            return contrast(darker, behind) >= contrast(lighter, behind) ? darker : lighter;
        if (dark || light)
            return dark ? darker : lighter;
    }
    // The two contrasts multiply to 21, so the better one is at least its square root, about 4.58.
    return contrast(Qt::black, behind) >= contrast(Qt::white, behind) ? QColor(Qt::black)
                                                                      : QColor(Qt::white);
}

} // namespace

QColor legibleOn(const QColor &text, const QColor &behind)
{
    constexpr qreal wanted = 3.3;
    // With no known background there is nothing to measure against, so the colour stays.
    if (!behind.isValid())
        return text;
    // A button asks on every paint, with the same few pairs of colours.
    static QHash<std::pair<QRgb, QRgb>, QColor> chosen;
    const std::pair<QRgb, QRgb> key{text.rgba(), behind.rgba()};
    if (const auto it = chosen.constFind(key); it != chosen.cend())
        return *it;
    // A plain cap on the table: it is emptied whole, before the insert, so the new entry survives.
    if (chosen.size() > 256)
        chosen.clear();
    return *chosen.insert(key, legibleShade(text, behind, wanted));
}

} // namespace corvanta
