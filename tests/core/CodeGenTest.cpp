#include "core/ColorLogic.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <variant>

using namespace velumo;

namespace
{

std::string Single(const TGenResult &result)
{
    const auto *text = std::get_if<std::string>(&result);
    return text ? *text : "<not a single text>";
}

struct TSingleCase {
    TGenMode mode;
    int cssIndex;
    const char *red, *green, *blue;
    const char *expected;
};

const TSingleCase SingleCases[] = {
    {gmSimple, 0, "0", "0", "0", "#000000"},
    {gmSimple, -1, "255", "128", "64", "#FF8040"},
    {gmSimple, 0, "$FF", "0xA", " 7", "#FF0A07"},
    {gmSimple, 0, "255", "255", "255", "#FFFFFF"}, // never a name in this mode
    {gmSimple, 0, "999", "0", "-1", "#3E700FFFFFFFF"},
    {gmCss, 1, "0", "0", "0", "background: #000000"},
    {gmCss, 2, "0", "0", "0", "background-color: #000000"},
    {gmCss, 3, "192", "192", "192", "border-color: #C0C0C0"},
    {gmCss, 4, "255", "0", "0", "color: #FF0000"},
    {gmBody, 0, "x", "y", "z", // fields are not read
     "<BODY BGCOLOR=\"Silver\" TEXT=\"Black\" LINK=\"Blue\" VLINK=\"Purple\" ALINK=\"Red\">"},
};

void PrintTo(const TSingleCase &c, std::ostream *os)
{
    *os << c.expected;
}

class SingleTextTest : public testing::TestWithParam<TSingleCase>
{
};

TEST_P(SingleTextTest, WritesTheExactText)
{
    const TSingleCase &c = GetParam();
    EXPECT_EQ(Single(GenerateCode(c.mode, c.cssIndex, c.red, c.green, c.blue, StartSampleColors)),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(Modes, SingleTextTest, testing::ValuesIn(SingleCases));

TEST(GenerateCode, CompleteCssSetHasTheExactFiveLines)
{
    const TGenResult result = GenerateCode(gmCss, 0, "", "", "", StartSampleColors);
    ASSERT_TRUE(std::holds_alternative<TCodeLines>(result));
    const TCodeLines expected{
        "BODY\t\t{background-color: Silver; color: Black;}",
        "A:LINK\t\t{color: Blue;}",
        "A:VISITED\t{color: Purple;}",
        "A:ACTIVE\t{color: Red;}",
        "A:HOVER \t{color: Red;}",
    };
    EXPECT_EQ(std::get<TCodeLines>(result), expected);
}

TEST(GenerateCode, SampleColoursAreNamedOnlyWhenTheValueHasAName)
{
    const TSampleColors samples{0x004080FF, 0x00FFFFFF, 0x00000001,
                                0x00008000, 0x00FFFF00, 0x00123456};
    EXPECT_EQ(Single(GenerateCode(gmBody, 0, "", "", "", samples)),
              "<BODY BGCOLOR=\"#FF8040\" TEXT=\"White\" LINK=\"#010000\" VLINK=\"Green\" "
              "ALINK=\"Aqua\">");
    const auto lines = std::get<TCodeLines>(GenerateCode(gmCss, 0, "", "", "", samples));
    EXPECT_EQ(lines[0], "BODY\t\t{background-color: #FF8040; color: White;}");
    EXPECT_EQ(lines[4], "A:HOVER \t{color: #563412;}");
}

TEST(GenerateCode, NoResultForAnUnknownCssIndex)
{
    for (int index : {-1, 5, 100})
        EXPECT_TRUE(std::holds_alternative<std::monostate>(
            GenerateCode(gmCss, index, "", "", "", StartSampleColors)))
            << index;
}

TEST(GenerateCode, FirstFailingComponentInRedGreenBlueOrderIsReported)
{
    const struct {
        TGenMode mode;
        int cssIndex;
        const char *red, *green, *blue, *failing;
    } cases[] = {
        {gmSimple, 0, "", "0", "x", ""},
        {gmSimple, 0, "0", "g", "x", "g"},
        {gmSimple, 0, "0", "0", "7 ", "7 "},
        {gmCss, 3, "1", "-$1", "$", "-$1"},
    };
    for (const auto &c : cases) {
        try {
            GenerateCode(c.mode, c.cssIndex, c.red, c.green, c.blue, StartSampleColors);
            ADD_FAILURE() << "no error for " << c.failing;
        } catch (const EConversionError &e) {
            EXPECT_EQ(e.text(), c.failing);
        }
    }
}

} // namespace
