#include "core/CssFunctions.h"

#include "core/CssChars.h"
#include "core/CssKeywords.h"
#include "core/CssSrgbFunctions.h"
#include "core/CssTokenizer.h"
#include "core/CssWideGamut.h"

#include <algorithm>
#include <array>

namespace velumo::cssparse
{

namespace
{

struct ColorFunction {
    std::string_view name;
    CssColorResult (*parse)(const TokenList &) noexcept;
};

constexpr std::array<ColorFunction, 10> colorFunctions{{
    {"rgb", rgbFunction},
    {"rgba", rgbFunction},
    {"hsl", hslFunction},
    {"hsla", hslFunction},
    {"hwb", hwbFunction},
    {"lab", labFunction},
    {"lch", lchFunction},
    {"oklab", oklabFunction},
    {"oklch", oklchFunction},
    {"color", colorFunction},
}};

} // namespace

CssColorResult parseFunction(std::string_view name, std::string_view arguments) noexcept
{
    const auto *function =
        std::find_if(colorFunctions.begin(), colorFunctions.end(),
                     [name](const ColorFunction &entry) { return equalsLower(name, entry.name); });
    if (function == colorFunctions.end())
        return isRefusedFunction(name) ? CssColorError::Unsupported : CssColorError::Invalid;

    // A relative color: "from" and its origin color, before any channel.
    const std::string_view first = trimSpace(arguments);
    if (first.size() > 4 && equalsLower(first.substr(0, 4), "from") && isSpace(first[4]))
        return CssColorError::Unsupported;
    TokenList tokens;
    if (const auto error = tokenize(arguments, tokens))
        return *error;
    return function->parse(tokens);
}

} // namespace velumo::cssparse
