// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "gradientpainter.h"

#include <bit>
#include <cfenv>
#include <cmath>

namespace gradient {
namespace {

// Round to nearest with halves to even, whatever the caller's rounding mode: the conversion
// truncates and the fraction is exact, so the mode never enters. (Switching the mode around
// nearbyint() cost more than the rest of a gradient line.)
double roundHalfEven(double v)
{
    if (!(std::abs(v) < 0x1p52)) // from 2^52 on every double is whole; also NaN
        return v;
    const auto whole = qint64(v); // towards zero, exact
    const double fraction = v - double(whole);
    if (fraction > 0.5 || (fraction == 0.5 && (whole & 1)))
        return double(whole + 1);
    if (fraction < -0.5 || (fraction == -0.5 && (whole & 1)))
        return double(whole - 1);
    return double(whole);
}

struct Channels
{
    int red, green, blue;
};

Channels split(double c)
{
    return {int(qint64(roundHalfEven(c)) & 0xFF), int(qint64(std::floor(c / 256)) & 0xFF),
            int(qint64(std::floor(c / 65536)) & 0xFF)};
}

double stepOf(int from, int to, double extent)
{
    return (to < from ? -1 : 1) * std::abs(from - to) / extent;
}

// The lines of one gradient. Each line's colour follows from its index alone, so a surface
// can ask for just the lines it shows.
class GradientLines
{
public:
    GradientLines(double color1, double color2, double extent)
        : m_c1(split(color1)), m_last(qint64(roundHalfEven(extent)))
    {
        const Channels c2 = split(color2);
        m_sR = stepOf(m_c1.red, c2.red, extent);
        m_sG = stepOf(m_c1.green, c2.green, extent);
        // The blue step is held in single precision, unlike red and green.
        m_sB = float(std::abs(m_c1.blue - c2.blue) / extent) * (c2.blue < m_c1.blue ? -1.0f : 1.0f);
    }

    qint64 count() const { return std::max<qint64>(0, m_last + 1); }

    corvanta::OleColor at(qint64 i) const
    {
        const double r = m_c1.red + double(i) * m_sR;
        const double g = m_c1.green + double(i) * m_sG;
        const double b = m_c1.blue + double(i) * double(m_sB);
        if (m_toNearest)
            return corvanta::OleColor(nearest(r) + 256 * nearest(g) + 65536 * nearest(b));
        return corvanta::OleColor(qint64(roundHalfEven(r)) + 256 * qint64(roundHalfEven(g)) +
                                  65536 * qint64(roundHalfEven(b)));
    }

private:
    // In the usual rounding mode, round to nearest and halves to even, a channel is rounded
    // by one addition: at 1.5 * 2^52 the spacing of doubles is 1, so the sum is rounded, and
    // the whole number is left in its low bits. (Valid below 2^31 in magnitude; a channel
    // stays between its two end values.)
    static qint64 nearest(double v) { return qint32(std::bit_cast<quint64>(v + 0x1.8p52)); }

    Channels m_c1;
    qint64 m_last;
    bool m_toNearest = std::fegetround() == FE_TONEAREST;
    double m_sR = 0, m_sG = 0;
    float m_sB = 0;
};

} // namespace

std::vector<corvanta::OleColor> gradientLineColors(double color1, double color2, double extent)
{
    const GradientLines lines(color1, color2, extent);
    std::vector<corvanta::OleColor> colors;
    colors.reserve(size_t(lines.count()));
    for (qint64 i = 0; i < lines.count(); ++i)
        colors.push_back(lines.at(i));
    return colors;
}

void paintGradient(TwipsSurface &target, double color1, double color2, int direction)
{
    const bool horizontal = direction == 1;
    const int extent = horizontal ? target.scaleHeight() : target.scaleWidth();
    const GradientLines lines(color1, color2, extent);
    target.parallelLines(horizontal, int(lines.count()), [&lines](int i) { return lines.at(i); });
}

} // namespace gradient
