/*
 * Works out color-mix() in two stages: first the pieces between commas are split into the
 * interpolation clause, color texts and percentages, then the colors are read and folded left to
 * right into one. Since every piece is checked before a color is read, a malformed piece is
 * reported ahead of an error inside a nested color. The colors come from the caller's readNested,
 * one level deeper each time. The fold keeps its running result in the interpolation space, where
 * missing components, hues and alpha are handled per pair.
 */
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

// hsl and hwb are models over sRGB, while lch and oklch are spaces of their own; xyz means the
// same as xyz-d65.
constexpr std::array<NamedPlace, 16> interpolationSpaces{{
    {"srgb", {ColorModel::Space, ColorSpace::Srgb}},
    {"srgb-linear", {ColorModel::Space, ColorSpace::SrgbLinear}},
    {"display-p3", {ColorModel::Space, ColorSpace::DisplayP3}},
    {"display-p3-linear", {ColorModel::Space, ColorSpace::DisplayP3Linear}},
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

// The order must match the methods array in interpolationOf, whose index is cast to this type.
enum class HueMethod { Shorter, Longer, Increasing, Decreasing };

// The defaults hold when the arguments have no "in" clause; the shorter hue also holds when the
// clause names no method.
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
    // Three words, such as "in hsl longer", are refused: a method counts only with "hue" after it.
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
        // A hue method needs a space with a hue, so "in srgb longer hue" is refused.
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

// A percentage alone, written or worked out by a math function. One that
// needs a page (calc(50% + sign(1em - 1px) * 10%)) says so in pageNeeded.
std::optional<double> percentageOf(std::string_view text, bool &pageNeeded) noexcept
{
    TokenList tokens;
    if (const auto error = tokenize(text, tokens)) {
        // Raised but never cleared, so that mixPart can pass one flag through both of its
        // attempts.
        pageNeeded = pageNeeded || *error == CssColorError::Unsupported;
        return std::nullopt;
    }
    if (tokens.size != 1 || tokens.items[0].kind != TokenKind::Percentage)
        return std::nullopt;
    return tokens.items[0].value;
}

// One color of a mix as written, read only when its turn comes.
struct MixPart {
    // A view into the arguments, not a copy; left empty when pageNeeded is set, and then never
    // read.
    std::string_view color;
    std::optional<double> percentage;
    bool pageNeeded = false; // its percentage needs a page
};

// "<color> [<percentage>]" in either order.
std::optional<MixPart> mixPart(std::string_view text) noexcept
{
    const FirstWord first = firstWord(text);
    const FirstWord second = firstWord(first.rest);
    if (first.word.empty() || !second.rest.empty())
        return std::nullopt;
    MixPart part;
    std::string_view colorText = first.word;
    if (!second.word.empty()) {
        bool pageNeeded = false;
        // The second word is tried as the percentage first, then the first word: in "30% red" the
        // word "red" fails, so 30 comes from the first and the color becomes the second. The flag
        // matters only if neither gives a percentage, as a color word may raise it too.
        part.percentage = percentageOf(second.word, pageNeeded);
        if (!part.percentage) {
            part.percentage = percentageOf(first.word, pageNeeded);
            colorText = second.word;
        }
        if (!part.percentage && pageNeeded) {
            part.pageNeeded = true;
            return part;
        }
        // Negated so that NaN, which fails both comparisons, is refused along with -5% and 120%.
        if (!part.percentage || !(*part.percentage >= 0 && *part.percentage <= 100))
            return std::nullopt;
    }
    part.color = colorText;
    return part;
}

// The hues, adjusted so that going from a to b takes the way the method asks.
void fixHues(double &a, double &b, HueMethod method) noexcept
{
    // fmod keeps the sign of its argument, so -30 stays -30 and needs a turn added to become 330.
    const auto wrap = [](double h) {
        h = std::fmod(h, 360.0);
        return h < 0 ? h + 360 : h;
    };
    a = wrap(a);
    b = wrap(b);
    const double difference = b - a;
    switch (method) {
    // From 350 to 10 the difference is -340, so b becomes 370 and the halfway hue is 360, not 180.
    // The result may thus reach 360 or more; the next call wraps it again.
    case HueMethod::Shorter:
        if (difference > 180)
            a += 360;
        else if (difference < -180)
            b += 360;
        break;
    // From 10 to 50, a becomes 370 and the way runs down through 320 degrees. Equal hues go a full
    // turn.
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
    // Converted first, as the missing flags and the hue index below refer to components of the
    // target space. Both colors are copies, so filling gaps and shifting hues leaves the caller's
    // untouched.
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
    // With alpha missing in both, 1 stands in so that the components are weighted as if opaque;
    // the result's alpha is still marked missing.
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
        // A hue is an angle and is not premultiplied.
        if (static_cast<int>(i) == hue) {
            out.components[i] = a.components[i] * (1 - weight) + b.components[i] * weight;
            continue;
        }
        // A component 1 at alpha 1, mixed evenly with 0 at alpha 0, gives 0.5 premultiplied and
        // alpha 0.5, hence 1 again: a fully transparent color does not tint the other.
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
    // One slot more than the colors, for the "in" clause.
    std::array<std::string_view, maxMixedColors + 1> pieces{};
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
    // CSS Color 5 mixes any number of colors, a single one as well: into the
    // interpolation space, with its percentage as alpha.
    const std::size_t colors = count - first;
    // Without an "in" clause all 65 slots could be colors, one too many; with the clause alone, as
    // in "in srgb", there is none.
    if (colors < 1 || colors > maxMixedColors)
        return CssColorError::Invalid;
    std::array<MixPart, maxMixedColors> parts{};
    double given = 0;
    std::size_t omitted = 0;
    for (std::size_t i = 0; i < colors; ++i) {
        const auto part = mixPart(pieces[first + i]);
        if (!part)
            return CssColorError::Invalid;
        parts[i] = *part;
        if (part->percentage)
            given += *part->percentage;
        else
            ++omitted;
    }
    // Checked only after the loop above, so a malformed later piece gives Invalid even if an
    // earlier percentage needs a page.
    for (std::size_t i = 0; i < colors; ++i)
        if (parts[i].pageNeeded)
            return CssColorError::Unsupported;
    // Percentages normalised as CSS Color 5 does: the omitted ones share what
    // the given ones leave of 100%; a sum below 100% makes the mix transparent
    // by as much.
    const double share = omitted ? std::max(100 - given, 0.0) / static_cast<double>(omitted) : 0;
    // With 20% given and two omitted, each omitted one gets 40 and the sum is 100; 30% and 40% sum
    // to 70.
    double sum = 0;
    for (std::size_t i = 0; i < colors; ++i)
        sum += parts[i].percentage.value_or(share);
    // Each color mixed into the mix of those before it, by its share of the
    // weight so far; where there is no weight yet, half and half.
    ResolvedColor out;
    // For 20%, 30% and 50% the second color enters with 30/50 = 0.6 and the third with 50/100 =
    // 0.5, which leaves the first 0.4 * 0.5 = 0.2, its own share.
    double weightSoFar = 0;
    for (std::size_t i = 0; i < colors; ++i) {
        // Read in order, so the first color that fails decides the error.
        const ColorRead color = readNested(parts[i].color, depth + 1);
        const auto *resolved = std::get_if<ResolvedColor>(&color);
        if (!resolved)
            return *std::get_if<CssColorError>(&color);
        const double weight = parts[i].percentage.value_or(share);
        const double total = weightSoFar + weight;
        out = i == 0 ? convertedTo(*resolved, interpolation.place)
                     : mixed(interpolation, out, *resolved, total == 0 ? 0.5 : weight / total);
        weightSoFar = total;
    }
    // A sum of 70 leaves 0.7 of the alpha. A sum above 100 needs nothing here, as the weights are
    // ratios: 80% and 80% already mix evenly.
    if (sum < 100)
        out.alpha *= sum / 100;
    return out;
}

} // namespace velumo::cssparse
