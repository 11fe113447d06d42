// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "facemetrics.h"

#include <QFontInfo>
#include <QStringList>

#include <array>
#include <utility>

namespace app {
namespace {

// Tahoma: the font's own tables give 2048 units per em, an ascent of 2049 and a descent of 423
// units (usWinAscent, usWinDescent; no line gap), so a line is 1.207 em; its advance over
// lowercase and space weighted by English letter frequency is 967 units, as the capsize font
// metrics collection publishes it. fonts-wine's copy has Tahoma's x-height at the same em,
// but its ascent and descent add up to one em and its advances average 911 units.
constexpr FaceFigures tahoma{2049.0 / 2048, 423.0 / 2048, 967.0 / 2048,
                             FaceFigures::Average::LetterFrequency};
// MS Sans Serif 8 pt, the bitmap strike of an 11 px em at 96 dpi: 13 px lines with an ascent of
// 11 px, and dialog base units of 6 x 13 px (the width being the mean advance of A-Z and a-z).
constexpr FaceFigures msSansSerif{11.0 / 11, 2.0 / 11, 6.0 / 11, FaceFigures::Average::Alphabet};
// Fixedsys, a 12 px em at 96 dpi: cells of 8 x 15 px with an ascent of 12 px.
constexpr FaceFigures fixedsys{12.0 / 12, 3.0 / 12, 8.0 / 12, FaceFigures::Average::Alphabet};

constexpr std::array<std::pair<const char *, const FaceFigures *>, 3> faces = {{
    {"Tahoma", &tahoma},
    {"MS Sans Serif", &msSansSerif},
    {"Fixedsys", &fixedsys},
}};

// Relative frequencies of a to z and of the space in English text.
constexpr std::array<qreal, 27> letterFrequency = {
    0.0668, 0.0122, 0.0228, 0.0348, 0.1039, 0.0182, 0.0165, 0.0499, 0.0570,
    0.0013, 0.0063, 0.0329, 0.0197, 0.0552, 0.0614, 0.0158, 0.0008, 0.0490,
    0.0518, 0.0741, 0.0226, 0.0080, 0.0193, 0.0012, 0.0162, 0.0006, 0.1818};

} // namespace

std::optional<FaceFigures> namedFaceFigures(const QString &family)
{
    for (const auto &[name, figures] : faces) {
        if (family.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return *figures;
    }
    return std::nullopt;
}

int emPixels(const QFont &font)
{
    return font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
}

LineMetrics layoutLineMetrics(const QFont &font)
{
    if (const auto figures = namedFaceFigures(font.families().value(0, font.family()))) {
        const int em = emPixels(font);
        return {qRound(em * figures->ascent), qRound(em * figures->descent)};
    }
    const QFontMetrics own(font);
    return {own.ascent(), own.descent()};
}

qreal averageAdvance(const QFont &font, FaceFigures::Average average)
{
    const QFontMetricsF metrics(font);
    // A letter's advance is the glyph's and needs no shaping, but leaves out the font's letter
    // spacing; a spaced font's letters are measured as strings, which include it.
    const bool spaced =
        font.letterSpacing() != 0 &&
        !(font.letterSpacingType() == QFont::PercentageSpacing && font.letterSpacing() == 100);
    const auto advance = [&](char16_t c) {
        return spaced ? metrics.horizontalAdvance(QString(QChar(c)))
                      : metrics.horizontalAdvance(QChar(c));
    };
    qreal sum = 0;
    switch (average) {
    case FaceFigures::Average::LetterFrequency:
        for (int i = 0; i < 26; ++i)
            sum += letterFrequency[i] * advance(char16_t(u'a' + i));
        return sum + letterFrequency[26] * advance(u' ');
    case FaceFigures::Average::Alphabet:
        for (int i = 0; i < 26; ++i)
            sum += advance(char16_t(u'a' + i)) + advance(char16_t(u'A' + i));
        return sum / 52;
    }
    return 0;
}

} // namespace app
