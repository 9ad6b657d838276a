/*
 * Converts color components between spaces by way of XYZ relative to D65: xyzD65From leads in from
 * each space, and srgbFromXyzD65 and oklchFromXyzD65 lead out. mapIntoSrgb builds on both
 * directions, searching in OKLCH for a chroma that sRGB can show closely enough, and rgbFromSrgb
 * rounds such a result to bytes. Values outside 0..1 pass through the conversions unclamped,
 * because the gamut search has to see how far out a color lies. The functions share only constant
 * matrices, so they can be called in any order.
 */
#include "core/ColorSpaces.h"

#include "core/Srgb.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velumo
{

namespace
{

constexpr double pi = 3.14159265358979323846;

constexpr Components operator*(const Matrix &m, const Components &v) noexcept
{
    Components out{};
    for (std::size_t row = 0; row < 3; ++row)
        out[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
    return out;
}

// The right-hand matrix acts first: (a * b) * v equals a * (b * v) but for rounding, which is what
// lets LinearSrgbToLms stand for two steps.
constexpr Matrix operator*(const Matrix &a, const Matrix &b) noexcept
{
    Matrix out{};
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            out[row][column] =
                a[row][0] * b[0][column] + a[row][1] * b[1][column] + a[row][2] * b[2][column];
    return out;
}

template <typename Transfer>
Components eachComponent(const Components &v, Transfer transfer) noexcept
{
    return {transfer(v[0]), transfer(v[1]), transfer(v[2])};
}

// The matrices as the CSS Color 4 sample code writes them.
constexpr Matrix linearSrgbToXyz{{
    {506752.0 / 1228815, 87881.0 / 245763, 12673.0 / 70218},
    {87098.0 / 409605, 175762.0 / 245763, 12673.0 / 175545},
    {7918.0 / 409605, 87881.0 / 737289, 1001167.0 / 1053270},
}};

constexpr Matrix xyzToLinearSrgb{{
    {12831.0 / 3959, -329.0 / 214, -1974.0 / 3959},
    {-851781.0 / 878810, 1648619.0 / 878810, 36519.0 / 878810},
    {705.0 / 12673, -2585.0 / 12673, 705.0 / 667},
}};

constexpr Matrix linearP3ToXyz{{
    {608311.0 / 1250200, 189793.0 / 714400, 198249.0 / 1000160},
    {35783.0 / 156275, 247089.0 / 357200, 198249.0 / 2500400},
    {0.0, 32229.0 / 714400, 5220557.0 / 5000800},
}};

constexpr Matrix linearA98ToXyz{{
    {573536.0 / 994567, 263643.0 / 1420810, 187206.0 / 994567},
    {591459.0 / 1989134, 6239551.0 / 9945670, 374412.0 / 4972835},
    {53769.0 / 1989134, 351524.0 / 4972835, 4929758.0 / 4972835},
}};

// Relative to D50.
constexpr Matrix linearProphotoToXyz{{
    {0.79776664490064230, 0.13518129740053308, 0.03134773412839220},
    {0.28807482881940130, 0.71183523424187300, 0.00008993693872564},
    {0.00000000000000000, 0.00000000000000000, 0.82510460251046020},
}};

constexpr Matrix linearRec2020ToXyz{{
    {63426534.0 / 99577255, 20160776.0 / 139408157, 47086771.0 / 278816314},
    {26158966.0 / 99577255, 472592308.0 / 697040785, 8267143.0 / 139408157},
    {0.0, 19567812.0 / 697040785, 295819943.0 / 278816314},
}};

// Must follow every conversion that ends in XYZ relative to D50, here ProPhoto, XYZ D50, Lab and
// LCH; the other matrices to XYZ already end at D65.
constexpr Matrix bradfordD50ToD65{{
    {0.955473421488075, -0.02309845494876471, 0.06325924320057072},
    {-0.0283697093338637, 1.0099953980813041, 0.021041441191917323},
    {0.012314014864481998, -0.020507649298898964, 1.330365926242124},
}};

constexpr Matrix xyzToLms{{
    {0.8190224379967030, 0.3619062600528904, -0.1288737815209879},
    {0.0329836539323885, 0.9292868615863434, 0.0361446663506424},
    {0.0481771893596242, 0.2642395317527308, 0.6335478284694309},
}};

// Takes cube roots of the responses, not the responses themselves. The first row sums to 1 and the
// others to about 0, so equal roots, a gray, give that root as lightness and no chroma.
constexpr Matrix lmsToOklab{{
    {0.2104542683093140, 0.7936177747023054, -0.0040720430116193},
    {1.9779985324311684, -2.4285922420485799, 0.4505937096174110},
    {0.0259040424655478, 0.7827717124575296, -0.8086757549230774},
}};

constexpr Matrix lmsToXyz{{
    {1.2268798758459243, -0.5578149944602171, 0.2813910456659647},
    {-0.0405757452148008, 1.1122868032803170, -0.0717110580655164},
    {-0.0763729366746601, -0.4214933324022432, 1.5869240198367816},
}};

constexpr Matrix oklabToLms{{
    {1.0000000000000000, 0.3963377773761749, 0.2158037573099136},
    {1.0000000000000000, -0.1055613458156586, -0.0638541728258133},
    {1.0000000000000000, -0.0894841775298119, -1.2914855480194092},
}};

// XYZ of the D50 white from its chromaticity x = 0.3457, y = 0.3585, scaled to Y = 1: x / y and (1
// - x - y) / y, about 0.9643 and 0.8251.
constexpr Components whiteD50{0.3457 / 0.3585, 1.0, (1.0 - 0.3457 - 0.3585) / 0.3585};

// std::pow gives NaN for a negative base with a fractional exponent, so the power is taken of the
// magnitude and the sign put back: -0.5 with exponent 2 gives -0.25.
double signedPower(double value, double exponent) noexcept
{
    return std::copysign(std::pow(std::abs(value), exponent), value);
}

// A straight line near zero, a power beyond it. The two meet at 16/512 = 0.03125, where both give
// 1/512, so there is no jump; negative values mirror positive ones.
double linearFromProphoto(double value) noexcept
{
    const double magnitude = std::abs(value);
    return magnitude <= 16.0 / 512 ? value / 16 : signedPower(value, 1.8);
}

Components xyzD50FromLab(const Components &lab) noexcept
{
    constexpr double kappa = 24389.0 / 27;
    constexpr double epsilon = 216.0 / 24389;
    const double f1 = (lab[0] + 16) / 116;
    const double f0 = lab[1] / 500 + f1;
    const double f2 = f1 - lab[2] / 200;
    const auto inverse = [](double f) {
        const double cube = f * f * f;
        // Small values lie on Lab's linear segment instead of the cube; the two branches agree
        // where the cube equals epsilon.
        return cube > epsilon ? cube : (116 * f - 16) / kappa;
    };
    // kappa * epsilon is 8, the lightness at which the cube and the line meet. Lightness 100 gives
    // f1 = 1 and so y = 1, the white.
    const double y = lab[0] > kappa * epsilon ? f1 * f1 * f1 : lab[0] / kappa;
    return {inverse(f0) * whiteD50[0], y * whiteD50[1], inverse(f2) * whiteD50[2]};
}

Components xyzD65FromOklab(const Components &oklab) noexcept
{
    const Components lms =
        eachComponent(oklabToLms * oklab, [](double c) noexcept { return c * c * c; });
    return lmsToXyz * lms;
}

// std::cbrt accepts the negative responses that colors far outside sRGB can have, where std::pow
// with 1.0 / 3 would give NaN.
Components oklabFromXyzD65(const Components &xyz) noexcept
{
    return oklabFromLmsRoots(
        eachComponent(xyzToLms * xyz, [](double c) noexcept { return std::cbrt(c); }));
}

Components linearSrgbFromXyzD65(const Components &xyz) noexcept
{
    return xyzToLinearSrgb * xyz;
}

Components oklabFromSrgb(const Components &srgb) noexcept
{
    return oklabFromXyzD65(linearSrgbToXyz * eachComponent(srgb, linearFromSrgb));
}

Components srgbFromOklch(const Components &oklch) noexcept
{
    return srgbFromXyzD65(xyzD65FromOklab(rectangularFromPolar(oklch)));
}

// The epsilon widens the range at both ends. NaN fails the comparisons and so counts as out of
// range.
bool inUnitRange(const Components &c, double epsilon) noexcept
{
    return std::all_of(c.begin(), c.end(),
                       [epsilon](double v) { return v >= -epsilon && v <= 1 + epsilon; });
}

Components clipped(const Components &c) noexcept
{
    return eachComponent(c, [](double v) noexcept { return std::clamp(v, 0.0, 1.0); });
}

double distance(const Components &a, const Components &b) noexcept
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) +
                     (a[2] - b[2]) * (a[2] - b[2]));
}

// The clipped color and how far it lies from the one asked for, in OKLab.
struct Clip {
    Components srgb;
    double error = 0;
};

// The error is measured between rectangular OKLab values, since a difference of hue angles would
// not be a distance.
Clip clip(const Components &oklch) noexcept
{
    const Components srgb = clipped(srgbFromOklch(oklch));
    return {srgb, distance(oklabFromSrgb(srgb), rectangularFromPolar(oklch))};
}

} // namespace

Components rectangularFromPolar(const Components &lch) noexcept
{
    const double radians = lch[2] * pi / 180;
    return {lch[0], lch[1] * std::cos(radians), lch[1] * std::sin(radians)};
}

Components polarFromRectangular(const Components &lab) noexcept
{
    // std::atan2 gives -180..180 degrees, so negative angles are moved up a full turn: -90 becomes
    // 270.
    double hue = std::atan2(lab[2], lab[1]) * 180 / pi;
    if (hue < 0)
        hue += 360;
    return {lab[0], std::hypot(lab[1], lab[2]), hue};
}

// The extern declaration in the header gives these constants external linkage; a constexpr
// variable would otherwise be local to this source file.
constexpr Matrix LinearSrgbToLms = xyzToLms * linearSrgbToXyz;
constexpr Matrix LmsRootsToOklab = lmsToOklab;

Components oklabFromLmsRoots(const Components &roots) noexcept
{
    return lmsToOklab * roots;
}

Components oklabFromLinearSrgb(const Components &linear) noexcept
{
    return oklabFromLmsRoots(
        eachComponent(LinearSrgbToLms * linear, [](double c) noexcept { return std::cbrt(c); }));
}

// Each case first undoes the transfer curve or polar form, then applies the matrix to XYZ, and
// last adapts D50 results to D65. The matrices hold for linear light only, so the order cannot
// change.
Components xyzD65From(ColorSpace space, const Components &c) noexcept
{
    switch (space) {
    case ColorSpace::Srgb:
        return linearSrgbToXyz * eachComponent(c, linearFromSrgb);
    case ColorSpace::SrgbLinear:
        return linearSrgbToXyz * c;
    case ColorSpace::DisplayP3:
        // Display P3 shares sRGB's transfer curve and differs in its primaries, hence the same
        // function with another matrix.
        return linearP3ToXyz * eachComponent(c, linearFromSrgb);
    case ColorSpace::DisplayP3Linear:
        return linearP3ToXyz * c;
    case ColorSpace::A98Rgb:
        return linearA98ToXyz *
               eachComponent(c, [](double v) noexcept { return signedPower(v, 563.0 / 256); });
    case ColorSpace::ProphotoRgb:
        return bradfordD50ToD65 * (linearProphotoToXyz * eachComponent(c, linearFromProphoto));
    case ColorSpace::Rec2020:
        return linearRec2020ToXyz *
               eachComponent(c, [](double v) noexcept { return signedPower(v, 2.4); });
    case ColorSpace::XyzD50:
        return bradfordD50ToD65 * c;
    case ColorSpace::XyzD65:
        return c;
    case ColorSpace::Lab:
        return bradfordD50ToD65 * xyzD50FromLab(c);
    case ColorSpace::Lch:
        return bradfordD50ToD65 * xyzD50FromLab(rectangularFromPolar(c));
    case ColorSpace::Oklab:
        return xyzD65FromOklab(c);
    case ColorSpace::Oklch:
        return xyzD65FromOklab(rectangularFromPolar(c));
    }
    // Reached only by a value that is none of the enumerators; the components come back unchanged.
    return c;
}

Components srgbFromXyzD65(const Components &xyz) noexcept
{
    return eachComponent(linearSrgbFromXyzD65(xyz), srgbFromLinear);
}

Components srgbFrom(ColorSpace space, const Components &c) noexcept
{
    // Spared the way through XYZ, so that sRGB texts keep their exact values.
    if (space == ColorSpace::Srgb)
        return c;
    if (space == ColorSpace::SrgbLinear)
        return eachComponent(c, srgbFromLinear);
    return srgbFromXyzD65(xyzD65From(space, c));
}

Components oklchFromXyzD65(const Components &xyz) noexcept
{
    return polarFromRectangular(oklabFromXyzD65(xyz));
}

// Lightness and hue stay fixed while a binary search narrows the chroma between 0 and the
// original. It seeks the chroma at which clipping errs by just under jnd, so some clipping is
// accepted in return for keeping more chroma.
SrgbInGamut mapIntoSrgb(ColorSpace space, const Components &components) noexcept
{
    constexpr double jnd = 0.02;
    constexpr double precision = 0.0001;
    // Closer than this to the gamut, a color is sRGB but for rounding noise.
    constexpr double gamutNoise = 0.000075;

    const Components srgb = srgbFrom(space, components);
    // Decided before the early returns, so they report it too. A channel of 1.00005 is still
    // clipped below, but does not count as mapped.
    const bool mapped = !inUnitRange(srgb, gamutNoise);
    const Components origin = oklchFromXyzD65(xyzD65From(space, components));
    // Written so that NaN, which fails every comparison, gives black.
    if (origin[0] >= 1)
        return {{1, 1, 1}, mapped};
    if (!(origin[0] > 0))
        return {{0, 0, 0}, mapped};
    if (inUnitRange(srgb, 0))
        return {srgb, false};

    Components current = origin;
    // If plain clipping already changes the color by less than jnd, no chroma needs to be given
    // up.
    Clip best = clip(current);
    if (best.error < jnd)
        return {best.srgb, mapped};
    double low = 0;
    double high = origin[1];
    // True while low is a chroma known to fit sRGB. Once low has moved to one that needs clipping,
    // larger chromas are judged by their clipping error alone.
    bool lowInGamut = true;
    // Each pass halves the interval, so a chroma of 0.4 takes at most 12 passes to get down to
    // 0.0001.
    while (high - low > precision) {
        current[1] = (low + high) / 2;
        if (lowInGamut && inUnitRange(srgbFromOklch(current), 0)) {
            low = current[1];
            continue;
        }
        best = clip(current);
        if (best.error >= jnd) {
            // Clipping still shows, so the chroma must fall. An error of 0.01995 is near enough to
            // the limit to stop, while 0.015 leaves room to raise the chroma.
            high = current[1];
        } else if (jnd - best.error < precision) {
            break;
        } else {
            lowInGamut = false;
            low = current[1];
        }
    }
    return {best.srgb, mapped};
}

Rgb rgbFromSrgb(const Components &srgb) noexcept
{
    // The limits are tested before rounding, so the cast only sees 0..255. Halves round up: 0.5 *
    // 255 = 127.5 gives 128.
    const auto byte = [](double v) -> std::uint8_t {
        if (!(v > 0))
            return 0;
        if (v >= 1)
            return 255;
        return static_cast<std::uint8_t>(std::lround(v * 255));
    };
    return {byte(srgb[0]), byte(srgb[1]), byte(srgb[2])};
}

} // namespace velumo
