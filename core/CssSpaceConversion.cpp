/*
 * Converts D65 XYZ into each of the color spaces, and gamma-encoded sRGB to and from hsl and hwb.
 * The matrices out of XYZ are derived once, by probing xyzD65From with unit vectors and inverting
 * the result, so a change there carries over here. RGB spaces take a matrix product and, unless
 * linear, a transfer curve; Lab and LCH go by way of D50 XYZ. Results are not clamped to a gamut,
 * and a gray gets NaN for its hsl or hwb hue, which the caller has to handle.
 */
#include "core/CssSpaceConversion.h"

#include "core/Srgb.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace velumo::cssparse
{

namespace
{

Components times(const Matrix &m, const Components &v) noexcept
{
    Components out{};
    for (std::size_t row = 0; row < 3; ++row)
        out[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
    return out;
}

Matrix inverse(const Matrix &m) noexcept
{
    const double det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
                       m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                       m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    Matrix out{};
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 3; ++c) {
            // Cofactors over the determinant, which must not be 0. Cyclic indices build in each
            // sign, and taking the rows from c does the transposing: r = 0, c = 1 gives m[2][1] *
            // m[0][2] - m[2][2] * m[0][1].
            const std::size_t r1 = (c + 1) % 3, r2 = (c + 2) % 3;
            const std::size_t c1 = (r + 1) % 3, c2 = (r + 2) % 3;
            out[r][c] = (m[r1][c1] * m[r2][c2] - m[r1][c2] * m[r2][c1]) / det;
        }
    return out;
}

// The linear part of a space's way into XYZ, read from ColorSpaces by its
// unit vectors (every transfer curve keeps 0 and 1), and inverted.
struct LinearInverses {
    Matrix srgb, p3, a98, prophoto, rec2020, d50;

    LinearInverses() noexcept
        : srgb(read(ColorSpace::SrgbLinear)), p3(read(ColorSpace::DisplayP3)),
          a98(read(ColorSpace::A98Rgb)), prophoto(read(ColorSpace::ProphotoRgb)),
          rec2020(read(ColorSpace::Rec2020)), d50(read(ColorSpace::XyzD50))
    {
    }

    static Matrix read(ColorSpace space) noexcept
    {
        Matrix forward{};
        for (std::size_t column = 0; column < 3; ++column) {
            Components unit{};
            unit[column] = 1;
            const Components xyz = xyzD65From(space, unit);
            for (std::size_t row = 0; row < 3; ++row)
                forward[row][column] = xyz[row];
        }
        return inverse(forward);
    }
};

const LinearInverses &linearInverses() noexcept
{
    // Built on the first call and shared afterwards; the language makes this initialization happen
    // once even when threads race.
    static const LinearInverses inverses;
    return inverses;
}

double signedPower(double value, double exponent) noexcept
{
    // pow gives NaN for a negative base with a fractional exponent, so the magnitude is raised and
    // the sign put back.
    return std::copysign(std::pow(std::abs(value), exponent), value);
}

template <typename Transfer> Components each(const Components &v, Transfer transfer) noexcept
{
    return {transfer(v[0]), transfer(v[1]), transfer(v[2])};
}

Components labFromXyzD50(const Components &xyz) noexcept
{
    constexpr double kappa = 24389.0 / 27;
    // The cube root and the line meet here: kappa * epsilon is 8, and (8 + 16) / 116 equals the
    // cube root, 6 / 29.
    constexpr double epsilon = 216.0 / 24389;
    constexpr Components white{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};
    const auto f = [&](double v) {
        return v > epsilon ? std::cbrt(v) : (kappa * v + 16) / 116;
    };
    const double f0 = f(xyz[0] / white[0]), f1 = f(xyz[1] / white[1]), f2 = f(xyz[2] / white[2]);
    return {116 * f1 - 16, 500 * (f0 - f1), 200 * (f1 - f2)};
}

// Needs a range above 0. The highest channel picks the base hue, and the 6 keeps hues just short
// of red from going negative: channels 1, 0, 0.5 give -0.5 + 6 = 5.5 sixths, or 330 degrees.
double hueOf(double r, double g, double b, double high, double range) noexcept
{
    double sixths = 0;
    if (high == r)
        sixths = (g - b) / range + (g < b ? 6 : 0);
    else if (high == g)
        sixths = (b - r) / range + 2;
    else
        sixths = (r - g) / range + 4;
    return sixths * 60;
}

} // namespace

Components fromXyzD65(ColorSpace space, const Components &xyz) noexcept
{
    const LinearInverses &m = linearInverses();
    switch (space) {
    case ColorSpace::Srgb:
        return each(times(m.srgb, xyz), srgbFromLinear);
    case ColorSpace::SrgbLinear:
        return times(m.srgb, xyz);
    case ColorSpace::DisplayP3:
        return each(times(m.p3, xyz), srgbFromLinear);
    case ColorSpace::DisplayP3Linear:
        return times(m.p3, xyz);
    case ColorSpace::A98Rgb:
        return each(times(m.a98, xyz), [](double v) { return signedPower(v, 256.0 / 563); });
    case ColorSpace::ProphotoRgb:
        return each(times(m.prophoto, xyz), [](double v) {
            // Both pieces give 1 / 32 at 1 / 512, so the curve has no jump.
            return std::abs(v) >= 1.0 / 512 ? signedPower(v, 1 / 1.8) : 16 * v;
        });
    case ColorSpace::Rec2020:
        return each(times(m.rec2020, xyz), [](double v) { return signedPower(v, 1 / 2.4); });
    case ColorSpace::XyzD50:
        return times(m.d50, xyz);
    case ColorSpace::XyzD65:
        return xyz;
    case ColorSpace::Lab:
        return labFromXyzD50(times(m.d50, xyz));
    case ColorSpace::Lch:
        return polarFromRectangular(labFromXyzD50(times(m.d50, xyz)));
    case ColorSpace::Oklab:
        return rectangularFromPolar(oklchFromXyzD65(xyz));
    case ColorSpace::Oklch:
        return oklchFromXyzD65(xyz);
    }
    return xyz;
}

Components hslFromSrgb(const Components &srgb) noexcept
{
    const double r = srgb[0], g = srgb[1], b = srgb[2];
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    const double range = high - low;
    const double lightness = (high + low) / 2;
    double hue = std::numeric_limits<double>::quiet_NaN();
    double saturation = 0;
    if (range > 1e-9) {
        const double divisor = std::min(lightness, 1 - lightness);
        // Outside sRGB the lightness can be exactly 1 with a range left, which would divide by 0.
        // Above 1 the divisor is negative: channels 1.2, 1, 1 have lightness 1.1 and saturation
        // 0.1 / -0.1 = -1, which becomes 1 at hue 180.
        saturation = divisor == 0 ? 0 : (high - lightness) / divisor;
        hue = hueOf(r, g, b, high, range);
        // A negative saturation is the same color with the hue turned half way.
        if (saturation < 0) {
            saturation = -saturation;
            hue += 180;
        }
        hue = std::fmod(hue, 360.0);
    }
    return {hue, saturation * 100, lightness * 100};
}

Components srgbFromHsl(const Components &hsl) noexcept
{
    const double hue = std::isnan(hsl[0]) ? 0 : hsl[0];
    const double saturation = hsl[1] / 100, lightness = hsl[2] / 100;
    const auto channel = [&](double n) {
        // The offset n shifts one curve to serve all three channels. At hue 120, saturation 100
        // and lightness 50, k is 4 for red, 0 for green and 8 for blue, giving 0, 1, 0.
        const double k = std::fmod(n + hue / 30, 12.0);
        const double a = saturation * std::min(lightness, 1 - lightness);
        return lightness - a * std::max(-1.0, std::min({k - 3, 9 - k, 1.0}));
    };
    return {channel(0), channel(8), channel(4)};
}

Components hwbFromSrgb(const Components &srgb) noexcept
{
    // The hue as the channels give it: unlike hsl's, never turned half way for
    // a color outside sRGB.
    const double r = srgb[0], g = srgb[1], b = srgb[2];
    const double high = std::max({r, g, b});
    const double low = std::min({r, g, b});
    const double range = high - low;
    const double hue = range > 1e-9 ? std::fmod(hueOf(r, g, b, high, range), 360.0)
                                    : std::numeric_limits<double>::quiet_NaN();
    return {hue, low * 100, (1 - high) * 100};
}

Components srgbFromHwb(const Components &hwb) noexcept
{
    double white = hwb[1] / 100, black = hwb[2] / 100;
    if (white + black >= 1) {
        // Whiteness and blackness that fill the color leave no room for hue, so only their ratio
        // counts: 60 and 90 give a gray of 0.4.
        const double gray = white / (white + black);
        return {gray, gray, gray};
    }
    const Components pure = srgbFromHsl({hwb[0], 100, 50});
    // Squeezes each channel of the pure hue between white and 1 - black: with 0.2 and 0.3, a
    // channel of 0 becomes 0.2 and one of 1 becomes 0.7.
    return each(pure, [&](double c) { return c * (1 - white - black) + white; });
}

} // namespace velumo::cssparse
