#include "gradientpainter.h"

#include <cmath>

namespace paint {
namespace {

// Round to nearest with halves to even, whatever the caller's rounding mode: round() and
// trunc() do not depend on it and the fraction and the halving are exact. (Switching the
// mode around nearbyint() costs more than the rest of a gradient line.)
double roundHalfEven(double v)
{
    if (std::abs(v - std::trunc(v)) == 0.5)
        return 2.0 * std::round(v / 2.0);
    return std::round(v);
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

} // namespace

std::vector<corvanta::OleColor> gradientLineColors(double color1, double color2, double extent)
{
    const Channels c1 = split(color1);
    const Channels c2 = split(color2);
    const double sR = stepOf(c1.red, c2.red, extent);
    const double sG = stepOf(c1.green, c2.green, extent);
    // The blue step is held in single precision, unlike red and green.
    const float sB =
        float(std::abs(c1.blue - c2.blue) / extent) * (c2.blue < c1.blue ? -1.0f : 1.0f);

    const auto last = qint64(roundHalfEven(extent));
    std::vector<corvanta::OleColor> colors;
    colors.reserve(size_t(std::max<qint64>(0, last + 1)));
    for (qint64 i = 0; i <= last; ++i) {
        const auto r = qint64(roundHalfEven(c1.red + double(i) * sR));
        const auto g = qint64(roundHalfEven(c1.green + double(i) * sG));
        const auto b = qint64(roundHalfEven(c1.blue + double(i) * double(sB)));
        colors.push_back(corvanta::OleColor(r + 256 * g + 65536 * b));
    }
    return colors;
}

void paintGradient(TwipsSurface &target, double color1, double color2, int direction)
{
    const bool horizontal = direction == 1;
    const int extent = horizontal ? target.scaleHeight() : target.scaleWidth();
    const auto colors = gradientLineColors(color1, color2, extent);
    for (size_t i = 0; i < colors.size(); ++i) {
        const int at = int(i);
        if (horizontal)
            target.line({0, at}, {target.scaleWidth(), at}, colors[i]);
        else
            target.line({at, 0}, {at, target.scaleHeight()}, colors[i]);
    }
}

} // namespace paint
