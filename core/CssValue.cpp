#include "core/CssValue.h"

#include "core/CssChars.h"
#include "core/CssFunctions.h"
#include "core/CssKeywords.h"
#include "core/CssNamedColors.h"

#include <array>
#include <cstdint>

namespace velumo::cssparse
{

namespace
{

CssColorResult parseHex(std::string_view digits) noexcept
{
    std::array<int, 8> values{};
    if (digits.size() > values.size())
        return CssColorError::Invalid;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        values[i] = hexValue(digits[i]);
        if (values[i] < 0)
            return CssColorError::Invalid;
    }
    const auto byte = [&](std::size_t i) -> std::uint8_t {
        if (digits.size() <= 4)
            return static_cast<std::uint8_t>(values[i] * 17);
        return static_cast<std::uint8_t>(values[2 * i] * 16 + values[2 * i + 1]);
    };
    switch (digits.size()) {
    case 3:
    case 6:
        return ParsedCssColor{{byte(0), byte(1), byte(2)}, false};
    case 4:
    case 8:
        return ParsedCssColor{{byte(0), byte(1), byte(2)}, byte(3) < 255};
    default:
        return CssColorError::Invalid;
    }
}

} // namespace

CssColorResult parseValue(std::string_view text) noexcept
{
    if (text.empty())
        return CssColorError::Empty;
    if (text.front() == '#')
        return parseHex(text.substr(1));

    const std::size_t paren = text.find('(');
    if (paren == std::string_view::npos) {
        if (const auto named = namedColor(text))
            return ParsedCssColor{*named, false};
        if (equalsLower(text, "transparent"))
            return ParsedCssColor{{0, 0, 0}, true};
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
    return parseFunction(name, arguments);
}

} // namespace velumo::cssparse
