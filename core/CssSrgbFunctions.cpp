#include "core/CssSrgbFunctions.h"

#include "core/CssArguments.h"
#include "core/CssChannels.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velumo::cssparse
{

namespace
{

double clampPercent(double value) noexcept
{
    return value > 0 ? std::min(value, 100.0) : 0.0;
}

// sRGB 0..1, clamped as rgb() clamps unless relative.
std::optional<Components> rgbChannels(const Arguments &args, bool relative) noexcept
{
    // Comma syntax takes all numbers or all percentages.
    if (args.legacy && args.values[0]->kind != args.values[1]->kind)
        return std::nullopt;
    if (args.legacy && args.values[1]->kind != args.values[2]->kind)
        return std::nullopt;
    Components channels{};
    for (std::size_t i = 0; i < 3; ++i) {
        const Token &token = *args.values[i];
        double value = 0;
        if (token.kind == TokenKind::Number)
            value = token.value / 255;
        else if (token.kind == TokenKind::Percentage)
            value = token.value / 100;
        else if (args.legacy || !isNone(token))
            return std::nullopt;
        // Written so that NaN gives 0.
        channels[i] = relative && !std::isnan(value) ? value
                      : value > 0                    ? std::min(value, 1.0)
                                                     : 0.0;
    }
    return channels;
}

std::optional<Components> hslChannels(const Arguments &args, bool relative) noexcept
{
    const auto hue = hueDegrees(*args.values[0], args.legacy);
    if (!hue)
        return std::nullopt;
    // Comma syntax takes percentages only for saturation and lightness.
    if (args.legacy && (args.values[1]->kind != TokenKind::Percentage ||
                        args.values[2]->kind != TokenKind::Percentage))
        return std::nullopt;
    const auto saturation = percentOrNumber(*args.values[1], args.legacy, 1);
    const auto lightness = percentOrNumber(*args.values[2], args.legacy, 1);
    if (!saturation || !lightness)
        return std::nullopt;
    if (relative)
        return Components{*hue, *saturation, *lightness};
    // Saturation and lightness are clamped to 0..100% as browsers do for the usual
    // spellings (Chromium leaves values above 100% alone in some rarer ones).
    return Components{*hue, clampPercent(*saturation), clampPercent(*lightness)};
}

std::optional<Components> hwbChannels(const Arguments &args, bool relative) noexcept
{
    if (args.legacy)
        return std::nullopt;
    const auto hue = hueDegrees(*args.values[0], false);
    const auto whiteness = percentOrNumber(*args.values[1], false, 1);
    const auto blackness = percentOrNumber(*args.values[2], false, 1);
    if (!hue || !whiteness || !blackness)
        return std::nullopt;
    if (relative)
        return Components{*hue, *whiteness, *blackness};
    // Browsers lift negative whiteness and blackness to 0 but leave large ones.
    return Components{*hue, std::max(*whiteness, 0.0), std::max(*blackness, 0.0)};
}

// The three channels from the arguments, or none; the alpha is read here.
template <typename Channels>
ColorRead srgbColor(const TokenList &tokens, ColorModel model, Channels channels) noexcept
{
    const auto args = splitArguments(tokens);
    if (!args)
        return CssColorError::Invalid;
    const auto alpha = alphaOf(*args);
    const std::optional<Components> components = channels(*args, tokens.relative);
    if (!alpha || !components)
        return CssColorError::Invalid;
    // A relative rgb() may leave sRGB: it is gamut mapped as color(srgb) is.
    if (model == ColorModel::Rgb && tokens.relative)
        return ResolvedColor{
            {ColorModel::Space, ColorSpace::Srgb}, *components, *alpha, noneOf(*args)};
    return ResolvedColor{{model, ColorSpace::Srgb}, *components, *alpha, noneOf(*args)};
}

} // namespace

ColorRead rgbFunction(const TokenList &arguments) noexcept
{
    return srgbColor(arguments, ColorModel::Rgb, rgbChannels);
}

ColorRead hslFunction(const TokenList &arguments) noexcept
{
    return srgbColor(arguments, ColorModel::Hsl, hslChannels);
}

ColorRead hwbFunction(const TokenList &arguments) noexcept
{
    return srgbColor(arguments, ColorModel::Hwb, hwbChannels);
}

} // namespace velumo::cssparse
