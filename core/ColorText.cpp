#include "core/ColorText.h"

#include "core/IntSyntax.h"

#include <cstddef>
#include <string_view>

namespace velumo
{

namespace
{

constexpr char HexDigits[] = "0123456789ABCDEF";

// Writes the number as unsigned uppercase hex, at least two digits, ending at
// `end`; returns the first written character.
char *writeHexAtLeastTwoDigits(std::int32_t number, char *end) noexcept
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

std::string hexAtLeastTwoDigits(std::int32_t number)
{
    char buffer[8];
    char *end = buffer + sizeof buffer;
    return {writeHexAtLeastTwoDigits(number, end), end};
}

Converted<Color> composeColor(std::int32_t red, std::int32_t green, std::int32_t blue)
{
    // Within 0-255 each component is two digits of the text, which then reads
    // back as the channels themselves: only a component past them needs it.
    const auto isChannel = [](std::int32_t component) {
        return component >= 0 && component <= 255;
    };
    if (isChannel(red) && isChannel(green) && isChannel(blue))
        return colorOf({static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                        static_cast<std::uint8_t>(blue)});
    // At most "$00" and three times eight digits; built on the stack so the
    // usual short text costs no allocation.
    char text[3 + 3 * 8];
    char *end = text + sizeof text;
    char *p = writeHexAtLeastTwoDigits(red, end);
    p = writeHexAtLeastTwoDigits(green, p);
    p = writeHexAtLeastTwoDigits(blue, p);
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
    if (const auto name = colorName(color))
        text += *name;
    else
        text += cssHex(rgbOf(color));
    if (style == ColorTextStyle::Quoted)
        text += '"';
    return text;
}

std::string cssHex(Rgb color)
{
    std::string text = "#";
    for (const std::uint8_t channel : {color.red, color.green, color.blue}) {
        text += HexDigits[channel >> 4];
        text += HexDigits[channel & 0xF];
    }
    return text;
}

} // namespace velumo
