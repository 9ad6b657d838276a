/*
 * Computes the contrast ratio of two colors from their relative luminances, judges it against the
 * AA and AAA limits, and writes it as text that never overstates it.
 */
#include "core/Contrast.h"

#include "core/Srgb.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velumo
{

double relativeLuminance(Rgb color) noexcept
{
    return 0.2126 * linearFromSrgb8(color.red) + 0.7152 * linearFromSrgb8(color.green) +
           0.0722 * linearFromSrgb8(color.blue);
}

double contrastRatio(Rgb a, Rgb b) noexcept
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The added 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 =
    // 21.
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
    // The hundredths are padded to two digits: 305 gives "3.05:1", not "3.5:1".
    std::snprintf(text, sizeof text, "%lld.%02lld:1", hundredths / 100, hundredths % 100);
    return text;
}

} // namespace velumo
