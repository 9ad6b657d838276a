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

// Below this chroma a hue says nothing: the color is achromatic.
double achromaticChroma(ColorSpace space) noexcept
{
    return space == ColorSpace::Lch ? 0.0015 : 0.000004;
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
    switch (place.model) {
    case ColorModel::Rgb:
        out.components = srgbOf(color);
        break;
    case ColorModel::Hsl:
        out.components = hslFromSrgb(srgbOf(color));
        break;
    case ColorModel::Hwb:
        out.components = hwbFromSrgb(srgbOf(color));
        break;
    case ColorModel::Space:
        if (place.space == ColorSpace::Srgb && isSrgb(color.place))
            out.components = srgbOf(color);
        else
            out.components = fromXyzD65(place.space, xyzOf(color));
        if ((place.space == ColorSpace::Lch || place.space == ColorSpace::Oklch) &&
            !(out.components[1] >= achromaticChroma(place.space)))
            out.components[2] = std::nan("");
        break;
    }
    // A hue the conversion could not give (NaN) is powerless: missing.
    const int hue = hueIndex(place);
    if (hue >= 0 && std::isnan(out.components[static_cast<std::size_t>(hue)])) {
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
