// SPDX-FileCopyrightText: 2026 Corvanta Labs
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// Median and interquartile range of a set of samples.
struct Summary
{
    double median = 0, low = 0, high = 0; // low and high: the 25th and 75th percentiles
    size_t count = 0;
};

inline double percentile(const std::vector<double> &sorted, double p)
{
    if (sorted.empty())
        return 0;
    const double at = p * double(sorted.size() - 1);
    const auto below = size_t(at);
    const size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (at - double(below));
}

inline Summary summarize(std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return {percentile(samples, 0.5), percentile(samples, 0.25), percentile(samples, 0.75),
            samples.size()};
}

inline std::string format(const char *fmt, double v)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, fmt, v);
    return buffer;
}

// "12.3 (11.9–12.8)": a median with its interquartile range, in the given format.
inline std::string withSpread(const Summary &s, const char *fmt)
{
    return format(fmt, s.median) + " (" + format(fmt, s.low) + "–" + format(fmt, s.high) + ")";
}

// One line of the table of ratios: a figure of ours against its baseline, measured in the
// same run. The ratio is the median of the per-round ratios, so a slow stretch of the
// machine touches both sides of a round alike.
struct RatioRow
{
    std::string figure;
    std::string ours;
    std::string baseline;
    Summary ratio;
    std::optional<double> limit = 1.0; // the ratio must not exceed it; none: a comparison
};

inline void printHeader(std::FILE *out, const char *baselineName)
{
    std::fprintf(out, "| Figure | Ours | %s | Ratio, median (IQR) | Target | Met |\n",
                 baselineName);
    std::fprintf(out, "|---|---|---|---|---|---|\n");
}

inline void printRow(std::FILE *out, const RatioRow &row)
{
    const std::string target = row.limit ? format("≤ %.2f", *row.limit) : "—";
    const char *met = !row.limit ? "—" : row.ratio.median <= *row.limit ? "yes" : "**no**";
    std::fprintf(out, "| %s | %s | %s | %s | %s | %s |\n", row.figure.c_str(), row.ours.c_str(),
                 row.baseline.c_str(), withSpread(row.ratio, "%.2f").c_str(), target.c_str(), met);
}

} // namespace bench
