#include "core/CssSrgbFunctions.h"

#include "core/CssArguments.h"
#include "core/CssChannels.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace velumo::cssparse
{

namespace
{

double clampPercent(double value) noexcept
{
    return value > 0 ? std::min(value, 100.0) : 0.0;
}

std::optional<Rgb> rgbChannels(const Arguments &args) noexcept
{
    // Comma syntax takes all numbers or all percentages.
    if (args.legacy && args.values[0]->kind != args.values[1]->kind)
        return std::nullopt;
    if (args.legacy && args.values[1]->kind != args.values[2]->kind)
        return std::nullopt;
    std::array<std::uint8_t, 3> bytes{};
    for (std::size_t i = 0; i < 3; ++i) {
        const Token &token = *args.values[i];
        if (token.kind == TokenKind::Number)
            bytes[i] = byteFromNumber(token.value);
        else if (token.kind == TokenKind::Percentage)
            bytes[i] = byteFromPercent(token.value);
        else if (!args.legacy && isNone(token))
            bytes[i] = 0;
        else
            return std::nullopt;
    }
    return Rgb{bytes[0], bytes[1], bytes[2]};
}

std::optional<Rgb> hslChannels(const Arguments &args) noexcept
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
    // Saturation and lightness are clamped to 0..100% as browsers do for the usual
    // spellings (Chromium leaves values above 100% alone in some rarer ones).
    return hslToRgb(*hue, clampPercent(*saturation), clampPercent(*lightness));
}

std::optional<Rgb> hwbChannels(const Arguments &args) noexcept
{
    if (args.legacy)
        return std::nullopt;
    const auto hue = hueDegrees(*args.values[0], false);
    const auto whiteness = percentOrNumber(*args.values[1], false, 1);
    const auto blackness = percentOrNumber(*args.values[2], false, 1);
    if (!hue || !whiteness || !blackness)
        return std::nullopt;
    // Browsers lift negative whiteness and blackness to 0 but leave large ones.
    return hwbToRgb(*hue, std::max(*whiteness, 0.0), std::max(*blackness, 0.0));
}

// The three channels from the arguments, or none; the alpha is read here.
template <typename Channels>
CssColorResult srgbColor(const TokenList &tokens, Channels channels) noexcept
{
    const auto args = splitArguments(tokens);
    if (!args)
        return CssColorError::Invalid;
    const auto alphaDropped = alphaBelowOne(*args);
    if (!alphaDropped)
        return CssColorError::Invalid;
    const std::optional<Rgb> rgb = channels(*args);
    if (!rgb)
        return CssColorError::Invalid;
    return ParsedCssColor{*rgb, *alphaDropped};
}

} // namespace

CssColorResult rgbFunction(const TokenList &arguments) noexcept
{
    return srgbColor(arguments, rgbChannels);
}

CssColorResult hslFunction(const TokenList &arguments) noexcept
{
    return srgbColor(arguments, hslChannels);
}

CssColorResult hwbFunction(const TokenList &arguments) noexcept
{
    return srgbColor(arguments, hwbChannels);
}

} // namespace velumo::cssparse
