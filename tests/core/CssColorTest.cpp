/*
 * Checks the reading of CSS color text into one opaque 8-bit sRGB color, the reasons given when a
 * text is refused, and the writing of colors back as hex, rgb(), hsl(), oklch() or a name.
 * parseCssColor returns a variant of a parsed color or an error; the color carries flags for lost
 * transparency and for having been mapped into sRGB, and the tables check these beside the color
 * itself. Fixed tables cover the syntax, while long loops send written colors back through the
 * parser. Limits on length, nesting and the number of mixed colors are tested on both sides where
 * they apply. The last test compares against a reference table read from disk.
 */
#include "core/CssColor.h"

#include "tests/core/PrintRgb.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace velumo;

namespace
{

// Unwraps a text that is expected to be a color. A refusal is recorded as a failure that does not
// stop the test, and the default color returned then lets the remaining rows run.
ParsedCssColor parsed(std::string_view text)
{
    const auto result = parseCssColor(text);
    if (const auto *color = std::get_if<ParsedCssColor>(&result))
        return *color;
    ADD_FAILURE() << "refused: " << text;
    return {};
}

// Expected colors were read back from headless Chromium (getComputedStyle of an
// element given each text as its color), not worked out from this code.
TEST(ParseCssColor, ReadsEverySrgbForm)
{
    // Channels are clamped and then rounded with halves going up: 127.5 gives 128 and 0.4999 gives
    // 0. A sign starts a new number, so 10+20+30 is three channels, and the end of the text closes
    // an open bracket. In hwb(0 60% 60%) white and black exceed 100% together and are scaled to
    // half each, which is the grey 128.
    const struct {
        const char *text;
        Rgb rgb;
        bool alphaDropped;
    } cases[] = {
        {"tomato", {255, 99, 71}, false},
        {"RebeccaPurple", {102, 51, 153}, false},
        {"grey", {128, 128, 128}, false},
        {"transparent", {0, 0, 0}, true},
        {"#0f8", {0, 255, 136}, false},
        {"#0F8C", {0, 255, 136}, true},
        {"#12ab9f", {18, 171, 159}, false},
        {"#12AB9F80", {18, 171, 159}, true},
        {"#12ab9fff", {18, 171, 159}, false},
        {"rgb(255 128 0)", {255, 128, 0}, false},
        {"rgb(1e2 .5 +10)", {100, 1, 10}, false},
        {"rgb(-5 300 127.5)", {0, 255, 128}, false},
        {"rgb(254.5 0.4999 0.5)", {255, 0, 1}, false},
        {"rgb(50% 10% 100.5%)", {128, 26, 255}, false},
        {"rgb(20% 128 none)", {51, 128, 0}, false},
        {"rgb(1 2 3 / 0.5)", {1, 2, 3}, true},
        {"rgb(1 2 3 / 100%)", {1, 2, 3}, false},
        {"rgba(1,2,3,0)", {1, 2, 3}, true},
        {"rgb(10%,20%,30%,1)", {26, 51, 77}, false},
        {"rgb( 1 , 2 , 3 )", {1, 2, 3}, false},
        {"rgb(10+20+30)", {10, 20, 30}, false},
        {"rgb(1 2 3", {1, 2, 3}, false},
        {"RGBA(1 2 3 / 2)", {1, 2, 3}, false},
        {"hsl(120 100% 25%)", {0, 128, 0}, false},
        {"hsl(120deg,100%,25%)", {0, 128, 0}, false},
        {"hsla(0.5turn 50% 50% / 0.2)", {64, 191, 191}, true},
        {"hsl(200grad 100% 50%)", {0, 255, 255}, false},
        {"hsl(3.14159rad 100% 50%)", {0, 255, 255}, false},
        {"hsl(-90 100% 50%)", {128, 0, 255}, false},
        {"hsl(none 0% 30%)", {77, 77, 77}, false},
        {"hsl(210 40 60)", {112, 153, 194}, false},
        {"hsl(0 150% 50%)", {255, 0, 0}, false},
        {"hsl(0 -20% 50%)", {128, 128, 128}, false},
        {"hwb(120 20% 30%)", {51, 179, 51}, false},
        {"hwb(0 60% 60%)", {128, 128, 128}, false},
        {"hwb(90deg none 50% / 50%)", {64, 128, 0}, true},
        {"hwb(0 -50% 10%)", {230, 0, 0}, false},
    };
    for (const auto &c : cases) {
        const auto color = parsed(c.text);
        EXPECT_EQ(color.rgb, c.rgb) << c.text;
        // The flag follows the alpha after clamping: "/ 2" counts as opaque and an alpha of ff or
        // 100% loses nothing. The color is kept as written even when the alpha is 0.
        EXPECT_EQ(color.alphaDropped, c.alphaDropped) << c.text;
    }
}

// Expected colors are colorjs.io's (see MatchesColorJsWithinOneStep); which are
// mapped is the rule of CSS Color 4: outside sRGB, past rounding noise.
TEST(ParseCssColor, ReadsEveryWideGamutForm)
{
    // Mapping is not clipping: the red of display-p3 becomes 255, 11, 12, where clipping would
    // leave 255, 0, 0. The two flags are independent of each other, and an alpha of none counts as
    // 0, so it sets alphaDropped.
    const struct {
        const char *text;
        Rgb rgb;
        bool gamutMapped;
        bool alphaDropped;
    } cases[] = {
        {"color(display-p3 1 0 0)", {255, 11, 12}, true, false},
        {"oklch(70% 0.1 200)", {64, 177, 183}, false, false},
        {"lab(50 20 30 / 0.5)", {161, 105, 69}, false, true},
        {"color(xyz 0.5 0.5 0.5)", {204, 183, 180}, false, false},
        {"lch(50 100% 0)", {248, 0, 131}, true, false},
        {"oklab(50% 100% -100%)", {153, 0, 200}, true, false},
        {"color(srgb 50% none 0)", {128, 0, 0}, false, false},
        {"color(srgb 1.2 0.5 -0.1)", {255, 159, 107}, true, false},
        {"color(srgb-linear 0.5 0.5 0.5)", {188, 188, 188}, false, false},
        {"color(display-p3 1 0 0 / none)", {255, 11, 12}, true, true},
        {"color(display-p3 1 0.5 0 / 100%)", {255, 125, 0}, true, false},
        // white and black come out unmapped through any space
        {"lab(100 0 0)", {255, 255, 255}, false, false},
        {"oklch(1 0 0)", {255, 255, 255}, false, false},
        {"color(xyz-d50 0.9642 1 0.8252)", {255, 255, 255}, false, false},
        {"color(rec2020 0 0 0)", {0, 0, 0}, false, false},
        // past the lightness range: white or black, as mapping gives
        {"oklch(1 0.3 30)", {255, 255, 255}, true, false},
        {"lab(0 40 40)", {0, 0, 0}, true, false},
    };
    for (const auto &c : cases) {
        const auto color = parsed(c.text);
        EXPECT_EQ(color.rgb, c.rgb) << c.text;
        EXPECT_EQ(color.gamutMapped, c.gamutMapped) << c.text;
        EXPECT_EQ(color.alphaDropped, c.alphaDropped) << c.text;
    }
}

// Spellings CSS reads as the same color: case, clamping on parsing, none as 0.
TEST(ParseCssColor, WideGamutRespellings)
{
    // Whole results are compared, so the flags have to agree along with the color. A hue of 480 is
    // one turn plus 120, and 50% of oklch chroma is 0.2 because 100% stands for 0.4. An infinite
    // value has to end up where a merely huge one does.
    const struct {
        const char *text;
        const char *same;
    } cases[] = {
        {"LAB(60 -20 40)", "lab(60 -20 40)"},
        {"Color(Display-P3 0.2 0.4 0.6)", "color(display-p3 0.2 0.4 0.6)"},
        {"oklch(0.5 0.1 120", "oklch(0.5 0.1 120)"},
        {"lab(120 20 30)", "lab(100 20 30)"},
        {"lab(-5 20 30)", "lab(0 20 30)"},
        {"oklab(1.5 0.1 0)", "oklab(1 0.1 0)"},
        {"lch(50 -30 120)", "lch(50 0 120)"},
        {"oklch(0.5 -0.1 120)", "oklch(0.5 0 120)"},
        {"lch(50 30 none)", "lch(50 30 0)"},
        {"oklch(60% 50% 0.5turn)", "oklch(0.6 0.2 180)"},
        {"lch(50 30 480)", "lch(50 30 120)"},
        {"color(xyz 0.2 0.3 0.4)", "color(xyz-d65 0.2 0.3 0.4)"},
        {"color(srgb 0.1 0.2 0.3)", "rgb(10% 20% 30%)"},
        {"color(srgb 1 0 0)", "red"},
        {"lab(50 1e999 0)", "lab(50 1e6 0)"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseCssColor(c.text), parseCssColor(c.same)) << c.text;
}

// A declaration, as copied from a style sheet or the browser's inspector.
TEST(ParseCssColor, ReadsTheValueOfADeclaration)
{
    // A list of declarations is accepted as long as one color comes out of it: "margin: 0" is
    // passed over. Behind a declaration a second semicolon is harmless, whereas the bare text
    // "red;;" is refused in the next test.
    const struct {
        const char *text;
        const char *value;
    } cases[] = {
        {"color: #abc;", "#abc"},
        {"color:#abc", "#abc"},
        {"background-color: tomato !important", "tomato"},
        {"background-color: tomato ! IMPORTANT;", "tomato"},
        {"--brand: oklch(70% 0.1 200);", "oklch(70% 0.1 200)"},
        {"  fill : rgb(1 2 3 / 0.5) ;\n", "rgb(1 2 3 / 0.5)"},
        {"color: red; font-weight: bold;", "red"},
        {"margin: 0;\n  border-color: color(display-p3 1 0 0);", "color(display-p3 1 0 0)"},
        {"color: red;;", "red"},
    };
    for (const auto &c : cases) {
        const auto result = parseCssColor(c.text);
        // Needed beside the comparison, because two refusals for the same reason would compare
        // equal as well.
        EXPECT_TRUE(std::holds_alternative<ParsedCssColor>(result)) << c.text;
        EXPECT_EQ(result, parseCssColor(c.value)) << c.text;
    }
}

// Our own additions to CSS: white space all round and one ';' are ignored.
TEST(ParseCssColor, IgnoresSurroundingSpaceAndOneSemicolon)
{
    // Space, tab, line feed, carriage return and form feed count as white space, before and after
    // the semicolon. The vertical tab does not, although isspace in C would accept it.
    for (const char *text : {" red", "red\t", "\n\r\f red \n", "red;", " red ; ", "red;\n"})
        EXPECT_EQ(parsed(text).rgb, (Rgb{255, 0, 0})) << text;
    EXPECT_EQ(parseCssColor("red;;"), CssColorResult{CssColorError::Invalid});
    EXPECT_EQ(parseCssColor("\vred"), CssColorResult{CssColorError::Invalid});
}

TEST(ParseCssColor, RefusesWithTheReason)
{
    // The reason tells the user what to do next, so the groups must stay apart. Unsupported is for
    // text that needs something from a page, SeveralColors for more than one candidate, and
    // Invalid for the rest. The second declaration in "--a: red; --b: var(--a)" counts as a color
    // of its own, so that text is SeveralColors, while var(--accent) alone is Unsupported.
    const struct {
        const char *text;
        CssColorError error;
    } cases[] = {
        {"", CssColorError::Empty},
        {" \t\n", CssColorError::Empty},
        {";", CssColorError::Empty},
        {" ; ", CssColorError::Empty},
        // refused by design
        {"currentcolor", CssColorError::Unsupported},
        {"CurrentColor", CssColorError::Unsupported},
        {"inherit", CssColorError::Unsupported},
        {"Canvas", CssColorError::Unsupported},
        {"color(srgb var(--r) 0 0)", CssColorError::Unsupported},
        {"color: var(--accent)", CssColorError::Unsupported},
        {"color-mix(in srgb, currentcolor, red)", CssColorError::Unsupported},
        {"oklch(from var(--brand) l c h)", CssColorError::Unsupported},
        {"rgb(calc(100 * (1em / 1px)) 0 0)", CssColorError::Unsupported},
        {"hsl(calc(10vw / 1px) 100% 50%)", CssColorError::Unsupported},
        {"light-dark(white, black)", CssColorError::Unsupported},
        {"color-mix(in srgb, ButtonText, red)", CssColorError::Unsupported},
        // more than one color
        {"red blue", CssColorError::SeveralColors},
        {"#fff, #000", CssColorError::SeveralColors},
        {"oklch(0.5 0.1 120) lab(50 0 0)", CssColorError::SeveralColors},
        {"color: red; background-color: blue;", CssColorError::SeveralColors},
        {"--a: red; --b: var(--a)", CssColorError::SeveralColors},
        {"background: red blue", CssColorError::SeveralColors},
        {"var(--accent)", CssColorError::Unsupported},
        // not colors
        {"garbage", CssColorError::Invalid},
        {"reds", CssColorError::Invalid},
        {"#", CssColorError::Invalid},
        {"#ff", CssColorError::Invalid},
        {"#fffff", CssColorError::Invalid},
        {"#fffffffff", CssColorError::Invalid},
        {"#ggg", CssColorError::Invalid},
        {"rgb()", CssColorError::Invalid},
        {"rgb(", CssColorError::Invalid},
        {"rgb(1 2)", CssColorError::Invalid},
        {"rgb(1 2 3 4)", CssColorError::Invalid},
        {"rgb(1,2,3,)", CssColorError::Invalid},
        {"rgb(1,2 3)", CssColorError::Invalid},
        {"rgb(10%,20,30)", CssColorError::Invalid},
        {"rgb(none,2,3)", CssColorError::Invalid},
        {"rgb(1,2,3/0.5)", CssColorError::Invalid},
        {"rgb(1 2 3 /)", CssColorError::Invalid},
        {"rgb(1 2 3 / 0.5 / 1)", CssColorError::Invalid},
        {"rgb(1. 2 3)", CssColorError::Invalid},
        {"rgb(1e 2 3)", CssColorError::Invalid},
        {"rgb(1px 2 3)", CssColorError::Invalid},
        {"rgb (1 2 3)", CssColorError::Invalid},
        {"rgb(1 2 3))", CssColorError::Invalid},
        {"rgb(1 2 3)x", CssColorError::Invalid},
        {"hsl(120, 50, 50)", CssColorError::Invalid},
        {"hsl(120, 50% 50%)", CssColorError::Invalid},
        {"hsl(120px 50% 50%)", CssColorError::Invalid},
        {"hsl(120 deg 50% 50%)", CssColorError::Invalid},
        {"hwb(0, 10%, 20%)", CssColorError::Invalid},
        {"rgb(1 2 3 / 0.5 0.5)", CssColorError::Invalid},
        {"lab(1 2 3 / 4 5 6)", CssColorError::Invalid},
        {"color(srgb 1 2 3 / 4 5)", CssColorError::Invalid},
        {"r\u00e9d", CssColorError::Invalid},
        {"lab(50, 20, 30)", CssColorError::Invalid},
        {"lab(50 20)", CssColorError::Invalid},
        {"lab(50 20deg 30)", CssColorError::Invalid},
        {"lch(50 30 120px)", CssColorError::Invalid},
        {"oklch(0.5 0.1 120 0.5)", CssColorError::Invalid},
        {"oklab(0.5 0.1 0.1 / 0.5 / 1)", CssColorError::Invalid},
        {"color(srgb 1 0)", CssColorError::Invalid},
        {"color(srgb 1 0 0 0)", CssColorError::Invalid},
        {"color(1 0 0)", CssColorError::Invalid},
        {"color(srgb, 1, 0, 0)", CssColorError::Invalid},
        {"color(cmyk 1 0 0)", CssColorError::Invalid},
        {"color(display-p3 1deg 0 0)", CssColorError::Invalid},
        {"color(--custom 1 0 0)", CssColorError::Invalid},
        // math, mixes and relative colors that are no colors
        {"calc(1)", CssColorError::Invalid},
        {"rgb(calc() 0 0)", CssColorError::Invalid},
        {"rgb(calc(10px) 0 0)", CssColorError::Invalid},
        {"rgb(calc(10 +5) 0 0)", CssColorError::Invalid},
        {"rgb(calc(10 - 5%) 0 0)", CssColorError::Invalid},
        {"rgb(calc(2 * 3%) calc(2% * 3%) 0)", CssColorError::Invalid},
        {"hsl(calc(10deg * 2deg) 100% 50%)", CssColorError::Invalid},
        {"rgb(calc(none) 0 0)", CssColorError::Invalid},
        {"rgb(round(sideways, 10) 0 0)", CssColorError::Invalid},
        {"rgb(sqrt(4%) 0 0)", CssColorError::Invalid},
        {"rgb(10, calc(20%), 30)", CssColorError::Invalid},
        {"color-mix(in srgb)", CssColorError::Invalid},
        {"color-mix()", CssColorError::Invalid},
        {"color-mix(in srgb, red, , blue)", CssColorError::Invalid},
        {"color-mix(in srgb, red 110%, blue)", CssColorError::Invalid},
        {"color-mix(in srgb, red -1%, blue)", CssColorError::Invalid},
        {"color-mix(in srgb longer hue, red, blue)", CssColorError::Invalid},
        {"color-mix(in cmyk, red, blue)", CssColorError::Invalid},
        {"color-mix(in srgb red, blue)", CssColorError::Invalid},
        {"color-mix(in srgb, red 10% 20%, blue)", CssColorError::Invalid},
        {"rgb(from red red g b)", CssColorError::Invalid},
        {"lch(from red l c 10%)", CssColorError::Invalid},
        {"color(from red srgb x y z)", CssColorError::Invalid},
        {"color(from red cmyk r g b)", CssColorError::Invalid},
        {"rgb(from garbage r g b)", CssColorError::Invalid},
        {"alpha(red / 0.5)", CssColorError::Invalid},
        {"alpha(from red 0.5)", CssColorError::Invalid},
        // declarations that give no color
        {"color: ;", CssColorError::Empty},
        {"color: garbage;", CssColorError::Invalid},
        {"border: 1px solid red", CssColorError::Invalid},
        {": red", CssColorError::Invalid},
        {"1color: red", CssColorError::Invalid},
        {"color: red; garbage", CssColorError::Invalid},
        {"color: red !importent", CssColorError::Invalid},
        {"a { color: red }", CssColorError::Invalid},
    };
    // The comma syntax is stricter than the one with spaces. It refuses rgb(10%,20,30) and
    // hsl(120, 50, 50), though rgb(20% 128 none) and hsl(210 40 60) are read above. In calc() a
    // plus needs white space on both sides, so "10 +5" fails.
    for (const auto &c : cases)
        EXPECT_EQ(parseCssColor(c.text), CssColorResult{c.error}) << c.text;
    // The length is passed by hand so that the zero byte belongs to the text. As a plain C string
    // it would end before that byte and read as red.
    EXPECT_EQ(parseCssColor(std::string_view("red\0", 4)), CssColorResult{CssColorError::Invalid});
}

TEST(CssPageNeed, NamesWhatOnlyAPageGives)
{
    // Each need names one kind of thing a page supplies. Lengths such as em or vmax depend on the
    // page, while 1cm / 1px is a fixed ratio and needs nothing.
    const struct {
        const char *text;
        CssPageNeed need;
    } cases[] = {
        {"currentColor", CssPageNeed::CurrentColor},
        {"color-mix(in srgb, currentcolor 40%, red)", CssPageNeed::CurrentColor},
        {"Canvas", CssPageNeed::SystemColor},
        {"rgb(from ButtonText r g b)", CssPageNeed::SystemColor},
        {"inherit", CssPageNeed::WideKeyword},
        {"color: revert-layer", CssPageNeed::WideKeyword},
        {"rgb(var(--r) 0 0)", CssPageNeed::Variable},
        {"oklch(from #3366cc calc(l * var(--k)) c h)", CssPageNeed::Variable},
        {"env(--accent)", CssPageNeed::Environment},
        {"rgb(attr(data-r type(<number>)) 0 0)", CssPageNeed::Attribute},
        {"light-dark(white, black)", CssPageNeed::LightDark},
        {"alpha(from green / calc(sibling-index() * 0.2))", CssPageNeed::TreePosition},
        {"rgb(sibling-count() 0 0)", CssPageNeed::TreePosition},
        {"device-cmyk(0 0 0 1)", CssPageNeed::OtherFunction},
        {"rgb(calc(100 * (1em / 1px)) 0 0)", CssPageNeed::RelativeLength},
        {"hsl(calc(2vmax / 1px) 50% 50%)", CssPageNeed::RelativeLength},
        {"red", CssPageNeed::None},
        {"rgb(calc(100 * (1cm / 1px)) 0 0)", CssPageNeed::None},
        {"garbage(", CssPageNeed::None},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(cssPageNeed(c.text), c.need) << c.text;
        // Ties both functions together: whatever has a need must be refused as Unsupported. None
        // promises nothing about the text, as it is the answer for "red" and for "garbage(" alike.
        if (c.need != CssPageNeed::None) {
            EXPECT_EQ(parseCssColor(c.text), CssColorResult{CssColorError::Unsupported}) << c.text;
        }
    }
}

// What a mix or a relative color loses on the way to one opaque sRGB color is
// said as for any other color; the colors are Chromium's, brought into sRGB
// by colorjs.io.
TEST(ParseCssColor, MixesAndRelativeColorsSayWhatTheyLose)
{
    // Shares of 40% and 40% are scaled up to halves, but the 20% left over makes the mix partly
    // transparent, so alphaDropped is set. Mixing weights colors by their alpha, which is why
    // transparent adds no black to blue. A relative color may replace the alpha: #3366cc80 with "/
    // 1" is opaque again and loses nothing.
    const struct {
        const char *text;
        Rgb rgb;
        bool alphaDropped;
        bool gamutMapped;
    } cases[] = {
        {"color-mix(in srgb, red, blue)", {128, 0, 128}, false, false},
        {"color-mix(in srgb, red 40%, blue 40%)", {128, 0, 128}, true, false},
        {"color-mix(in srgb, transparent, blue)", {0, 0, 255}, true, false},
        {"color-mix(in oklch, #3366cc 80%, white)", {90, 134, 217}, false, false},
        {"color-mix(in oklch, color(display-p3 0 1 0), lime)", {0, 255, 0}, false, true},
        {"rgb(from #3366cc r g b / 0.5)", {51, 102, 204}, true, false},
        {"rgb(from color(display-p3 0 1 0) r g b)", {0, 251, 41}, false, true},
        {"oklch(from #3366cc calc(l * 0.8) c h)", {21, 69, 168}, false, false},
        {"alpha(from #3366cc80 / 1)", {51, 102, 204}, false, false},
        {"alpha(from #3366cc / 50%)", {51, 102, 204}, true, false},
    };
    for (const auto &c : cases) {
        const auto color = parsed(c.text);
        EXPECT_EQ(color.rgb, c.rgb) << c.text;
        EXPECT_EQ(color.alphaDropped, c.alphaDropped) << c.text;
        EXPECT_EQ(color.gamutMapped, c.gamutMapped) << c.text;
    }
}

// Colors nest in one another, and math in math, only so deep: past that a
// text is refused, whatever its length, so that reading it stays bounded.
// CSS Color 5 mixes any number of colors, each into the mix of those before it
// by its share of the weight so far.
TEST(ParseCssColor, MixesAnyNumberOfColors)
{
    // Returns the color as text, or a word for a refusal, so that a failed comparison shows both
    // sides in readable form.
    const auto rgbOf = [](const std::string &text) {
        const CssColorResult result = parseCssColor(text);
        const auto *color = std::get_if<ParsedCssColor>(&result);
        return color ? cssRgb(color->rgb) : std::string("refused");
    };
    // Red and lime are first mixed half and half, then blue joins with a third of the weight. Each
    // channel ends at a third of 255, which is 85.
    EXPECT_EQ(rgbOf("color-mix(in srgb, red, lime, blue)"), "rgb(85 85 85)");
    // Half of 255 is 127.5 and 30% is 76.5; both round up, to 128 and 77. Blue gets 20%, exactly
    // 51.
    EXPECT_EQ(rgbOf("color-mix(in srgb, red 50%, lime 30%, blue 20%)"), "rgb(128 77 51)");
    // Omitted percentages share what the given ones leave.
    EXPECT_EQ(rgbOf("color-mix(in srgb, red 50%, lime, blue)"), "rgb(128 64 64)");
    // No weight at all: each color half and half with the mix before it.
    EXPECT_EQ(rgbOf("color-mix(in srgb, red 0%, lime 0%, blue 0%)"), "rgb(64 64 128)");
    // The closing bracket is left off, so that the same text can be finished as it is or take one
    // more color first.
    std::string many = "color-mix(in srgb";
    for (int i = 0; i < 64; ++i) // the most one mix takes
        many += i == 0 ? ", white" : ", black";
    EXPECT_EQ(rgbOf(many + ")"), "rgb(4 4 4)"); // white, a 64th of it
    // The 65th color is one too many. The reason is Invalid and not TooLong, so it is the count
    // that refuses it and not the length.
    EXPECT_EQ(parseCssColor(many + ", white)"), CssColorResult{CssColorError::Invalid});
}

TEST(ParseCssColor, NestingIsBounded)
{
    // Wraps red in as many mixes as asked for. Red mixed with red stays red, so depth is all that
    // changes between two calls.
    const auto nestedMix = [](int depth) {
        std::string text = "red";
        for (int i = 0; i < depth; ++i)
            text = "color-mix(in srgb, " + text + ", red)";
        return text;
    };
    // Sixteen levels are read and seventeen are refused. Both sides are tested so that a shift of
    // the limit by one is noticed.
    EXPECT_EQ(parsed(nestedMix(16)).rgb, (Rgb{255, 0, 0}));
    EXPECT_EQ(parseCssColor(nestedMix(17)), CssColorResult{CssColorError::Invalid});
    // Relative colors nest through another function than mixes do, and their depth has to be
    // bounded as well.
    std::string relative = "red";
    for (int i = 0; i < 40; ++i)
        relative = "rgb(from " + relative + " r g b)";
    EXPECT_EQ(parseCssColor(relative), CssColorResult{CssColorError::Invalid});

    // Each turn adds two levels of brackets, the calc() and a plain pair inside it. Sixteen turns
    // therefore make 32 open brackets around the 1, which must still be read.
    const auto nestedCalc = [](int depth) {
        std::string text = "1";
        for (int i = 0; i < depth; ++i)
            text = "calc((" + text + "))";
        return "rgb(" + text + " 0 0)";
    };
    EXPECT_EQ(parsed(nestedCalc(16)).rgb, (Rgb{1, 0, 0}));
    EXPECT_EQ(parseCssColor(nestedCalc(17)), CssColorResult{CssColorError::Invalid});
    // Opened and never closed, to the limit of the text.
    std::string open = "rgb(";
    // Five is the length of "calc(", so the text grows as far as the length limit allows without
    // passing it. The refusal must then come from the nesting, as Invalid, and not as TooLong.
    while (open.size() + 5 <= MaxCssColorLength)
        open += "calc(";
    EXPECT_EQ(parseCssColor(open), CssColorResult{CssColorError::Invalid});
    std::string openMix = "";
    // The piece has 19 characters, so checking for 20 keeps the text within the limit with at
    // least one to spare.
    while (openMix.size() + 20 <= MaxCssColorLength)
        openMix += "color-mix(in srgb, ";
    EXPECT_EQ(parseCssColor(openMix), CssColorResult{CssColorError::Invalid});
}

TEST(ParseCssColor, LengthBound)
{
    // Padded inside the function, where white space counts as any other byte.
    std::string longest = "rgb(1 2 3)";
    // Position 4 is just behind the opening bracket. The spaces bring the text to exactly
    // MaxCssColorLength, which is still accepted.
    longest.insert(4, MaxCssColorLength - longest.size(), ' ');
    EXPECT_EQ(parsed(longest).rgb, (Rgb{1, 2, 3}));
    // One space more is refused even though white space at the end is otherwise ignored: the
    // length is judged on the text as given, before trimming.
    EXPECT_EQ(parseCssColor(longest + " "), CssColorResult{CssColorError::TooLong});
    // A million spaces are TooLong and not Empty, so the length check comes ahead of the other
    // reasons.
    EXPECT_EQ(parseCssColor(std::string(1 << 20, ' ')), CssColorResult{CssColorError::TooLong});
    EXPECT_EQ(parseCssColor("rgb(" + std::string(1 << 20, '1') + " 0 0)"),
              CssColorResult{CssColorError::TooLong});
}

TEST(ParseCssColor, HugeAndTinyNumbers)
{
    // Numbers beyond the range of a double are not errors. They go to infinity or to zero and are
    // then clamped like other channels, here to 255, 0 and 0.
    EXPECT_EQ(parsed("rgb(1e999 -1e999 1e-999)").rgb, (Rgb{255, 0, 0}));
    // Here the exponent itself is too large for an int, and in the second number many zeros come
    // before a tiny exponent. Neither may upset the reading of the number.
    EXPECT_EQ(parsed("rgb(1e99999999999999999999 0.000000000000000000000000001e-400 0)").rgb,
              (Rgb{255, 0, 0}));
    // An infinite hue is taken as 0, as Chromium does.
    EXPECT_EQ(parsed("hsl(1e999 100% 50%)").rgb, (Rgb{255, 0, 0}));
    // Alpha is clamped to between 0 and 1: plus infinity becomes 1 and loses nothing, minus
    // infinity becomes 0 and is reported as dropped.
    EXPECT_FALSE(parsed("rgb(0 0 0 / 1e999)").alphaDropped);
    EXPECT_TRUE(parsed("rgb(0 0 0 / -1e999)").alphaDropped);
}

TEST(CssColorName, ExactColorsOnly)
{
    // Where a color has two names, one is fixed: aqua over cyan, fuchsia over magenta, gray over
    // grey. There is no nearest match, so one step of blue away from tomato gives no name.
    const struct {
        Rgb rgb;
        const char *name; // nullptr: none
    } cases[] = {
        {{255, 99, 71}, "tomato"}, {{102, 51, 153}, "rebeccapurple"},
        {{0, 255, 255}, "aqua"},   {{255, 0, 255}, "fuchsia"},
        {{128, 128, 128}, "gray"}, {{169, 169, 169}, "darkgray"},
        {{0, 0, 0}, "black"},      {{255, 255, 255}, "white"},
        {{255, 99, 72}, nullptr},  {{127, 127, 127}, nullptr},
    };
    for (const auto &c : cases) {
        const auto name = cssColorName(c.rgb);
        // The branch keeps a null pointer out of string_view, whose constructor would read through
        // it.
        if (c.name)
            EXPECT_EQ(name, std::optional<std::string_view>(c.name)) << c.rgb;
        else
            EXPECT_EQ(name, std::nullopt) << c.rgb;
    }
}

TEST(CssColorText, Formats)
{
    // The decimals vary with the color: just as many are written as it takes to read back the same
    // bytes. For blue 1, a lightness of 0.2% at full saturation gives 0.4% of 255, or 1.02, which
    // rounds to 1. Greys are written with hue 0.
    const struct {
        Rgb rgb;
        const char *hex, *rgbText, *hsl, *oklch;
    } cases[] = {
        {{0, 0, 0}, "#000000", "rgb(0 0 0)", "hsl(0 0% 0%)", "oklch(0 0 0)"},
        {{255, 255, 255}, "#FFFFFF", "rgb(255 255 255)", "hsl(0 0% 100%)", "oklch(1 0 0)"},
        // Fewer decimals would leave sRGB, where a browser that clips shows another red.
        {{255, 0, 0}, "#FF0000", "rgb(255 0 0)", "hsl(0 100% 50%)", "oklch(0.628 0.25768 29.23)"},
        {{102, 51, 153},
         "#663399",
         "rgb(102 51 153)",
         "hsl(270 50% 40%)",
         "oklch(0.44 0.16 303.4)"},
        // 128 is 50.196%, but 50% gives 127.5, which rounds up to 128.
        {{128, 128, 128}, "#808080", "rgb(128 128 128)", "hsl(0 0% 50%)", "oklch(0.6 0 0)"},
        // 127 is 49.804%; 50% is too much, 49.8% gives 126.99.
        {{127, 127, 127}, "#7F7F7F", "rgb(127 127 127)", "hsl(0 0% 49.8%)", "oklch(0.596 0 0)"},
        {{0, 0, 1}, "#000001", "rgb(0 0 1)", "hsl(240 100% 0.2%)", "oklch(0.03 0.02 264)"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(cssHex(c.rgb), c.hex);
        EXPECT_EQ(cssRgb(c.rgb), c.rgbText);
        EXPECT_EQ(cssHsl(c.rgb), c.hsl);
        EXPECT_EQ(cssOklch(c.rgb), c.oklch);
    }
}

// Every color written in each form, and by name if it has one, reads back as itself.
TEST(CssColorText, EveryColorReadsBack)
{
    // Failures are collected as data in the threads and turned into test failures later, on the
    // main thread.
    struct Failure {
        std::string text;
        Rgb expected;
    };
    // hardware_concurrency may return 0 when the number is unknown, so at least one thread is
    // forced; sixteen is the upper bound.
    const unsigned threadCount = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
    // Each thread writes to its own slot in these vectors, which are sized before the first thread
    // starts and not resized afterwards. That is why no lock is needed; a shared counter would
    // need one.
    std::vector<std::vector<Failure>> failures(threadCount);
    std::vector<std::size_t> longestHsl(threadCount, 0);
    std::vector<int> namedCount(threadCount, 0);
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < threadCount; ++t) {
        // The index is captured by value because the loop goes on changing it. The rest is
        // captured by reference and outlives the threads, which are joined before the function
        // returns.
        threads.emplace_back([&, t] {
            const auto check = [&](const std::string &text, Rgb color) {
                const auto result = parseCssColor(text);
                const auto *got = std::get_if<ParsedCssColor>(&result);
                // Lost alpha counts as a failure too, since written colors are opaque. Ten entries
                // per thread are enough to see a pattern, where a broken formatter could otherwise
                // collect millions.
                if ((!got || got->rgb != color || got->alphaDropped) && failures[t].size() < 10)
                    failures[t].push_back({text, color});
            };
            // The reds are dealt out in turn: of four threads, the second takes 1, 5, 9 and so on
            // to 253. Together they cover each red once for any number of threads.
            for (unsigned r = t; r < 256; r += threadCount)
                for (unsigned g = 0; g < 256; ++g)
                    for (unsigned b = 0; b < 256; ++b) {
                        const Rgb color{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
                        check(cssHex(color), color);
                        check(cssRgb(color), color);
                        const std::string hsl = cssHsl(color);
                        longestHsl[t] = std::max(longestHsl[t], hsl.size());
                        check(hsl, color);
                        if (const auto name = cssColorName(color)) {
                            // Counts colors and not names. A color with two names is met once in
                            // the cube, so the total below is less than the number of names.
                            ++namedCount[t];
                            check(std::string(*name), color);
                        }
                    }
        });
    }
    // The joins must come before the results are read, as until then the threads may still be
    // writing to them.
    for (auto &thread : threads)
        thread.join();
    for (const auto &list : failures)
        for (const auto &f : list)
            ADD_FAILURE() << f.text << " does not read back as " << f.expected;
    // Shortest texts: "hsl(359.9 99.9% 99.9%)" is 22 characters; a few more decimals are
    // expected, but not the ten or so a plain double would print.
    EXPECT_LE(*std::max_element(longestHsl.begin(), longestHsl.end()), 30u);
    // 148 names, nine of them second names of a color (cyan, magenta and seven greys).
    EXPECT_EQ(std::accumulate(namedCount.begin(), namedCount.end(), 0), 139);
}

// oklch() takes a gamut mapping and a search per color, so a lattice through
// the cube stands for all of it: every edge and face, and steps of 5 between.
TEST(CssColorText, OklchReadsBackInsideSrgb)
{
    // 52 values from 0 to 255 in steps of 5, and the four added below, make 56 per channel and
    // 175,616 colors in all.
    std::vector<std::uint8_t> steps;
    for (int v = 0; v < 256; v += 5)
        steps.push_back(static_cast<std::uint8_t>(v));
    // Next to both ends, where rounding leaves the gamut most easily, and the two middle values on
    // either side of one half.
    steps.insert(steps.end(), {1, 254, 128, 127});
    std::size_t longest = 0;
    int failures = 0;
    for (const std::uint8_t r : steps)
        for (const std::uint8_t g : steps)
            for (const std::uint8_t b : steps) {
                const Rgb color{r, g, b};
                const std::string text = cssOklch(color);
                longest = std::max(longest, text.size());
                const auto result = parseCssColor(text);
                const auto *got = std::get_if<ParsedCssColor>(&result);
                // gamutMapped has to stay false: a text rounded to just outside sRGB might still
                // map back to the same bytes, yet other readers would show something else. The
                // count goes up only for a bad color, and the first ten are reported.
                if ((!got || got->rgb != color || got->gamutMapped) && ++failures <= 10)
                    ADD_FAILURE() << text << " does not read back as " << color;
            }
    // "oklch(0.9999 0.37137 359.99)" is 28 characters; not the dozens a double prints.
    EXPECT_LE(longest, 32u);
}

// Random texts from CSS-like pieces: whatever is accepted must also read back
// through its rgb() text, and under the sanitizers nothing may go wrong.
TEST(ParseCssColor, RandomTextsKeepTheirColor)
{
    // Beside valid fragments there are half-open functions, a comment opener, a backslash, a
    // two-byte UTF-8 letter and a number too large for a double.
    static const char *const pieces[] = {
        "rgb(",  "rgba(", "hsl(",     "hwb(",  "#",   "f",        "0",          "1",
        "9",     ".",     "e",        "E",     "-",   "+",        "%",          "deg",
        "turn",  "none",  " ",        ",",     "/",   ")",        "(",          "red",
        "calc(", "\t",    "\xc3\xa9", "1e400", "255", "50%",      "/*",         "\\",
        "from ", "r",     "alpha",    " * ",   " + ", "in oklch", "color-mix(", "min(",
    };
    // The fixed seed makes a failure repeatable. The engine yields the same sequence with every
    // standard library, which the distribution classes do not promise, so the picks below use a
    // plain remainder.
    std::mt19937 rng(7);
    for (int i = 0; i < 200000; ++i) {
        std::string text;
        // Between 0 and 11 pieces, so the empty text comes up as well.
        for (unsigned n = rng() % 12; n > 0; --n)
            text += pieces[rng() % std::size(pieces)];
        const auto result = parseCssColor(text);
        // Most such texts may well be refused, and that is fine here. An accepted one has to give
        // a color that survives being written as rgb() and read again.
        if (const auto *color = std::get_if<ParsedCssColor>(&result)) {
            ASSERT_EQ(parsed(cssRgb(color->rgb)).rgb, color->rgb) << text;
        }
    }
}

} // namespace

// Every row of a table made with colorjs.io, kept by the editors of CSS Color,
// by tests/reference/make-css-color-table.mjs. rec2020 there, as here, follows
// the current CSS Color 4: display referred, gamma 2.4 (BT.1886); colorjs.io
// before 0.6 and older drafts used the camera curve of BT.2020 instead.
TEST(ParseCssColor, MatchesColorJsWithinOneStep)
{
    // VELUMO_REFERENCE_DIR has to be a string literal set by the build, because it is joined with
    // the file name at compile time.
    std::ifstream table(VELUMO_REFERENCE_DIR "/css-color-table.tsv");
    // Without this check a table that cannot be opened would skip the loop and fail later with
    // nothing but a row count.
    ASSERT_TRUE(table) << "no reference table";
    std::string line;
    int rows = 0;
    while (std::getline(table, line)) {
        // A line that starts with '#' is a remark in the table, so a hex color cannot stand at the
        // start of a row.
        if (line.empty() || line.front() == '#')
            continue;
        std::istringstream fields(line);
        std::string text;
        int expected[3] = {};
        // The color runs up to the tab because it contains spaces itself; the three channels
        // follow, separated by white space. A malformed row stops the test and is printed whole.
        ASSERT_TRUE(std::getline(fields, text, '\t') &&
                    fields >> expected[0] >> expected[1] >> expected[2])
            << line;
        ++rows;
        const auto color = parsed(text);
        const int got[3] = {color.rgb.red, color.rgb.green, color.rgb.blue};
        // One step of difference per channel is allowed, as two implementations may round a value
        // near a half to different sides.
        for (int i = 0; i < 3; ++i)
            EXPECT_LE(std::abs(got[i] - expected[i]), 1)
                << text << ": " << cssRgb(color.rgb) << ", colorjs.io: rgb(" << expected[0] << ' '
                << expected[1] << ' ' << expected[2] << ')';
    }
    // Guards against a table that was cut short, which would otherwise pass with few comparisons
    // or none.
    EXPECT_GT(rows, 400);
}
