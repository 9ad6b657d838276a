/*
 * Turns a function name and its argument text into a color, or into an error that tells
 * unsupported from invalid. parseFunction settles color-mix and contrast-color first, then looks
 * for a leading "from" and reads the origin behind it, and last finds the name in a table of
 * parsers. A plain color is tokenized and handed to its parser. A relative one first has its
 * origin converted to the function's place, so that the channel words become numbers while
 * tokenizing, and then goes through the same parser.
 */
#include "core/CssFunctions.h"

#include "core/Contrast.h"
#include "core/CssArguments.h"
#include "core/CssChars.h"
#include "core/CssKeywords.h"
#include "core/CssPieces.h"
#include "core/CssSrgbFunctions.h"
#include "core/CssTokenizer.h"
#include "core/CssWideGamut.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velumo::cssparse
{

namespace
{

// One row ties a CSS name to its parser. The fields after parse serve the relative form, where
// relativeColor works on copies of place and channels, so the shared table stays constant.
struct ColorFunction {
    std::string_view name;
    ColorRead (*parse)(const TokenList &) noexcept;
    // For a relative color: where the origin is converted to, the names of its
    // channels there, and the scale the channel keywords read them at.
    ColorPlace place;
    std::array<std::string_view, 3> channels;
    // 255 for rgb and rgba, whose converted components run 0..1 while their text counts to 255: a
    // component of 0.2 makes the word r read as 51.
    double scale;
    bool relative; // takes "from"
};

constexpr ColorPlace rgbPlace{ColorModel::Rgb, ColorSpace::Srgb};

// The entry for color holds starting values: relativeColor replaces its space with the one named
// in the text, and its channel names with x, y, z for the XYZ spaces.
constexpr std::array<ColorFunction, 10> colorFunctions{{
    {"rgb", rgbFunction, rgbPlace, {"r", "g", "b"}, 255, true},
    {"rgba", rgbFunction, rgbPlace, {"r", "g", "b"}, 255, true},
    {"hsl", hslFunction, {ColorModel::Hsl, ColorSpace::Srgb}, {"h", "s", "l"}, 1, true},
    {"hsla", hslFunction, {ColorModel::Hsl, ColorSpace::Srgb}, {"h", "s", "l"}, 1, true},
    {"hwb", hwbFunction, {ColorModel::Hwb, ColorSpace::Srgb}, {"h", "w", "b"}, 1, true},
    {"lab", labFunction, {ColorModel::Space, ColorSpace::Lab}, {"l", "a", "b"}, 1, true},
    {"lch", lchFunction, {ColorModel::Space, ColorSpace::Lch}, {"l", "c", "h"}, 1, true},
    {"oklab", oklabFunction, {ColorModel::Space, ColorSpace::Oklab}, {"l", "a", "b"}, 1, true},
    {"oklch", oklchFunction, {ColorModel::Space, ColorSpace::Oklch}, {"l", "c", "h"}, 1, true},
    {"color", colorFunction, {ColorModel::Space, ColorSpace::Srgb}, {"r", "g", "b"}, 1, true},
}};

// The channel keywords of the origin color, converted to the function's place.
ChannelKeywords keywordsOf(const ResolvedColor &origin, ColorPlace place,
                           const std::array<std::string_view, 3> &names, double scale) noexcept
{
    const ResolvedColor converted = convertedTo(origin, place);
    ChannelKeywords keywords;
    keywords.size = 4;
    for (std::size_t i = 0; i < 3; ++i) {
        const double value = converted.components[i];
        keywords.names[i] = names[i];
        // A missing channel, or a powerless hue, reads as 0.
        keywords.values[i] = converted.missing[i] || std::isnan(value) ? 0 : value * scale;
    }
    // Alpha comes from the origin itself and is not multiplied by scale, so it stays 0..1 even for
    // rgb, where the other three words are scaled by 255.
    keywords.names[3] = "alpha";
    keywords.values[3] = origin.missing[3] ? 0 : origin.alpha;
    return keywords;
}

// "from <origin> <the channels>", the origin read one level deeper.
struct Relative {
    // May hold an error: an origin that cannot be read still counts as the relative form, and the
    // functions that take a Relative return that error first.
    ColorRead origin;
    std::string_view rest;
};

// Returns nullopt when the first word is not "from", which sends the arguments down the plain
// path. For "from red r g b" the origin is read from "red" and rest is left with the channels.
std::optional<Relative> relativeOf(std::string_view arguments, int depth,
                                   NestedColorReader readNested) noexcept
{
    const FirstWord from = firstWord(arguments);
    if (!equalsLower(from.word, "from"))
        return std::nullopt;
    const FirstWord origin = firstWord(from.rest);
    return Relative{readNested(origin.word, depth + 1), origin.rest};
}

ColorRead relativeColor(const ColorFunction &function, const Relative &relative) noexcept
{
    if (const auto *error = std::get_if<CssColorError>(&relative.origin))
        return *error;
    const auto &origin = *std::get_if<ResolvedColor>(&relative.origin);
    ColorPlace place = function.place;
    std::array<std::string_view, 3> channels = function.channels;
    // color() names its space after the origin, as in "from red display-p3 r g b". That word has
    // to be read ahead, because the channel words can be given values only once the target space
    // is known.
    if (function.parse == colorFunction) {
        TokenList spaceToken;
        if (tokenize(firstWord(relative.rest).word, spaceToken) || spaceToken.size != 1)
            return CssColorError::Invalid;
        const auto space = predefinedSpace(spaceToken.items[0]);
        if (!space)
            return CssColorError::Invalid;
        place.space = *space;
        if (*space == ColorSpace::XyzD50 || *space == ColorSpace::XyzD65)
            channels = {"x", "y", "z"};
    }
    const ChannelKeywords keywords = keywordsOf(origin, place, channels, function.scale);
    TokenList tokens;
    tokens.relative = true;
    // The whole rest is tokenized, including the space word of color(), so the parser sees its
    // arguments in the same order as in the plain form.
    if (const auto error = tokenize(relative.rest, tokens, &keywords))
        return *error;
    return function.parse(tokens);
}

// alpha(from <color> [/ alpha]): the color with another alpha.
ColorRead alphaFunction(const Relative &relative) noexcept
{
    if (const auto *error = std::get_if<CssColorError>(&relative.origin))
        return *error;
    ResolvedColor color = *std::get_if<ResolvedColor>(&relative.origin);
    // alpha is the one channel word offered here; the color's own components are kept as they are,
    // with no conversion.
    ChannelKeywords keywords;
    keywords.size = 1;
    keywords.names[0] = "alpha";
    keywords.values[0] = color.missing[3] ? 0 : color.alpha;
    TokenList tokens;
    if (const auto error = tokenize(relative.rest, tokens, &keywords))
        return *error;
    // Without a slash part the origin is returned unchanged, a missing alpha included.
    if (tokens.size == 0)
        return color;
    if (tokens.size != 2 || tokens.items[0].kind != TokenKind::Slash)
        return CssColorError::Invalid;
    const Token &alpha = tokens.items[1];
    color.missing[3] = isNone(alpha);
    const auto value = percentOrNumber(alpha, false, 0.01);
    if (!value)
        return CssColorError::Invalid;
    // Holds alpha to 0..1: 1.5 becomes 1 and -0.2 becomes 0. NaN fails the comparison and so
    // becomes 0 too.
    color.alpha = *value > 0 ? std::min(*value, 1.0) : 0.0;
    return color;
}

// contrast-color(<color>): white or black, whichever contrasts more with it
// (WCAG 2.1), white on a tie as CSS Color 5 has it.
ColorRead contrastColor(std::string_view arguments, int depth,
                        NestedColorReader readNested) noexcept
{
    const ColorRead color = readNested(trimSpace(arguments), depth + 1);
    if (const auto *error = std::get_if<CssColorError>(&color))
        return *error;
    // The contrast is measured on the finished 8-bit style color, and the origin's alpha plays no
    // part in the comparison.
    const Rgb rgb = finished(*std::get_if<ResolvedColor>(&color)).rgb;
    const bool white = contrastRatio(rgb, {255, 255, 255}) >= contrastRatio(rgb, {0, 0, 0});
    const double level = white ? 1 : 0;
    // Components run 0..1 here, so level 1 three times is white. The result is opaque and has no
    // missing channel.
    return ResolvedColor{rgbPlace, {level, level, level}, 1, {}};
}

} // namespace

ColorRead parseFunction(std::string_view name, std::string_view arguments, int depth,
                        NestedColorReader readNested) noexcept
{
    if (equalsLower(name, "color-mix"))
        return colorMix(arguments, depth, readNested);
    if (equalsLower(name, "contrast-color"))
        return contrastColor(arguments, depth, readNested);
    // Read once, ahead of the name lookup, because both alpha() and the functions in the table
    // need it.
    const auto relative = relativeOf(arguments, depth, readNested);
    if (equalsLower(name, "alpha"))
        return relative ? alphaFunction(*relative) : CssColorError::Invalid;
    const auto *function =
        std::find_if(colorFunctions.begin(), colorFunctions.end(),
                     [name](const ColorFunction &entry) { return equalsLower(name, entry.name); });
    // A known function that needs a page, such as var, is reported as Unsupported; an unknown name
    // is Invalid.
    if (function == colorFunctions.end())
        return isRefusedFunction(name) ? CssColorError::Unsupported : CssColorError::Invalid;
    if (relative)
        return function->relative ? relativeColor(*function, *relative) : CssColorError::Invalid;
    TokenList tokens;
    if (const auto error = tokenize(arguments, tokens))
        return *error;
    return function->parse(tokens);
}

} // namespace velumo::cssparse
