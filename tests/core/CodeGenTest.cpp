/*
 * Checks generateCode, which takes a mode, a CSS index, three field texts and a set of sample
 * colors, and also the mixing of the same three field texts into one color. A result comes wrapped
 * twice: Converted holds either an error or a value, and the value is a variant of one string, a
 * CodeLines block or monostate when there is nothing to write. Two helpers peel these layers off
 * so that the tests can compare plain values. The tests also pin down which bad field is reported
 * first, because generating and mixing go through the fields in opposite orders.
 */
#include "core/CodeGen.h"

#include "core/IntSyntax.h"
#include "PrintConverted.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>

using namespace velumo;

namespace
{

// Folds an error or another alternative into a bracketed text, so that a failed comparison prints
// the reason and nothing is dereferenced that is not there.
std::string single(const Converted<GenerationResult> &result)
{
    if (!result)
        return "<error: " + result.error().message() + ">";
    const auto *text = std::get_if<std::string>(&*result);
    return text ? *text : "<not a single text>";
}

// The code when there is no error; a failure otherwise.
GenerationResult generated(const Converted<GenerationResult> &result)
{
    // ADD_FAILURE does not end the test, so the caller goes on with a default-constructed result.
    // A std::get for CodeLines on anything else then throws.
    if (!result) {
        ADD_FAILURE() << result.error().message();
        return {};
    }
    return *result;
}

// One row of input and the exact text expected. A cssIndex of -1 does no harm in Simple mode,
// while Css mode writes nothing for it.
struct SingleCase {
    GenerationMode mode;
    int cssIndex;
    const char *red, *green, *blue;
    const char *expected;
};

// Simple mode joins the hex of each field without cutting it: 999 gives 3E7, 0 gives 00 and -1
// gives FFFFFFFF, hence thirteen digits after the '#'. Fields may be hex with $ or 0x and may
// start with a space, as " 7" does.
const SingleCase SingleCases[] = {
    {GenerationMode::Simple, 0, "0", "0", "0", "#000000"},
    {GenerationMode::Simple, -1, "255", "128", "64", "#FF8040"},
    {GenerationMode::Simple, 0, "$FF", "0xA", " 7", "#FF0A07"},
    {GenerationMode::Simple, 0, "255", "255", "255", "#FFFFFF"}, // never a name in this mode
    {GenerationMode::Simple, 0, "999", "0", "-1", "#3E700FFFFFFFF"},
    {GenerationMode::Css, 1, "0", "0", "0", "background: #000000"},
    {GenerationMode::Css, 2, "0", "0", "0", "background-color: #000000"},
    {GenerationMode::Css, 3, "192", "192", "192", "border-color: #C0C0C0"},
    {GenerationMode::Css, 4, "255", "0", "0", "color: #FF0000"},
    {GenerationMode::Body, 0, "x", "y", "z", // fields are not read
     "<BODY BGCOLOR=\"Silver\" TEXT=\"Black\" LINK=\"Blue\" VLINK=\"Purple\" ALINK=\"Red\">"},
};

// GoogleTest finds this by the namespace of SingleCase and names each parameter by its expected
// text. Without it the struct would be printed as raw bytes.
void PrintTo(const SingleCase &c, std::ostream *os)
{
    *os << c.expected;
}

class SingleTextTest : public testing::TestWithParam<SingleCase>
{
};

TEST_P(SingleTextTest, WritesTheExactText)
{
    const SingleCase &c = GetParam();
    EXPECT_EQ(single(generateCode(c.mode, c.cssIndex, c.red, c.green, c.blue, StartSampleColors)),
              c.expected);
}

// The parameterized test runs for the values handed over here, so a new row in SingleCases is
// picked up without another change.
INSTANTIATE_TEST_SUITE_P(Modes, SingleTextTest, testing::ValuesIn(SingleCases));

TEST(GenerateCode, CompleteCssSetHasTheExactFiveLines)
{
    // Index 0 asks for the whole set. The empty fields would be an error in Simple mode; here they
    // show that the fields are not read.
    const GenerationResult result =
        generated(generateCode(GenerationMode::Css, 0, "", "", "", StartSampleColors));
    // Must be an ASSERT, as the std::get below throws on another alternative.
    ASSERT_TRUE(std::holds_alternative<CodeLines>(result));
    const CodeLines expected{
        "BODY\t\t{background-color: Silver; color: Black;}",
        "A:LINK\t\t{color: Blue;}",
        "A:VISITED\t{color: Purple;}",
        "A:ACTIVE\t{color: Red;}",
        "A:HOVER \t{color: Red;}",
    };
    EXPECT_EQ(std::get<CodeLines>(result), expected);
}

TEST(GenerateCode, SampleColorsAreNamedOnlyWhenTheValueHasAName)
{
    // In order: background, text, link, visited, active and hover. Red sits in the lowest byte, so
    // 0x004080FF is written #FF8040 and 0x00000001 is #010000.
    const SampleColors samples{0x004080FF, 0x00FFFFFF, 0x00000001,
                               0x00008000, 0x00FFFF00, 0x00123456};
    // The BODY tag has room for five of the six colors; the hover color shows up in the last CSS
    // line below.
    EXPECT_EQ(single(generateCode(GenerationMode::Body, 0, "", "", "", samples)),
              "<BODY BGCOLOR=\"#FF8040\" TEXT=\"White\" LINK=\"#010000\" VLINK=\"Green\" "
              "ALINK=\"Aqua\">");
    // Held by value, since std::get reaches into a temporary that is gone after this statement.
    const auto lines =
        std::get<CodeLines>(generated(generateCode(GenerationMode::Css, 0, "", "", "", samples)));
    EXPECT_EQ(lines[0], "BODY\t\t{background-color: #FF8040; color: White;}");
    EXPECT_EQ(lines[4], "A:HOVER \t{color: #563412;}");
}

TEST(GenerateCode, NoResultForAnUnknownCssIndex)
{
    // Indexes 0 to 4 give code, so -1 and 5 lie just outside. The outcome is an empty result and
    // not an error, which generated() would report.
    for (int index : {-1, 5, 100})
        EXPECT_TRUE(std::holds_alternative<std::monostate>(
            generated(generateCode(GenerationMode::Css, index, "", "", "", StartSampleColors))))
            << index;
}

TEST(GenerateCode, FirstFailingComponentInRedGreenBlueOrderIsReported)
{
    // Where two fields are bad, the leftmost wins: "" is named although "x" fails too. A space
    // after the number is refused, unlike one before it.
    const struct {
        GenerationMode mode;
        int cssIndex;
        const char *red, *green, *blue, *failing;
    } cases[] = {
        {GenerationMode::Simple, 0, "", "0", "x", ""},
        {GenerationMode::Simple, 0, "0", "g", "x", "g"},
        {GenerationMode::Simple, 0, "0", "0", "7 ", "7 "},
        {GenerationMode::Css, 3, "1", "-$1", "$", "-$1"},
    };
    for (const auto &c : cases) {
        const Converted<GenerationResult> result =
            generateCode(c.mode, c.cssIndex, c.red, c.green, c.blue, StartSampleColors);
        // Ends the test before error() is asked of a result that holds a value.
        ASSERT_FALSE(result) << "no error for " << c.failing;
        EXPECT_EQ(result.error().text(), c.failing);
    }
}

// The mix of three field texts, each converted as the mixer converts what is typed.
Converted<Color> mixFieldTexts(std::string_view red, std::string_view green, std::string_view blue)
{
    // C++ leaves the order in which these arguments are evaluated open, so the order of reporting
    // has to come from mixComponents, which receives all three outcomes.
    return mixComponents(strictToInt(red), strictToInt(green), strictToInt(blue));
}

TEST(MixFieldTexts, ComposesTheThreeComponents)
{
    // Red 255 is FF in the lowest byte, green 128 is 80 above it and blue 64 is 40 on top. In the
    // next line "x10" is read as hex, blue 16.
    EXPECT_EQ(mixFieldTexts("255", "128", "64"), 0x004080FF);
    EXPECT_EQ(mixFieldTexts("$FF", "0", "x10"), 0x001000FF);
}

// The reverse of the generator's order: the mixer reports blue before green
// before red, so the same three fields can name a different text there.
TEST(MixFieldTexts, FirstFailingComponentInBlueGreenRedOrderIsReported)
{
    const struct {
        const char *red, *green, *blue, *failing;
    } cases[] = {
        {"", "0", "x", "x"},
        {"r", "g", "0", "g"},
        {"r", "0", "0", "r"},
        {"r", "g", "b", "b"},
        // every field converts, but the composed text has too many digits
        {"0", "0", "-1", "$00FFFFFFFF0000"},
    };
    // In the last row the blue -1 becomes FFFFFFFF, followed by 0000 for green and red: twelve
    // digits that count, where eight are the most.
    for (const auto &c : cases) {
        const Converted<Color> mixed = mixFieldTexts(c.red, c.green, c.blue);
        ASSERT_FALSE(mixed) << "no error for " << c.failing;
        EXPECT_EQ(mixed.error().text(), c.failing);
    }
}

} // namespace
