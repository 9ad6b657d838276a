/*
 * Decides which form a color value has and resolves it: a leading '#' goes to the hex reader, text
 * without a parenthesis is looked up as a keyword, and the remainder goes to parseFunction.
 * readColor passes itself along with the depth, so that functions holding other colors can read
 * them by the same path. parseValue starts at depth 0, then either passes the error on or puts the
 * resolved color through finished.
 */
#include "core/CssValue.h"

#include "core/CssChars.h"
#include "core/CssFunctions.h"
#include "core/CssKeywords.h"
#include "core/CssNamedColors.h"
#include "core/CssResolvedColor.h"

#include <array>
#include <cstdint>

namespace velumo::cssparse
{

namespace
{

// Colors nest in color-mix() and relative colors; deeper than this, a text is
// refused, so that its recursion stays bounded.
constexpr int maxNesting = 16;

ColorRead parseHex(std::string_view digits) noexcept
{
    std::array<int, 8> values{};
    // Checked before the loop, which would otherwise write past the eight slots; shorter wrong
    // lengths such as 5 or 7 are refused further down.
    if (digits.size() > values.size())
        return CssColorError::Invalid;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        values[i] = hexValue(digits[i]);
        if (values[i] < 0)
            return CssColorError::Invalid;
    }
    // A short digit stands for itself doubled: 8 gives 8 * 17 = 136, the same as 88 in the long
    // form, 8 * 16 + 8.
    const auto byte = [&](std::size_t i) -> double {
        if (digits.size() <= 4)
            return values[i] * 17;
        return values[2 * i] * 16 + values[2 * i + 1];
    };
    if (digits.size() != 3 && digits.size() != 4 && digits.size() != 6 && digits.size() != 8)
        return CssColorError::Invalid;
    const bool alpha = digits.size() == 4 || digits.size() == 8;
    return ResolvedColor{{ColorModel::Rgb, ColorSpace::Srgb},
                         {byte(0) / 255, byte(1) / 255, byte(2) / 255},
                         alpha ? byte(3) / 255 : 1.0,
                         {}};
}

ResolvedColor srgbColor(Rgb rgb, double alpha) noexcept
{
    return {{ColorModel::Rgb, ColorSpace::Srgb},
            {rgb.red / 255.0, rgb.green / 255.0, rgb.blue / 255.0},
            alpha,
            {}};
}

ColorRead readColor(std::string_view text, int depth) noexcept
{
    if (depth > maxNesting)
        return CssColorError::Invalid;
    if (text.empty())
        return CssColorError::Invalid;
    if (text.front() == '#')
        return parseHex(text.substr(1));

    const std::size_t paren = text.find('(');
    if (paren == std::string_view::npos) {
        if (const auto named = namedColor(text))
            return srgbColor(*named, 1);
        if (equalsLower(text, "transparent"))
            return srgbColor({0, 0, 0}, 0);
        if (isRefusedKeyword(text))
            return CssColorError::Unsupported;
        return CssColorError::Invalid;
    }
    const std::string_view name = text.substr(0, paren);
    if (!isName(name))
        return CssColorError::Invalid;
    std::string_view arguments = text.substr(paren + 1);
    // CSS closes a function left open at the end of a value.
    if (!arguments.empty() && arguments.back() == ')')
        arguments.remove_suffix(1);
    return parseFunction(name, arguments, depth, readColor);
}

} // namespace

CssColorResult parseValue(std::string_view text) noexcept
{
    // An empty whole value gets its own error; an empty color nested in a function meets
    // readColor's test instead and is Invalid.
    if (text.empty())
        return CssColorError::Empty;
    const ColorRead color = readColor(text, 0);
    if (const auto *error = std::get_if<CssColorError>(&color))
        return *error;
    return finished(*std::get_if<ResolvedColor>(&color));
}

} // namespace velumo::cssparse
