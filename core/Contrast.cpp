#include "core/Contrast.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace velumo
{

namespace
{

double linearChannel(int byte)
{
    const double c = byte / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Every tooltip computes several ratios; 256 powers once are cheaper than six
// per ratio.
const std::array<double, 256> &linearTable()
{
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i)
            t[static_cast<std::size_t>(i)] = linearChannel(i);
        return t;
    }();
    return table;
}

} // namespace

double relativeLuminance(Color color) noexcept
{
    const auto &linear = linearTable();
    const auto byte = [color](int shift) {
        return static_cast<std::size_t>((static_cast<std::uint32_t>(color) >> shift) & 0xFF);
    };
    return 0.2126 * linear[byte(0)] + 0.7152 * linear[byte(8)] + 0.0722 * linear[byte(16)];
}

double contrastRatio(Color a, Color b) noexcept
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool passesAA(double ratio, TextSize size) noexcept
{
    return ratio >= (size == TextSize::Large ? 3.0 : 4.5);
}

bool passesAAA(double ratio, TextSize size) noexcept
{
    return ratio >= (size == TextSize::Large ? 4.5 : 7.0);
}

std::string contrastRatioText(double ratio)
{
    auto hundredths = static_cast<long long>(std::floor(ratio * 100.0));
    // ratio * 100 may round up onto the next whole number; the text must never
    // claim more than the ratio.
    if (static_cast<double>(hundredths) / 100.0 > ratio)
        --hundredths;
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%02lld:1", hundredths / 100, hundredths % 100);
    return text;
}

} // namespace velumo
