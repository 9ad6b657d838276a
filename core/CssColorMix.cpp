#include "core/CssColorMix.h"

#include "core/CssChars.h"
#include "core/CssPieces.h"
#include "core/CssTokenizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace velumo::cssparse
{

namespace
{

struct NamedPlace {
    std::string_view name;
    ColorPlace place;
};

constexpr std::array<NamedPlace, 15> interpolationSpaces{{
    {"srgb", {ColorModel::Space, ColorSpace::Srgb}},
    {"srgb-linear", {ColorModel::Space, ColorSpace::SrgbLinear}},
    {"display-p3", {ColorModel::Space, ColorSpace::DisplayP3}},
    {"a98-rgb", {ColorModel::Space, ColorSpace::A98Rgb}},
    {"prophoto-rgb", {ColorModel::Space, ColorSpace::ProphotoRgb}},
    {"rec2020", {ColorModel::Space, ColorSpace::Rec2020}},
    {"lab", {ColorModel::Space, ColorSpace::Lab}},
    {"oklab", {ColorModel::Space, ColorSpace::Oklab}},
    {"xyz", {ColorModel::Space, ColorSpace::XyzD65}},
    {"xyz-d50", {ColorModel::Space, ColorSpace::XyzD50}},
    {"xyz-d65", {ColorModel::Space, ColorSpace::XyzD65}},
    {"hsl", {ColorModel::Hsl, ColorSpace::Srgb}},
    {"hwb", {ColorModel::Hwb, ColorSpace::Srgb}},
    {"lch", {ColorModel::Space, ColorSpace::Lch}},
    {"oklch", {ColorModel::Space, ColorSpace::Oklch}},
}};

enum class HueMethod { Shorter, Longer, Increasing, Decreasing };

struct Interpolation {
    ColorPlace place{ColorModel::Space, ColorSpace::Oklab};
    HueMethod hue = HueMethod::Shorter;
};

// "in <space> [<method> hue]".
std::optional<Interpolation> interpolationOf(std::string_view text) noexcept
{
    std::array<std::string_view, 4> words{};
    std::size_t count = 0;
    for (FirstWord next = firstWord(text); !next.word.empty(); next = firstWord(next.rest)) {
        if (count == words.size())
            return std::nullopt;
        words[count++] = next.word;
    }
    if (count < 2 || !equalsLower(words[0], "in") || (count != 2 && count != 4))
        return std::nullopt;
    Interpolation interpolation;
    const auto *space =
        std::find_if(interpolationSpaces.begin(), interpolationSpaces.end(),
                     [&](const NamedPlace &entry) { return equalsLower(words[1], entry.name); });
    if (space == interpolationSpaces.end())
        return std::nullopt;
    interpolation.place = space->place;
    if (count == 4) {
        if (hueIndex(interpolation.place) < 0 || !equalsLower(words[3], "hue"))
            return std::nullopt;
        constexpr std::array<std::string_view, 4> methods{"shorter", "longer", "increasing",
                                                          "decreasing"};
        const auto *method = std::find_if(methods.begin(), methods.end(), [&](std::string_view m) {
            return equalsLower(words[2], m);
        });
        if (method == methods.end())
            return std::nullopt;
        interpolation.hue = static_cast<HueMethod>(method - methods.begin());
    }
    return interpolation;
}

// A percentage alone, written or worked out by a math function.
std::optional<double> percentageOf(std::string_view text) noexcept
{
    TokenList tokens;
    if (tokenize(text, tokens) || tokens.size != 1 || tokens.items[0].kind != TokenKind::Percentage)
        return std::nullopt;
    return tokens.items[0].value;
}

struct MixPart {
    ColorRead color = CssColorError::Invalid;
    std::optional<double> percentage;
};

// "<color> [<percentage>]" in either order.
std::optional<MixPart> mixPart(std::string_view text, int depth,
                               NestedColorReader readNested) noexcept
{
    const FirstWord first = firstWord(text);
    const FirstWord second = firstWord(first.rest);
    if (first.word.empty() || !second.rest.empty())
        return std::nullopt;
    MixPart part;
    std::string_view colorText = first.word;
    if (!second.word.empty()) {
        part.percentage = percentageOf(second.word);
        if (!part.percentage) {
            part.percentage = percentageOf(first.word);
            colorText = second.word;
        }
        if (!part.percentage || !(*part.percentage >= 0 && *part.percentage <= 100))
            return std::nullopt;
    }
    part.color = readNested(colorText, depth + 1);
    return part;
}

// The hues, adjusted so that going from a to b takes the way the method asks.
void fixHues(double &a, double &b, HueMethod method) noexcept
{
    const auto wrap = [](double h) {
        h = std::fmod(h, 360.0);
        return h < 0 ? h + 360 : h;
    };
    a = wrap(a);
    b = wrap(b);
    const double difference = b - a;
    switch (method) {
    case HueMethod::Shorter:
        if (difference > 180)
            a += 360;
        else if (difference < -180)
            b += 360;
        break;
    case HueMethod::Longer:
        if (difference > 0 && difference < 180)
            a += 360;
        else if (difference > -180 && difference <= 0)
            b += 360;
        break;
    case HueMethod::Increasing:
        if (difference < 0)
            b += 360;
        break;
    case HueMethod::Decreasing:
        if (difference > 0)
            a += 360;
        break;
    }
}

// The two colors mixed, weight the share of b, with premultiplied alpha.
ResolvedColor mixed(const Interpolation &interpolation, ResolvedColor a, ResolvedColor b,
                    double weight) noexcept
{
    a = convertedTo(a, interpolation.place);
    b = convertedTo(b, interpolation.place);
    ResolvedColor out;
    out.place = interpolation.place;
    // A component missing in one color takes the other's; missing in both, it stays so.
    for (std::size_t i = 0; i < 4; ++i) {
        double &va = i < 3 ? a.components[i] : a.alpha;
        double &vb = i < 3 ? b.components[i] : b.alpha;
        if (a.missing[i] && !b.missing[i])
            va = vb;
        else if (b.missing[i] && !a.missing[i])
            vb = va;
        out.missing[i] = a.missing[i] && b.missing[i];
    }
    const double alphaA = out.missing[3] ? 1 : a.alpha;
    const double alphaB = out.missing[3] ? 1 : b.alpha;
    const int hue = hueIndex(interpolation.place);
    if (hue >= 0 && !out.missing[static_cast<std::size_t>(hue)])
        fixHues(a.components[static_cast<std::size_t>(hue)],
                b.components[static_cast<std::size_t>(hue)], interpolation.hue);
    const double alpha = alphaA * (1 - weight) + alphaB * weight;
    for (std::size_t i = 0; i < 3; ++i) {
        if (out.missing[i]) {
            out.components[i] = 0;
            continue;
        }
        if (static_cast<int>(i) == hue) {
            out.components[i] = a.components[i] * (1 - weight) + b.components[i] * weight;
            continue;
        }
        const double premultiplied =
            a.components[i] * alphaA * (1 - weight) + b.components[i] * alphaB * weight;
        out.components[i] = alpha == 0 ? premultiplied : premultiplied / alpha;
    }
    out.alpha = out.missing[3] ? 0 : alpha;
    return out;
}

} // namespace

ColorRead colorMix(std::string_view arguments, int depth, NestedColorReader readNested) noexcept
{
    std::array<std::string_view, 3> pieces{};
    const std::size_t count = splitAtCommas(arguments, pieces);
    if (count > pieces.size())
        return CssColorError::Invalid;
    Interpolation interpolation;
    std::size_t first = 0;
    if (equalsLower(firstWord(pieces[0]).word, "in")) {
        const auto method = interpolationOf(pieces[0]);
        if (!method)
            return CssColorError::Invalid;
        interpolation = *method;
        first = 1;
    }
    // One color or two: CSS Color 5 mixes a single color as well, into the
    // interpolation space and with its percentage as alpha.
    const std::size_t colors = count - first;
    if (colors < 1 || colors > 2)
        return CssColorError::Invalid;
    const auto a = mixPart(pieces[first], depth, readNested);
    const auto b = colors == 2 ? mixPart(pieces[first + 1], depth, readNested)
                               : std::optional<MixPart>(MixPart{});
    if (!a || !b)
        return CssColorError::Invalid;
    if (const auto *error = std::get_if<CssColorError>(&a->color))
        return *error;
    if (colors == 1) {
        ResolvedColor out =
            convertedTo(*std::get_if<ResolvedColor>(&a->color), interpolation.place);
        out.alpha *= a->percentage.value_or(100) / 100;
        return out;
    }
    if (const auto *error = std::get_if<CssColorError>(&b->color))
        return *error;
    // Percentages normalised as CSS Color 5 does: a missing one is what the
    // other leaves of 100%, a sum below 100% makes the mix transparent by as much.
    double pa = a->percentage.value_or(b->percentage ? 100 - *b->percentage : 50);
    double pb = b->percentage.value_or(100 - pa);
    const double sum = pa + pb;
    if (sum == 0) {
        pa = pb = 50;
    }
    ResolvedColor out = mixed(interpolation, *std::get_if<ResolvedColor>(&a->color),
                              *std::get_if<ResolvedColor>(&b->color), pb / (pa + pb));
    if (sum < 100)
        out.alpha *= sum / 100;
    return out;
}

} // namespace velumo::cssparse
