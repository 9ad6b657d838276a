/*
 * Turns three component texts, or a set of sample colors, into HTML or CSS text for the chosen
 * mode. generateCode picks the branch: modes that write the component color go through
 * componentColor, which can fail, while the body tag and the CSS rule set come from the samples
 * alone. mixComponents stands apart and composes one color from components that are already
 * converted.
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
Converted<std::string> componentColor(std::string_view red, std::string_view green,
                                      std::string_view blue)
{
    const Converted<std::int32_t> r = strictToInt(red);
    if (!r)
        return r.error();
    const Converted<std::int32_t> g = strictToInt(green);
    if (!g)
        return g.error();
    const Converted<std::int32_t> b = strictToInt(blue);
    if (!b)
        return b.error();
    return "#" + hexAtLeastTwoDigits(*r) + hexAtLeastTwoDigits(*g) + hexAtLeastTwoDigits(*b);
}

} // namespace

Converted<Color> mixComponents(const Converted<std::int32_t> &red,
                               const Converted<std::int32_t> &green,
                               const Converted<std::int32_t> &blue)
{
    // Blue is checked first, the reverse of componentColor: if red and blue both fail, this
    // returns blue's error where componentColor returns red's.
    for (const Converted<std::int32_t> *component : {&blue, &green, &red}) {
        if (!*component)
            return component->error();
    }
    return composeColor(*red, *green, *blue);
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
    // The hover color is used only here; bodyTag leaves it out.
    return {
        "BODY\t\t{background-color: " + b(s.background) + "; color: " + b(s.text) + ";}",
        "A:LINK\t\t{color: " + b(s.link) + ";}",
        "A:VISITED\t{color: " + b(s.visitedLink) + ";}",
        "A:ACTIVE\t{color: " + b(s.activeLink) + ";}",
        "A:HOVER \t{color: " + b(s.hoverLink) + ";}",
    };
}

} // namespace

Converted<GenerationResult> generateCode(GenerationMode mode, int cssIndex, std::string_view red,
                                         std::string_view green, std::string_view blue,
                                         const SampleColors &samples)
{
    // The modes that write the component color: nothing when it fails.
    auto withPrefix = [&](std::string_view prefix) -> Converted<GenerationResult> {
        Converted<std::string> color = componentColor(red, green, blue);
        if (!color)
            return color.error();
        return GenerationResult(std::string(prefix) + *color);
    };
    switch (mode) {
    case GenerationMode::Simple:
        return withPrefix({});
    case GenerationMode::Body:
        // The component texts are not read here, so a bad one cannot make this mode fail.
        return GenerationResult(bodyTag(samples));
    case GenerationMode::Css:
        if (cssIndex == 0)
            return GenerationResult(cssSet(samples));
        // Index 0 is taken above, so entry 0 never serves as a prefix. The range check must
        // precede the cast, which would turn -1 into a huge index.
        if (cssIndex > 0 && cssIndex < static_cast<int>(CssListEntries.size()))
            return withPrefix(CssListEntries[static_cast<std::size_t>(cssIndex)]);
        // An index outside the list yields a default result, not an error.
        return GenerationResult();
    }
    return GenerationResult();
}

} // namespace velumo
