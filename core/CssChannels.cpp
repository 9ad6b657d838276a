#include "core/CssChannels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velumo::cssparse
{

namespace
{

// Within this of a half counts as the half: a decimal input such as 70% lands on
// either side of it in binary, and browsers round such values up.
constexpr double halfTolerance = 1e-6;

// The channels in percent. Worked in percent rather than fractions so that the
// usual decimal inputs stay exact up to the final rounding.
std::array<double, 3> hslPercents(double hue, double saturation, double lightness) noexcept
{
    const double chroma = saturation * std::min(lightness, 100 - lightness) / 100;
    const auto channel = [&](double n) {
        const double k = std::fmod(n + hue / 30, 12.0);
        return lightness - chroma * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {channel(0), channel(8), channel(4)};
}

} // namespace

std::uint8_t byteFromPercent(double percent) noexcept
{
    const double value = percent * 255 / 100;
    if (!(value > 0))
        return 0;
    if (value >= 255)
        return 255;
    return static_cast<std::uint8_t>(std::floor(value + 0.5 + halfTolerance));
}

double normalizeHue(double degrees) noexcept
{
    if (!std::isfinite(degrees))
        return 0;
    double hue = std::fmod(degrees, 360.0);
    if (hue < 0)
        hue += 360;
    return hue >= 360 ? 0 : hue;
}

Rgb hslToRgb(double hue, double saturation, double lightness) noexcept
{
    const auto c = hslPercents(hue, saturation, lightness);
    return {byteFromPercent(c[0]), byteFromPercent(c[1]), byteFromPercent(c[2])};
}

Rgb hwbToRgb(double hue, double whiteness, double blackness) noexcept
{
    if (whiteness + blackness >= 100) {
        const std::uint8_t gray = byteFromPercent(whiteness * 100 / (whiteness + blackness));
        return {gray, gray, gray};
    }
    const auto c = hslPercents(hue, 100, 50);
    const double scale = (100 - whiteness - blackness) / 100;
    return {byteFromPercent(c[0] * scale + whiteness), byteFromPercent(c[1] * scale + whiteness),
            byteFromPercent(c[2] * scale + whiteness)};
}

} // namespace velumo::cssparse
