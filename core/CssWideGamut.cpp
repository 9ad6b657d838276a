#include "core/CssWideGamut.h"

#include "core/ColorSpaces.h"
#include "core/CssArguments.h"
#include "core/CssChars.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>

namespace velumo::cssparse
{

namespace
{

// A component of the wide-gamut forms: a number, a percentage of fullScale, or none (0).
std::optional<double> component(const Token &token, double fullScale) noexcept
{
    double value = 0;
    if (token.kind == TokenKind::Number)
        value = token.value;
    else if (token.kind == TokenKind::Percentage)
        value = token.value * fullScale / 100;
    else if (!isNone(token))
        return std::nullopt;
    // Bounded so that the conversions meet no infinity; far past any gamut
    // still. NaN resolves to 0.
    return std::isnan(value) ? 0.0 : std::clamp(value, -1e6, 1e6);
}

// The hue of lch() and oklch(). An infinite one is first clamped to the largest
// finite value, as CSS Values 4 clamps an infinite top-level calculation, and
// then wrapped as any hue (Chromium 156 agrees: calc(infinity) is 128deg,
// calc(-infinity) 232deg). hsl() and hwb() keep their pages' rule: such a hue is 0.
std::optional<double> polarHue(const Token &token) noexcept
{
    if (!std::isinf(token.value) || isNone(token))
        return hueDegrees(token, false);
    Token bounded = token;
    bounded.value = std::copysign(std::numeric_limits<double>::max(), token.value);
    return hueDegrees(bounded, false);
}

struct ComponentScales {
    double first, second, third;
};

// Lab and OKLab and their polar forms: lightness clamped to its range, chroma
// to at least 0, as CSS does on parsing.
std::optional<Components> labComponents(const Arguments &args, ComponentScales scales,
                                        bool polar) noexcept
{
    const auto lightness = component(*args.values[0], scales.first);
    const auto second = component(*args.values[1], scales.second);
    const auto third = polar ? polarHue(*args.values[2]) : component(*args.values[2], scales.third);
    if (!lightness || !second || !third)
        return std::nullopt;
    return Components{std::clamp(*lightness, 0.0, scales.first),
                      polar ? std::max(*second, 0.0) : *second, *third};
}

struct NamedSpace {
    std::string_view name;
    ColorSpace space;
};

constexpr std::array<NamedSpace, 10> predefinedSpaces{{
    {"srgb", ColorSpace::Srgb},
    {"srgb-linear", ColorSpace::SrgbLinear},
    {"display-p3", ColorSpace::DisplayP3},
    {"display-p3-linear", ColorSpace::DisplayP3Linear},
    {"a98-rgb", ColorSpace::A98Rgb},
    {"prophoto-rgb", ColorSpace::ProphotoRgb},
    {"rec2020", ColorSpace::Rec2020},
    {"xyz", ColorSpace::XyzD65},
    {"xyz-d50", ColorSpace::XyzD50},
    {"xyz-d65", ColorSpace::XyzD65},
}};

// The arguments from token first on, in the space, brought into sRGB.
template <typename ComponentsOf>
ColorRead mappedColor(ColorSpace space, const TokenList &tokens, std::size_t first,
                      ComponentsOf componentsOf) noexcept
{
    const auto args = splitArguments(tokens, first);
    if (!args || args->legacy)
        return CssColorError::Invalid;
    const auto alpha = alphaOf(*args);
    const std::optional<Components> components = componentsOf(*args);
    if (!alpha || !components)
        return CssColorError::Invalid;
    return ResolvedColor{{ColorModel::Space, space}, *components, *alpha, noneOf(*args)};
}

ColorRead labForm(ColorSpace space, const TokenList &tokens, ComponentScales scales,
                  bool polar) noexcept
{
    return mappedColor(space, tokens, 0,
                       [&](const Arguments &args) { return labComponents(args, scales, polar); });
}

} // namespace

std::optional<ColorSpace> predefinedSpace(const Token &token) noexcept
{
    if (token.kind != TokenKind::Ident)
        return std::nullopt;
    for (const auto &entry : predefinedSpaces)
        if (equalsLower(token.name, entry.name))
            return entry.space;
    return std::nullopt;
}

ColorRead labFunction(const TokenList &arguments) noexcept
{
    return labForm(ColorSpace::Lab, arguments, {100, 125, 125}, false);
}

ColorRead lchFunction(const TokenList &arguments) noexcept
{
    return labForm(ColorSpace::Lch, arguments, {100, 150, 0}, true);
}

ColorRead oklabFunction(const TokenList &arguments) noexcept
{
    return labForm(ColorSpace::Oklab, arguments, {1, 0.4, 0.4}, false);
}

ColorRead oklchFunction(const TokenList &arguments) noexcept
{
    return labForm(ColorSpace::Oklch, arguments, {1, 0.4, 0}, true);
}

ColorRead colorFunction(const TokenList &arguments) noexcept
{
    const auto space = arguments.size > 0 ? predefinedSpace(arguments.items[0]) : std::nullopt;
    if (!space)
        return CssColorError::Invalid;
    return mappedColor(*space, arguments, 1,
                       [](const Arguments &args) -> std::optional<Components> {
                           const auto a = component(*args.values[0], 1);
                           const auto b = component(*args.values[1], 1);
                           const auto c = component(*args.values[2], 1);
                           if (!a || !b || !c)
                               return std::nullopt;
                           return Components{*a, *b, *c};
                       });
}

} // namespace velumo::cssparse
