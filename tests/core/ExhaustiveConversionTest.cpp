// Every short text over an alphabet that reaches each branch of the integer
// syntax, and every composed text of the awkward component values, checked
// against references written from the rules rather than from the code.

#include "core/ColorLogic.h"

#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

using namespace velumo;

namespace
{

// Whole characters, not bytes: the last two are a letter and a digit outside
// ASCII, each one symbol of two bytes.
const std::vector<std::string_view> Alphabet{
    " ",        "+", "-", "$", "x", "X", "0", "1", "7", "9", "a", "f", "F", "g", "Z", ".",
    "\xc3\xa9", // LATIN SMALL LETTER E WITH ACUTE
    "\xd9\xa3", // ARABIC-INDIC DIGIT THREE
};

// Counted in symbols, so a text can hold up to six bytes. Each extra step multiplies the run by
// about 18, and the reference has no overflow check to cover much longer texts.
constexpr std::size_t MaxLength = 3;

// strict means nothing when valid is false; lenient then holds what was read before the text
// broke.
struct Reference {
    bool valid;
    std::int32_t strict;  // when valid
    std::int32_t lenient; // always
};

// Returns -1 for anything that is no digit of the base: "a" is 10 in base 16 but -1 in base 10.
// The size check keeps a two-byte symbol from being judged by its first byte.
int digitValue(std::string_view symbol, int base)
{
    if (symbol.size() != 1)
        return -1;
    const std::string_view digits = "0123456789abcdef";
    // Folds only A to F to lower case, 32 apart in ASCII; "Z" stays as it is and is not found.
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
    // Broken is final. Lead, Sign and HexPrefix are places where a text may not end, since no
    // digit has been read yet.
    enum { Lead, Sign, Zero, Decimal, HexPrefix, Hex, Broken } state = Lead;
    bool negative = false;
    std::int32_t magnitude = 0;
    for (const std::string_view s : symbols) {
        switch (state) {
        case Lead:
            if (is(s, " ")) {
                state = Lead;
            } else if (is(s, "+-")) {
                negative = s == "-";
                state = Sign;
            } else if (s == "0") {
                // A lone leading zero has its own state because only there may x follow. In "00x"
                // and "-0x" the zero before the x has already led to Decimal, so the x breaks
                // them.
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
            // Without an x the zero is an ordinary digit: "07" goes on from magnitude 0 and gives
            // 7.
            [[fallthrough]];
        case Sign:
        case Decimal:
            if (digitValue(s, 10) >= 0) {
                magnitude = magnitude * 10 + digitValue(s, 10);
                state = Decimal;
            } else {
                // The magnitude stays untouched, which is how "17a" still yields a lenient 17.
                state = Broken;
            }
            break;
        case HexPrefix:
        case Hex:
            if (digitValue(s, 16) >= 0) {
                magnitude = magnitude * 16 + digitValue(s, 16);
                state = Hex;
            } else {
                state = Broken;
            }
            break;
        case Broken:
            break;
        }
        if (state == Broken)
            break;
    }
    const bool valid = state == Zero || state == Decimal || state == Hex;
    // The lenient value takes the sign only if the whole text is valid: "-7" gives -7, but "-7a"
    // gives 7. An empty text ends in Lead, so it is invalid with value 0.
    return {valid, negative ? -magnitude : magnitude, valid && negative ? -magnitude : magnitude};
}

std::string message(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid integer value";
}

// Runs both conversions on one text; returns what differs from the reference.
std::string mismatch(const std::string &text, const Reference &ref)
{
    // Stays empty while everything agrees, and the caller takes an empty result as a match.
    std::string found;
    try {
        const std::int32_t value = strictToInt(text);
        if (!ref.valid || value != ref.strict)
            found += " strict gave " + std::to_string(value);
    } catch (const ConversionError &e) {
        if (ref.valid)
            found += std::string(" strict failed: ") + e.what();
        else if (e.what() != message(text) || e.text() != text)
            found += std::string(" wrong error: ") + e.what();
    }
    // Outside the try block because a lenient value is expected for every text, valid or not.
    const std::int32_t lenient = lenientToInt(text);
    if (lenient != ref.lenient)
        found += " lenient gave " + std::to_string(lenient);
    if (found.empty())
        return found;
    // A report reads like "1a": reference error/1, lenient gave 0.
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
        // The reference gets whole symbols and the conversions get the joined bytes, so the
        // reference never has to split UTF-8.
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
        // Trailing positions at the last symbol wrap to 0 and carry left: {0, 17} becomes {1, 0}.
        // If all wrap, as in {17, 17}, pos reaches 0 and the text grows to {0, 0, 0}.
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
    // 6175 texts for 18 symbols; a slip in the counting above would otherwise pass unnoticed.
    EXPECT_EQ(texts, 1 + n + n * n + n * n * n);
    std::string shown;
    for (std::size_t i = 0; i < mismatches.size() && i < 20; ++i)
        shown += "\n  " + mismatches[i];
    EXPECT_TRUE(mismatches.empty())
        << mismatches.size() << " of " << texts << " texts differ:" << shown;
}

TEST(ExhaustiveConversion, ComposedTextsOfAwkwardComponents)
{
    const std::int32_t components[] = {-1, 0, 255, 256, 999, INT32_MIN, INT32_MAX};
    for (const std::int32_t r : components) {
        for (const std::int32_t g : components) {
            for (const std::int32_t b : components) {
                SCOPED_TRACE(testing::Message()
                             << "red " << r << ", green " << g << ", blue " << b);
                char buffer[64];
                // The precision is a minimum, so 256 prints as 100 and -1 as FFFFFFFF. Three
                // components of eight digits still fit the buffer.
                std::snprintf(buffer, sizeof buffer, "$00%.2X%.2X%.2X", static_cast<unsigned>(b),
                              static_cast<unsigned>(g), static_cast<unsigned>(r));
                const std::string text = buffer;
                const std::string digits = text.substr(1);
                const auto first = digits.find_first_not_of('0');
                const std::size_t significant =
                    first == std::string::npos ? 0 : digits.size() - first;
                // Eight hex digits fill 32 bits. Red -1 with green and blue 0 has exactly eight
                // and converts; with green 256 it has eleven and must fail.
                if (significant > 8) {
                    try {
                        const Color c = composeColor(r, g, b);
                        ADD_FAILURE() << text << " composed to " << c;
                    } catch (const ConversionError &e) {
                        EXPECT_EQ(e.text(), text);
                        EXPECT_EQ(e.what(), message(text));
                    }
                    continue;
                }
                const auto expected = static_cast<Color>(
                    static_cast<std::uint32_t>(std::stoull(digits, nullptr, 16)));
                EXPECT_EQ(composeColor(r, g, b), expected) << text;
                // Plain arithmetic agrees with the text only while each component fills two
                // digits; green 256 would push blue up by one hex digit.
                if (r >= 0 && r <= 255 && g >= 0 && g <= 255 && b >= 0 && b <= 255) {
                    EXPECT_EQ(expected, b * 65536 + g * 256 + r);
                }
            }
        }
    }
}

} // namespace
