#include "core/IntSyntax.h"

#include "PrintConverted.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    const Converted<std::int32_t> strict = strictToInt(c.text);
    if (c.strict) {
        EXPECT_EQ(strict, *c.strict);
    } else {
        ASSERT_FALSE(strict) << *strict;
        EXPECT_EQ(strict.error().text(), c.text);
    }
    EXPECT_EQ(lenientToInt(c.text), c.lenient);
}

INSTANTIATE_TEST_SUITE_P(Texts, SyntaxTest, testing::ValuesIn(SyntaxCases));

std::string strictMessage(const std::string &text)
{
    const Converted<std::int32_t> strict = strictToInt(text);
    if (strict)
        return "no error";
    EXPECT_EQ(strict.error().text(), text);
    return strict.error().message();
}

TEST(ConversionError, QuotesTheWholeTextIntact)
{
    EXPECT_EQ(strictMessage(""), "'' is not a valid integer value");
    EXPECT_EQ(strictMessage(" 7 "), "' 7 ' is not a valid integer value");
    EXPECT_EQ(strictMessage("-$1"), "'-$1' is not a valid integer value");
    EXPECT_EQ(strictMessage("gr\xc3\xbcn"), "'gr\xc3\xbcn' is not a valid integer value");
    // A NUL byte is part of the text like any other character.
    const std::string withNul = std::string("1") + '\0' + "2";
    EXPECT_EQ(strictMessage(withNul), "'" + withNul + "' is not a valid integer value");
}

// Every short text over an alphabet that reaches each branch of the syntax,
// checked against a reference written from the rules rather than from the code.

// Whole characters, not bytes: the last two are a letter and a digit outside
// ASCII, each one symbol of two bytes.
const std::vector<std::string_view> Alphabet{
    " ",        "+", "-", "$", "x", "X", "0", "1", "7", "9", "a", "f", "F", "g", "Z", ".",
    "\xc3\xa9", // LATIN SMALL LETTER E WITH ACUTE
    "\xd9\xa3", // ARABIC-INDIC DIGIT THREE
};

constexpr std::size_t MaxLength = 3;

struct Reference {
    bool valid;
    std::int32_t strict;  // when valid
    std::int32_t lenient; // always
};

int digitValue(std::string_view symbol, int base)
{
    if (symbol.size() != 1)
        return -1;
    const std::string_view digits = "0123456789abcdef";
    const char c =
        symbol[0] >= 'A' && symbol[0] <= 'F' ? static_cast<char>(symbol[0] + 32) : symbol[0];
    const auto pos = digits.find(c);
    return pos != std::string_view::npos && static_cast<int>(pos) < base ? static_cast<int>(pos)
                                                                         : -1;
}

bool is(std::string_view symbol, std::string_view oneOf)
{
    return symbol.size() == 1 && oneOf.find(symbol[0]) != std::string_view::npos;
}

// The syntax as a small machine fed one character at a time. A text this short
// holds at most three digits, so no range rule is needed.
Reference reference(const std::vector<std::string_view> &symbols)
{
    enum { Lead, Sign, Zero, Decimal, HexPrefix, Hex, Broken } state = Lead;
    bool negative = false;
    std::int32_t magnitude = 0;
    // A digit of the base goes into the magnitude; anything else breaks the text.
    const auto takeDigit = [&magnitude](std::string_view s, int base, decltype(state) next) {
        const int d = digitValue(s, base);
        if (d < 0)
            return Broken;
        magnitude = magnitude * base + d;
        return next;
    };
    for (const std::string_view s : symbols) {
        switch (state) {
        case Lead:
            if (is(s, " ")) {
                state = Lead;
            } else if (is(s, "+-")) {
                negative = s == "-";
                state = Sign;
            } else if (s == "0") {
                state = Zero;
            } else if (digitValue(s, 10) >= 0) {
                magnitude = digitValue(s, 10);
                state = Decimal;
            } else if (is(s, "$xX")) {
                state = HexPrefix;
            } else {
                state = Broken;
            }
            break;
        case Zero:
            if (is(s, "xX")) {
                state = HexPrefix;
                break;
            }
            [[fallthrough]];
        case Sign:
        case Decimal:
            state = takeDigit(s, 10, Decimal);
            break;
        case HexPrefix:
        case Hex:
            state = takeDigit(s, 16, Hex);
            break;
        case Broken:
            break;
        }
        if (state == Broken)
            break;
    }
    const bool valid = state == Zero || state == Decimal || state == Hex;
    return {valid, negative ? -magnitude : magnitude, valid && negative ? -magnitude : magnitude};
}

std::string message(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid integer value";
}

// Runs both conversions on one text; returns what differs from the reference.
std::string mismatch(const std::string &text, const Reference &ref)
{
    std::string found;
    if (const Converted<std::int32_t> strict = strictToInt(text)) {
        if (!ref.valid || *strict != ref.strict)
            found += " strict gave " + std::to_string(*strict);
    } else {
        const ConversionError &e = strict.error();
        if (ref.valid)
            found += " strict failed: " + e.message();
        else if (e.message() != message(text) || e.text() != text)
            found += " wrong error: " + e.message();
    }
    const std::int32_t lenient = lenientToInt(text);
    if (lenient != ref.lenient)
        found += " lenient gave " + std::to_string(lenient);
    if (found.empty())
        return found;
    return "\"" + text + "\": reference " +
           (ref.valid ? std::to_string(ref.strict) : std::string("error")) + "/" +
           std::to_string(ref.lenient) + "," + found;
}

TEST(ExhaustiveConversion, EveryShortTextFollowsTheRules)
{
    std::vector<std::string> mismatches;
    std::size_t texts = 0;
    std::vector<std::size_t> index; // the current text, as positions in the alphabet
    for (;;) {
        std::vector<std::string_view> symbols;
        std::string text;
        for (const std::size_t i : index) {
            symbols.push_back(Alphabet[i]);
            text += Alphabet[i];
        }
        ++texts;
        if (std::string m = mismatch(text, reference(symbols)); !m.empty())
            mismatches.push_back(std::move(m));

        // Next text: count up in base |Alphabet|, growing by one character on wrap.
        std::size_t pos = index.size();
        while (pos > 0 && index[pos - 1] + 1 == Alphabet.size())
            index[--pos] = 0;
        if (pos > 0)
            ++index[pos - 1];
        else if (index.size() < MaxLength)
            index.insert(index.begin(), 0);
        else
            break;
    }

    const std::size_t n = Alphabet.size();
    EXPECT_EQ(texts, 1 + n + n * n + n * n * n);
    std::string shown;
    for (std::size_t i = 0; i < mismatches.size() && i < 20; ++i)
        shown += "\n  " + mismatches[i];
    EXPECT_TRUE(mismatches.empty())
        << mismatches.size() << " of " << texts << " texts differ:" << shown;
}

} // namespace
