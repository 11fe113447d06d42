// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include <optional>

namespace app {

// What a face the layout names measures in the original, per em, so that text in a substitute
// can be spaced and sized like it.
struct FaceFigures
{
    // How the average advance is taken.
    enum class Average
    {
        LetterFrequency, // lowercase letters and space weighted by their frequency in English
        Alphabet,        // plain mean of A to Z and a to z
    };

    qreal ascent; // the line pitch is ascent plus descent: none of the faces has a line gap
    qreal descent;
    qreal averageAdvance;
    Average average;
};

// The figures of Tahoma, MS Sans Serif and Fixedsys; none for any other face.
std::optional<FaceFigures> namedFaceFigures(const QString &family);

// The whole-pixel line metrics that text in a font is laid out with: those of the face the font
// names where its figures are known, else the font's own.
struct LineMetrics
{
    int ascent;
    int descent;
    int pitch() const { return ascent + descent; }
};
LineMetrics layoutLineMetrics(const QFont &font);

// A font's average advance in pixels, taken as the figures take it.
qreal averageAdvance(const QFont &font, FaceFigures::Average average);

// The em of a font in pixels.
int emPixels(const QFont &font);

} // namespace app
