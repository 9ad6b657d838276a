// Hexadecimal and HTML text forms of numbers and colours.

#include "core/ColorLogic.h"

#include <algorithm>
#include <cstdint>

namespace velumo
{

namespace
{

constexpr char HexDigits[] = "0123456789ABCDEF";

// Writes the number as unsigned uppercase hex, at least two digits, ending at
// `end`; returns the first written character.
char *writeHex2(std::int32_t number, char *end) noexcept
{
    auto value = static_cast<std::uint32_t>(number);
    char *p = end;
    do {
        *--p = HexDigits[value & 0xF];
        value >>= 4;
    } while (value != 0);
    if (end - p < 2)
        *--p = '0';
    return p;
}

} // namespace

std::optional<std::string_view> colorName(Color color) noexcept
{
    const auto *entry = std::find_if(NamedColors.begin(), NamedColors.end(),
                                     [color](const NamedColor &c) { return c.value == color; });
    if (entry == NamedColors.end())
        return std::nullopt;
    return entry->name;
}

std::string hex2(std::int32_t number)
{
    char buffer[8];
    char *end = buffer + sizeof buffer;
    return {writeHex2(number, end), end};
}

Color composeColor(std::int32_t red, std::int32_t green, std::int32_t blue)
{
    // At most "$00" and three times eight digits; built on the stack so the
    // usual short text costs no allocation.
    char text[3 + 3 * 8];
    char *end = text + sizeof text;
    char *p = writeHex2(red, end);
    p = writeHex2(green, p);
    p = writeHex2(blue, p);
    *--p = '0';
    *--p = '0';
    *--p = '$';
    return strictToInt(std::string_view(p, static_cast<std::size_t>(end - p)));
}

std::string colorToHtml(Color color, ColorTextStyle style)
{
    std::string text;
    if (style == ColorTextStyle::Quoted)
        text += '"';
    if (const auto name = colorName(color)) {
        text += *name;
    } else {
        const auto value = static_cast<std::uint32_t>(color);
        text += '#';
        for (int shift = 0; shift <= 16; shift += 8) {
            text += HexDigits[value >> (shift + 4) & 0xF];
            text += HexDigits[value >> shift & 0xF];
        }
    }
    if (style == ColorTextStyle::Quoted)
        text += '"';
    return text;
}

} // namespace velumo
