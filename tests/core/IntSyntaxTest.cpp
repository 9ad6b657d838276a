#include "core/ColorLogic.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

using namespace velumo;

namespace
{

struct SyntaxCase {
    const char *text;
    std::optional<std::int32_t> strict; // nullopt: the conversion error
    std::int32_t lenient;
};

const SyntaxCase SyntaxCases[] = {
    // decimal
    {"0", 0, 0},
    {"255", 255, 255},
    {"-12", -12, -12},
    {"+7", 7, 7},
    {"-0", 0, 0},
    {"  42", 42, 42},
    {"2147483647", 2147483647, 2147483647},
    {"-2147483648", INT32_MIN, INT32_MIN},
    {"2147483648", std::nullopt, 214748364},
    {"-2147483649", std::nullopt, 214748364},
    {"-2147483648x", std::nullopt, 214748364},
    {"99999999999", std::nullopt, 999999999},
    // hexadecimal, every prefix
    {"$FF", 255, 255},
    {"xff", 255, 255},
    {"X1f", 31, 31},
    {"0x1F", 31, 31},
    {"0XA", 10, 10},
    {" $10", 16, 16},
    {"$FFFFFFFF", -1, -1},
    {"$80000000", INT32_MIN, INT32_MIN},
    {"$000000000FF", 255, 255}, // leading zeros are not significant
    {"$100000000", std::nullopt, 0x10000000},
    {"$FFg", std::nullopt, 255},
    // broken syntax
    {"", std::nullopt, 0},
    {"   ", std::nullopt, 0},
    {"-", std::nullopt, 0},
    {"+", std::nullopt, 0},
    {"$", std::nullopt, 0},
    {"0x", std::nullopt, 0},
    {"-$1", std::nullopt, 0},
    {"-0x1", std::nullopt, 0},
    {"+x1", std::nullopt, 0},
    {"12a", std::nullopt, 12},
    {"-12a", std::nullopt, 12},
    {"abc", std::nullopt, 0},
    {"7 ", std::nullopt, 7},
    {" 7", 7, 7},
    {"\t7", std::nullopt, 0}, // spaces only, no other blank
    {"1.5", std::nullopt, 1},
    {"00x1", std::nullopt, 0},
    {"$ 1", std::nullopt, 0},
    {"\xd9\xa3", std::nullopt, 0}, // ARABIC-INDIC DIGIT THREE is no digit
    {"1\xc3\xa9", std::nullopt, 1},
};

void PrintTo(const SyntaxCase &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

class SyntaxTest : public testing::TestWithParam<SyntaxCase>
{
};

TEST_P(SyntaxTest, StrictAndLenientFollowTheSyntax)
{
    const SyntaxCase &c = GetParam();
    if (c.strict) {
        EXPECT_EQ(strictToInt(c.text), *c.strict);
    } else {
        EXPECT_THROW(strictToInt(c.text), ConversionError);
    }
    EXPECT_EQ(lenientToInt(c.text), c.lenient);
}

INSTANTIATE_TEST_SUITE_P(Texts, SyntaxTest, testing::ValuesIn(SyntaxCases));

std::string strictMessage(const std::string &text)
{
    try {
        strictToInt(text);
    } catch (const ConversionError &e) {
        EXPECT_EQ(e.text(), text);
        return e.what();
    }
    return "no error";
}

TEST(ConversionError, QuotesTheWholeTextIntact)
{
    EXPECT_EQ(strictMessage(""), "'' is not a valid integer value");
    EXPECT_EQ(strictMessage(" 7 "), "' 7 ' is not a valid integer value");
    EXPECT_EQ(strictMessage("-$1"), "'-$1' is not a valid integer value");
    EXPECT_EQ(strictMessage("gr\xc3\xbcn"), "'gr\xc3\xbcn' is not a valid integer value");
}

} // namespace
