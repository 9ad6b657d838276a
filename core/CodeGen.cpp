// The code generator: bare colour, BODY tag, complete CSS set or one property.

#include "core/ColorLogic.h"

namespace velumo
{

namespace
{

// "#" and the three components in the order red, green, blue; red is
// converted first so its failure is the one reported.
std::string ComponentColor(std::string_view red, std::string_view green, std::string_view blue)
{
    const std::int32_t r = StrictToInt(red);
    const std::int32_t g = StrictToInt(green);
    const std::int32_t b = StrictToInt(blue);
    return "#" + Hex2(r) + Hex2(g) + Hex2(b);
}

std::string BodyTag(const TSampleColors &s)
{
    auto q = [](TColor c) {
        return ColorToHtml(c, ctsQuoted);
    };
    return "<BODY BGCOLOR=" + q(s.Background) + " TEXT=" + q(s.Text) + " LINK=" + q(s.Link) +
           " VLINK=" + q(s.VLink) + " ALINK=" + q(s.ALink) + ">";
}

TCodeLines CssSet(const TSampleColors &s)
{
    auto b = [](TColor c) {
        return ColorToHtml(c, ctsBare);
    };
    return {
        "BODY\t\t{background-color: " + b(s.Background) + "; color: " + b(s.Text) + ";}",
        "A:LINK\t\t{color: " + b(s.Link) + ";}",
        "A:VISITED\t{color: " + b(s.VLink) + ";}",
        "A:ACTIVE\t{color: " + b(s.ALink) + ";}",
        "A:HOVER \t{color: " + b(s.Hover) + ";}",
    };
}

} // namespace

TGenResult GenerateCode(TGenMode mode, int cssIndex, std::string_view red, std::string_view green,
                        std::string_view blue, const TSampleColors &samples)
{
    switch (mode) {
    case gmSimple:
        return ComponentColor(red, green, blue);
    case gmBody:
        return BodyTag(samples);
    case gmCss:
        if (cssIndex == 0)
            return CssSet(samples);
        if (cssIndex > 0 && cssIndex < static_cast<int>(CssListEntries.size()))
            return std::string(CssListEntries[static_cast<std::size_t>(cssIndex)]) +
                   ComponentColor(red, green, blue);
        return std::monostate{};
    }
    return std::monostate{};
}

} // namespace velumo
