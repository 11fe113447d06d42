// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#include "quantise.h"

#include <algorithm>
#include <array>
#include <map>

namespace assetgen {

namespace {

// Reduces full-colour pictures to palette images by three routes. quantise8() and quantiseMasked()
// gather the visible colours, let reducedPalette() choose up to 255 and map each pixel with
// nearestIndex(); palette entry 0 is set aside for black or for the mask colour. dither4() skips
// that search and spreads errors over a fixed palette of 16. The two icon routes decide
// transparency through keptOpaque(), whereas quantiseMasked() goes by an exact match with the mask
// colour. Sorted colours and fixed tie-breaks make results repeatable, which the byte-wise check
// of the assets relies on.
struct Entry
{
    Rgb colour;
    int count;
};

int channel(Rgb c, int axis)
{
    return axis == 0 ? c.r : axis == 1 ? c.g : c.b;
}

struct Box
{
    std::vector<Entry> entries;

    int pixels() const
    {
        int n = 0;
        for (const Entry &e : entries)
            n += e.count;
        return n;
    }
    // Longest axis, weighted like distance(), and its extent.
    std::pair<int, int> longestAxis() const
    {
        static constexpr std::array<int, 3> weight{3, 4, 2};
        int bestAxis = 1, bestRange = -1;
        // Green goes first and only a strictly larger range replaces it, so ties favour green,
        // then red: a red spread of 40 and a green one of 30 both weigh 120, and green wins.
        for (int axis : {1, 0, 2}) {
            int lo = 255, hi = 0;
            for (const Entry &e : entries) {
                lo = std::min(lo, channel(e.colour, axis));
                hi = std::max(hi, channel(e.colour, axis));
            }
            const int range = (hi - lo) * weight[size_t(axis)];
            if (range > bestRange) {
                bestRange = range;
                bestAxis = axis;
            }
        }
        return {bestAxis, bestRange};
    }
};

// Adding n / 2 rounds to nearest: a sum of 21 over 2 pixels gives 22 / 2 = 11. n must not be 0.
Rgb mean(long long r, long long g, long long b, long long n)
{
    return {quint8((r + n / 2) / n), quint8((g + n / 2) / n), quint8((b + n / 2) / n)};
}

Rgb meanOf(const Box &box)
{
    long long r = 0, g = 0, b = 0, n = 0;
    for (const Entry &e : box.entries) {
        r += e.colour.r * e.count;
        g += e.colour.g * e.count;
        b += e.colour.b * e.count;
        n += e.count;
    }
    return mean(r, g, b, n);
}

Rgb rgbOf(QRgb p)
{
    return {quint8(qRed(p)), quint8(qGreen(p)), quint8(qBlue(p))};
}

// Opaque in a paletted image: alpha of at least opaqueAlpha, or a soft shadow away from the
// motif's edge, which a one-bit mask can only stipple on a checkerboard.
bool keptOpaque(const QImage &argb, int x, int y)
{
    const int alpha = qAlpha(argb.pixel(x, y));
    if (alpha >= opaqueAlpha)
        return true;
    // Below 40 a shadow is dropped outright. Above that only squares with an even x + y can stay,
    // so (3, 5) may be kept and (3, 4) is not.
    if (alpha < 40 || (x + y) % 2 != 0)
        return false;
    for (const auto &[dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        const int nx = x + dx, ny = y + dy;
        // A shadow pixel touching the motif on any of its four sides would thicken the outline.
        // Neighbours outside the picture are ignored.
        if (argb.rect().contains(nx, ny) && qAlpha(argb.pixel(nx, ny)) >= opaqueAlpha)
            return false;
    }
    return true;
}

const QList<Rgb> &standard16()
{
    // Black has to stay at index 0, since dither4() stores 0 for transparent pixels.
    static const QList<Rgb> palette{
        {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
        {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
        {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
        {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
    };
    return palette;
}

} // namespace

// Median cut followed by a few rounds of refinement. The result is sorted, free of duplicates and
// may hold fewer than maxColours; no input colours give an empty palette.
QList<Rgb> reducedPalette(const std::vector<Rgb> &colours, int maxColours)
{
    std::map<Rgb, int> histogram;
    for (Rgb c : colours)
        ++histogram[c];
    std::vector<Entry> unique;
    for (const auto &[colour, count] : histogram)
        unique.push_back({colour, count});
    if (int(unique.size()) <= maxColours) {
        QList<Rgb> exact;
        for (const Entry &e : unique)
            exact.append(e.colour);
        return exact;
    }

    std::vector<Box> boxes{Box{unique}};
    while (int(boxes.size()) < maxColours) {
        // Split the box that holds the most error: its extent times its pixel count.
        int best = -1;
        long long bestScore = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].entries.size() < 2)
                continue;
            const long long score = (long long)boxes[i].longestAxis().second * boxes[i].pixels();
            if (score > bestScore) {
                bestScore = score;
                best = int(i);
            }
        }
        if (best < 0)
            break;
        Box &box = boxes[size_t(best)];
        const int axis = box.longestAxis().first;
        // std::sort is not stable, so equal channel values are ordered by the whole colour, which
        // fixes where the cut falls.
        std::sort(box.entries.begin(), box.entries.end(), [axis](const Entry &a, const Entry &b) {
            const int ca = channel(a.colour, axis), cb = channel(b.colour, axis);
            return ca != cb ? ca < cb : a.colour < b.colour;
        });
        const int half = box.pixels() / 2;
        // The cut lands near the median pixel but leaves at least one colour on either side.
        // Counts 1, 1, 1, 5 give half = 4 and a cut of 3; counts 5, 1, 1, 1 stop at 1.
        size_t cut = 1;
        for (int seen = box.entries[0].count; cut + 1 < box.entries.size() && seen < half; ++cut)
            seen += box.entries[cut].count;
        // Copied out before resize() drops it. box refers into boxes, so it must not be used after
        // push_back(), which can move them.
        Box upper{std::vector<Entry>(box.entries.begin() + long(cut), box.entries.end())};
        box.entries.resize(cut);
        boxes.push_back(std::move(upper));
    }

    QList<Rgb> palette;
    for (const Box &box : boxes)
        palette.append(meanOf(box));

    // Each round assigns every colour to its nearest entry, then moves the entries to the mean of
    // what they drew. The sums are finished before the palette changes, so all colours are judged
    // against the same entries.
    for (int round = 0; round < 4; ++round) {
        std::vector<std::array<long long, 4>> sums(size_t(palette.size()), {0, 0, 0, 0});
        for (const Entry &e : unique) {
            auto &s = sums[size_t(nearestIndex(palette, e.colour))];
            s[0] += e.colour.r * e.count;
            s[1] += e.colour.g * e.count;
            s[2] += e.colour.b * e.count;
            s[3] += e.count;
        }
        for (qsizetype i = 0; i < palette.size(); ++i) {
            const auto &s = sums[size_t(i)];
            // An entry that drew no colours keeps its value, as mean() would divide by zero.
            if (s[3] > 0)
                palette[i] = mean(s[0], s[1], s[2], s[3]);
        }
    }
    std::sort(palette.begin(), palette.end());
    palette.erase(std::unique(palette.begin(), palette.end()), palette.end());
    return palette;
}

// Of equally near entries the lowest index wins, and an exact match ends the search. The palette
// must have an entry at firstIndex.
int nearestIndex(const QList<Rgb> &palette, Rgb c, int firstIndex)
{
    int best = firstIndex, bestDistance = distance(palette[firstIndex], c);
    for (int i = firstIndex + 1; i < int(palette.size()) && bestDistance > 0; ++i) {
        const int d = distance(palette[i], c);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

IndexedImage quantise8(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    IndexedImage out;
    out.width = argb.width();
    out.height = argb.height();
    std::vector<Rgb> opaque;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            if (keptOpaque(argb, x, y))
                opaque.push_back(rgbOf(argb.pixel(x, y)));

    // One entry for transparent pixels plus 255 colours fills the 8-bit range. The transparent
    // flags, not index 0, tell clear pixels from drawn black.
    out.palette = QList<Rgb>{black} + reducedPalette(opaque, 255);
    while (out.palette.size() < 256)
        out.palette.append(black);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            const QRgb p = argb.pixel(x, y);
            const bool clear = !keptOpaque(argb, x, y);
            out.transparent.push_back(clear);
            out.pixels.push_back(clear ? 0 : quint8(nearestIndex(out.palette, rgbOf(p))));
        }
    }
    return out;
}

IndexedImage dither4(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const QList<Rgb> &palette = standard16();
    IndexedImage out;
    out.width = argb.width();
    out.height = argb.height();
    out.palette = palette;
    out.pixels.assign(size_t(out.width * out.height), 0);
    out.transparent.assign(size_t(out.width * out.height), true);

    // Errors in sixteenths, one row ahead, with a pixel of margin on either side.
    using Row = std::vector<std::array<int, 3>>;
    Row current(size_t(out.width + 2), {0, 0, 0}), next = current;
    auto opaqueAt = [&](int x, int y) {
        return x >= 0 && x < out.width && y < out.height && keptOpaque(argb, x, y);
    };
    for (int y = 0; y < out.height; ++y) {
        // Alternate rows run in opposite directions, so that errors do not drift to one side. step
        // mirrors the weights, which keeps the largest share on a pixel not yet visited.
        const bool leftToRight = y % 2 == 0;
        const int step = leftToRight ? 1 : -1;
        for (int i = 0; i < out.width; ++i) {
            const int x = leftToRight ? i : out.width - 1 - i;
            if (!opaqueAt(x, y))
                continue;
            const Rgb source = rgbOf(argb.pixel(x, y));
            const auto &carried = current[size_t(x + 1)];
            auto clamp = [](int v) { return quint8(std::clamp(v, 0, 255)); };
            const Rgb wanted{clamp(source.r + carried[0] / 16), clamp(source.g + carried[1] / 16),
                             clamp(source.b + carried[2] / 16)};
            const int index = nearestIndex(palette, wanted);
            const size_t at = size_t(y * out.width + x);
            out.pixels[at] = quint8(index);
            out.transparent[at] = false;
            const Rgb got = palette[index];
            // Half the error: full diffusion sprinkles stray yellow, olive and red pixels
            // over the smooth shading of a small icon; half still dithers the gradients.
            const std::array<int, 3> error{(wanted.r - got.r) / 2, (wanted.g - got.g) / 2,
                                           (wanted.b - got.b) / 2};
            // The weights 7, 3, 5 and 1 add up to 16. Grey 150 maps to 128, leaves a halved error
            // of 11 and passes 77 sixteenths ahead, which raises the next pixel by 4. Shares for
            // transparent or outside pixels are dropped.
            auto spread = [&](Row &row, int tx, int ty, int weight) {
                if (!opaqueAt(tx, ty))
                    return;
                for (size_t c = 0; c < 3; ++c)
                    row[size_t(tx + 1)][c] += error[c] * weight;
            };
            spread(current, x + step, y, 7);
            spread(next, x - step, y + 1, 3);
            spread(next, x, y + 1, 5);
            spread(next, x + step, y + 1, 1);
        }
        current.swap(next);
        std::fill(next.begin(), next.end(), std::array<int, 3>{0, 0, 0});
    }
    return out;
}

// The outside is marked by index 0, the mask colour itself; the transparent list is not filled
// here.
IndexedImage quantiseMasked(const QImage &image, Rgb maskColour, const QList<Effect> &effects)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    IndexedImage out;
    out.width = rgb.width();
    out.height = rgb.height();
    std::vector<Rgb> inside;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            if (rgbOf(rgb.pixel(x, y)) != maskColour)
                inside.push_back(rgbOf(rgb.pixel(x, y)));

    QList<Rgb> colours = reducedPalette(inside, 255);
    // Nudge a colour that is, or would become, the mask colour: lower its smallest channel.
    auto unsafe = [&](Rgb c) {
        if (c == maskColour)
            return true;
        return std::any_of(effects.begin(), effects.end(),
                           [&](Effect e) { return applyEffect(e, c) == maskColour; });
    };
    for (Rgb &c : colours) {
        // With a white mask and Lighter, 230, 240, 250 would turn white, as channels from 213 up
        // reach 255; red is lowered to 212, which gives 254. With a pure blue mask, 0, 0, 230
        // already has a smallest channel of 0, so red rises to 1 instead.
        while (unsafe(c)) {
            quint8 *smallest = &c.r;
            for (quint8 *ch : {&c.g, &c.b})
                if (*ch < *smallest)
                    smallest = ch;
            *smallest = *smallest > 0 ? quint8(*smallest - 1) : quint8(1);
        }
    }
    out.palette = QList<Rgb>{maskColour} + colours;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            const Rgb c = rgbOf(rgb.pixel(x, y));
            // The search starts at 1 so that a drawn pixel never gets the mask entry. Entry 1
            // exists whenever it is needed, because such a pixel has put its colour into inside.
            out.pixels.push_back(c == maskColour ? 0 : quint8(nearestIndex(out.palette, c, 1)));
        }
    }
    return out;
}

} // namespace assetgen
