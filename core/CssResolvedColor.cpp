#include "core/CssResolvedColor.h"

#include "core/CssChannels.h"
#include "core/CssSpaceConversion.h"

#include <algorithm>
#include <cmath>

namespace velumo::cssparse
{

namespace
{

// The kinds of component that CSS Color 4 carries forward across spaces.
enum class Analog { None, Red, Green, Blue, Lightness, Colorfulness, Hue, OpposingA, OpposingB };

using Analogs = std::array<Analog, 3>;

Analogs analogsOf(ColorPlace place) noexcept
{
    switch (place.model) {
    case ColorModel::Rgb:
        return {Analog::Red, Analog::Green, Analog::Blue};
    case ColorModel::Hsl:
        return {Analog::Hue, Analog::Colorfulness, Analog::Lightness};
    case ColorModel::Hwb:
        return {Analog::Hue, Analog::None, Analog::None};
    case ColorModel::Space:
        break;
    }
    switch (place.space) {
    case ColorSpace::Lab:
    case ColorSpace::Oklab:
        return {Analog::Lightness, Analog::OpposingA, Analog::OpposingB};
    case ColorSpace::Lch:
    case ColorSpace::Oklch:
        return {Analog::Lightness, Analog::Colorfulness, Analog::Hue};
    default:
        return {Analog::Red, Analog::Green, Analog::Blue};
    }
}

bool samePlace(ColorPlace a, ColorPlace b) noexcept
{
    return a.model == b.model && (a.model != ColorModel::Space || a.space == b.space);
}

bool isSrgb(ColorPlace place) noexcept
{
    return place.model == ColorModel::Rgb ||
           (place.model == ColorModel::Space && place.space == ColorSpace::Srgb);
}

Components xyzOf(const ResolvedColor &color) noexcept
{
    if (color.place.model == ColorModel::Space)
        return xyzD65From(color.place.space, color.components);
    return xyzD65From(ColorSpace::Srgb, srgbOf(color));
}

// Within these a color is achromatic and its hue powerless: chroma in LCH and
// OKLCH, the spread of the sRGB channels (0..1) for hsl and hwb, as the
// web-platform-tests' pages on powerless components draw the lines.
constexpr double lchAchromatic = 0.0015;
constexpr double oklchAchromatic = 0.000004;
constexpr double srgbAchromatic = 0.00001;

// A hair over each line, so that a decimal written at the line, which lands
// on either side of it in binary, counts as on it.
bool within(double value, double line) noexcept
{
    return value <= line * (1 + 1e-9);
}

bool achromatic(const ResolvedColor &color) noexcept
{
    const Components &c = color.components;
    switch (color.place.model) {
    case ColorModel::Hsl:
        return within(c[1] / 100, srgbAchromatic) || c[2] <= 0 || c[2] >= 100;
    case ColorModel::Hwb:
        return c[1] + c[2] >= 100 * (1 - srgbAchromatic) * (1 - 1e-9);
    case ColorModel::Rgb:
        return false;
    case ColorModel::Space:
        break;
    }
    if (color.place.space == ColorSpace::Lch)
        return within(c[1], lchAchromatic);
    if (color.place.space == ColorSpace::Oklch)
        return within(c[1], oklchAchromatic);
    return false;
}

bool srgbAchromaticSpread(const Components &srgb) noexcept
{
    const double spread =
        std::max({srgb[0], srgb[1], srgb[2]}) - std::min({srgb[0], srgb[1], srgb[2]});
    return within(spread, srgbAchromatic);
}

std::uint8_t byteOf(double unit) noexcept
{
    // Within a hair of a half counts as the half, as in byteFromPercent.
    const double value = unit * 255;
    if (!(value > 0))
        return 0;
    if (value >= 255)
        return 255;
    return static_cast<std::uint8_t>(std::floor(value + 0.5 + 1e-6));
}

// sRGB outside its gamut brought into it.
ParsedCssColor mappedSrgb(Components srgb, ParsedCssColor parsed) noexcept
{
    for (double &v : srgb)
        v = std::isnan(v) ? 0 : std::clamp(v, -1e6, 1e6);
    const SrgbInGamut mapped = mapIntoSrgb(ColorSpace::Srgb, srgb);
    parsed.rgb = rgbFromSrgb(mapped.srgb);
    parsed.gamutMapped = mapped.mapped;
    return parsed;
}

} // namespace

int hueIndex(ColorPlace place) noexcept
{
    const Analogs analogs = analogsOf(place);
    for (int i = 0; i < 3; ++i)
        if (analogs[static_cast<std::size_t>(i)] == Analog::Hue)
            return i;
    return -1;
}

Components srgbOf(const ResolvedColor &color) noexcept
{
    switch (color.place.model) {
    case ColorModel::Rgb:
        return color.components;
    case ColorModel::Hsl:
        return srgbFromHsl(color.components);
    case ColorModel::Hwb:
        return srgbFromHwb(color.components);
    case ColorModel::Space:
        break;
    }
    return srgbFrom(color.place.space, color.components);
}

ResolvedColor convertedTo(const ResolvedColor &color, ColorPlace place) noexcept
{
    if (samePlace(color.place, place))
        return color;
    ResolvedColor out;
    out.place = place;
    out.alpha = color.alpha;
    out.missing[3] = color.missing[3];
    // An achromatic color has no hue in the new place (a missing hue is
    // carried forward below). Into hsl and hwb a polar color keeps the verdict
    // of its own space, any other is judged by the spread of its channels;
    // into LCH and OKLCH a low chroma there says so as well.
    bool hueless = achromatic(color);
    const bool polarSource = hueIndex(color.place) >= 0;
    switch (place.model) {
    case ColorModel::Rgb:
        out.components = srgbOf(color);
        break;
    case ColorModel::Hsl:
    case ColorModel::Hwb: {
        const Components srgb = srgbOf(color);
        out.components = place.model == ColorModel::Hsl ? hslFromSrgb(srgb) : hwbFromSrgb(srgb);
        hueless = hueless || (!polarSource && srgbAchromaticSpread(srgb));
        if (hueless && place.model == ColorModel::Hsl)
            out.components[1] = 0;
        break;
    }
    case ColorModel::Space:
        if (place.space == ColorSpace::Srgb && isSrgb(color.place))
            out.components = srgbOf(color);
        else
            out.components = fromXyzD65(place.space, xyzOf(color));
        if (place.space == ColorSpace::Lch || place.space == ColorSpace::Oklch) {
            hueless = hueless || achromatic({place, out.components, 1, {}});
            if (hueless)
                out.components[1] = 0;
        }
        break;
    }
    const int hue = hueIndex(place);
    if (hue >= 0 && (hueless || std::isnan(out.components[static_cast<std::size_t>(hue)]))) {
        out.components[static_cast<std::size_t>(hue)] = 0;
        out.missing[static_cast<std::size_t>(hue)] = true;
    }
    const Analogs from = analogsOf(color.place);
    const Analogs to = analogsOf(place);
    for (std::size_t i = 0; i < 3; ++i) {
        if (!color.missing[i] || from[i] == Analog::None)
            continue;
        for (std::size_t j = 0; j < 3; ++j)
            if (to[j] == from[i]) {
                out.missing[j] = true;
                out.components[j] = 0;
            }
    }
    return out;
}

ParsedCssColor finished(const ResolvedColor &color) noexcept
{
    const double alpha = color.missing[3] || std::isnan(color.alpha) ? 0 : color.alpha;
    ParsedCssColor parsed;
    parsed.alphaDropped = !(alpha >= 1);
    const Components &c = color.components;
    switch (color.place.model) {
    case ColorModel::Rgb:
        parsed.rgb = {byteOf(c[0]), byteOf(c[1]), byteOf(c[2])};
        break;
    case ColorModel::Hsl:
        // As hsl() writes them, rounded as browsers round hsl(); a mix or a
        // relative color may leave sRGB, and is gamut mapped as any other.
        if (c[1] >= 0 && c[1] <= 100 && c[2] >= 0 && c[2] <= 100) {
            parsed.rgb = hslToRgb(normalizeHue(c[0]), c[1], c[2]);
            break;
        }
        return mappedSrgb(srgbFromHsl(c), parsed);
    case ColorModel::Hwb:
        if (c[1] >= 0 && c[2] >= 0) {
            parsed.rgb = hwbToRgb(normalizeHue(c[0]), c[1], c[2]);
            break;
        }
        return mappedSrgb(srgbFromHwb(c), parsed);
    case ColorModel::Space: {
        // NaN, which CSS resolves to 0, and infinities bounded so that the
        // conversions meet none; far past any gamut still.
        Components bounded = c;
        for (double &v : bounded)
            v = std::isnan(v) ? 0 : std::clamp(v, -1e6, 1e6);
        const SrgbInGamut srgb = mapIntoSrgb(color.place.space, bounded);
        parsed.rgb = rgbFromSrgb(srgb.srgb);
        parsed.gamutMapped = srgb.mapped;
        break;
    }
    }
    return parsed;
}

} // namespace velumo::cssparse
