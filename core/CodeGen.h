#pragma once

// The code generator (bare color, BODY tag, complete CSS set or one property)
// and the mixer's conversion of its fields: the two orders in which component
// texts are converted, which decide the error a user sees.

#include "core/Color.h"
#include "core/IntSyntax.h"

#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace velumo
{

enum class GenerationMode { Simple, Body, Css };

// The colors of the sample page.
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

// The swatch color of the mixer's three components, each its field's text
// converted with strictToInt: the first error in the order blue, green, red,
// the reverse of the generator's, so when several fields fail the user is told
// about blue first; else the components composed with composeColor.
Converted<Color> mixComponents(const Converted<std::int32_t> &red,
                               const Converted<std::int32_t> &green,
                               const Converted<std::int32_t> &blue);

// The code for a mode. The component texts are converted with strictToInt in
// the order red, green, blue, and only by the modes that write them; the first
// that fails is returned as the error and nothing is generated.
Converted<GenerationResult> generateCode(GenerationMode mode, int cssIndex, std::string_view red,
                                         std::string_view green, std::string_view blue,
                                         const SampleColors &samples);

} // namespace velumo
