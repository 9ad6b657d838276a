/*
 * Builds the generated color code as text, or mixes field texts into one color value. generateCode
 * picks the source: field texts are parsed and written as hex, while sample colors go through
 * colorToHtml, quoted in the tag and bare in CSS. Body mode and CSS index 0 never parse the
 * fields, so a bad field cannot fail them.
 */
#include "core/CodeGen.h"

#include "core/ColorText.h"
#include "core/IntSyntax.h"

#include <cstddef>
#include <cstdint>

namespace velumo
{

namespace
{

// "#" and the three components in the order red, green, blue; red is
// converted first so its failure is the one reported.
std::string componentColor(std::string_view red, std::string_view green, std::string_view blue)
{
    // Separate statements fix the order; calls inside one + chain could run in any order.
    const std::int32_t r = strictToInt(red);
    const std::int32_t g = strictToInt(green);
    const std::int32_t b = strictToInt(blue);
    return "#" + hexAtLeastTwoDigits(r) + hexAtLeastTwoDigits(g) + hexAtLeastTwoDigits(b);
}

} // namespace

Color mixFieldTexts(std::string_view red, std::string_view green, std::string_view blue)
{
    const std::int32_t b = strictToInt(blue);
    const std::int32_t g = strictToInt(green);
    const std::int32_t r = strictToInt(red);
    return composeColor(r, g, b);
}

namespace
{

std::string bodyTag(const SampleColors &s)
{
    auto q = [](Color c) {
        return colorToHtml(c, ColorTextStyle::Quoted);
    };
    return "<BODY BGCOLOR=" + q(s.background) + " TEXT=" + q(s.text) + " LINK=" + q(s.link) +
           " VLINK=" + q(s.visitedLink) + " ALINK=" + q(s.activeLink) + ">";
}

CodeLines cssSet(const SampleColors &s)
{
    auto b = [](Color c) {
        return colorToHtml(c, ColorTextStyle::Bare);
    };
    // With eight-column tabs every brace lands at column 16; the space after A:HOVER pads seven
    // characters to eight, so one tab suffices.
    return {
        "BODY\t\t{background-color: " + b(s.background) + "; color: " + b(s.text) + ";}",
        "A:LINK\t\t{color: " + b(s.link) + ";}",
        "A:VISITED\t{color: " + b(s.visitedLink) + ";}",
        "A:ACTIVE\t{color: " + b(s.activeLink) + ";}",
        "A:HOVER \t{color: " + b(s.hoverLink) + ";}",
    };
}

} // namespace

GenerationResult generateCode(GenerationMode mode, int cssIndex, std::string_view red,
                              std::string_view green, std::string_view blue,
                              const SampleColors &samples)
{
    switch (mode) {
    case GenerationMode::Simple:
        return componentColor(red, green, blue);
    case GenerationMode::Body:
        return bodyTag(samples);
    case GenerationMode::Css:
        if (cssIndex == 0)
            return cssSet(samples);
        // Entries 1 to 4 are prefixes: 4 with 255, 128, 64 gives "color: #FF8040". An index of -1
        // or 5 yields monostate.
        if (cssIndex > 0 && cssIndex < static_cast<int>(CssListEntries.size()))
            return std::string(CssListEntries[static_cast<std::size_t>(cssIndex)]) +
                   componentColor(red, green, blue);
        return std::monostate{};
    }
    // Reached only if mode holds a value outside the enumerators.
    return std::monostate{};
}

} // namespace velumo
