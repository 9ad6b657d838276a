#pragma once

// Colour values, their text forms and the code generator. Plain C++ with no
// user interface; texts are UTF-8.

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace velumo
{

// An RGB colour as 0x00BBGGRR: red in bits 0-7, green 8-15, blue 16-23.
using Color = std::int32_t;

enum class ColorTextStyle {
    Quoted, // inside an HTML tag: wrapped in double quotes
    Bare,   // in CSS: no quotes
};

struct NamedColor {
    std::string_view name;
    Color value;
};

// The sixteen colours that have names; no other value is ever written by name.
inline constexpr std::array<NamedColor, 16> NamedColors{{
    {"Black", 0x00000000},
    {"Maroon", 0x00000080},
    {"Green", 0x00008000},
    {"Olive", 0x00008080},
    {"Navy", 0x00800000},
    {"Purple", 0x00800080},
    {"Teal", 0x00808000},
    {"Gray", 0x00808080},
    {"Silver", 0x00C0C0C0},
    {"Red", 0x000000FF},
    {"Lime", 0x0000FF00},
    {"Yellow", 0x0000FFFF},
    {"Blue", 0x00FF0000},
    {"Fuchsia", 0x00FF00FF},
    {"Aqua", 0x00FFFF00},
    {"White", 0x00FFFFFF},
}};

// The name of a colour whose value equals a table entry exactly.
std::optional<std::string_view> colorName(Color color) noexcept;

// Raised when a text does not follow the integer syntax. The message is
// "'<text>' is not a valid integer value" with the whole text, intact.
class ConversionError : public std::runtime_error
{
public:
    explicit ConversionError(std::string_view text);
    const std::string &text() const noexcept { return text_; }
    // The whole message; what() stops at a NUL byte the text may hold.
    std::string message() const;

private:
    std::string text_;
};

// The integer syntax shared by both conversions: leading spaces, then either
// decimal (optional sign, digits 0-9, fitting signed 32 bits) or hexadecimal
// (prefix "$", "x", "X", "0x" or "0X", no sign, at most eight significant
// digits taken as 32-bit two's complement), running to the end of the text.

// The value when the text follows the syntax; raises ConversionError otherwise.
std::int32_t strictToInt(std::string_view text);

// Never fails. The value when the text follows the syntax; otherwise the value
// of the digits read before the first character that broke it, in the form's
// base and with no sign applied (0 when there are none). A digit that would
// take the value out of range (past signed 32 bits in decimal, past eight
// significant digits in hexadecimal) counts as the breaking character, so
// "99999999999" gives 999999999.
std::int32_t lenientToInt(std::string_view text) noexcept;

// The number as an unsigned 32-bit value in uppercase hexadecimal, at least two
// digits: 10 -> "0A", 999 -> "3E7", -1 -> "FFFFFFFF".
std::string hex2(std::int32_t number);

// Converts "$00" + hex2(blue) + hex2(green) + hex2(red) with strictToInt, so a
// component outside 0-255 shifts the others, and a composed text of more than
// eight significant digits raises ConversionError naming that text.
Color composeColor(std::int32_t red, std::int32_t green, std::int32_t blue);

// A table name when the value has one, else "#RRGGBB" (uppercase, top byte
// ignored); ColorTextStyle::Quoted wraps either in double quotes.
std::string colorToHtml(Color color, ColorTextStyle style);

enum class GenerationMode { Simple, Body, Css };

// The colours of the sample page.
struct SampleColors {
    Color background;
    Color text;
    Color link;
    Color visitedLink;
    Color activeLink;
    Color hoverLink;
};

inline constexpr SampleColors StartSampleColors{0x00C0C0C0, 0x00000000, 0x00FF0000,
                                                0x00800080, 0x000000FF, 0x000000FF};

// The entries of the CSS list, by index; index 0 is the complete rule set.
inline constexpr std::array<std::string_view, 5> CssListEntries{
    "complete CSS set", "background: ", "background-color: ", "border-color: ", "color: "};

using CodeLines = std::array<std::string, 5>;

// Nothing, one text that replaces the output, or five lines that do.
using GenerationResult = std::variant<std::monostate, std::string, CodeLines>;

// The swatch colour of the mixer's three field texts. The texts are converted
// with strictToInt in the order blue, green, red, the reverse of the
// generator's, so when several fields fail the user is told about blue first;
// then composed with composeColor.
Color mixFieldTexts(std::string_view red, std::string_view green, std::string_view blue);

// The code for a mode. The component texts are converted with strictToInt in
// the order red, green, blue, and only by the modes that write them; the first
// that fails raises ConversionError and nothing is generated.
GenerationResult generateCode(GenerationMode mode, int cssIndex, std::string_view red,
                              std::string_view green, std::string_view blue,
                              const SampleColors &samples);

} // namespace velumo
