/*
 * Checks how color numbers turn into text and back: hex with at least two digits, three components
 * composed into one color, and a color written for HTML as a name or as #RRGGBB. Composing works
 * on digits: the hex of blue, green and red is joined behind "$00" and read as one number, so a
 * component above 255 pushes the ones before it to the left. The expected values are therefore
 * built from text as well, and plain arithmetic is used as a second check where every component
 * fits in a byte. The last test walks through all 24-bit colors.
 */
#include "core/ColorText.h"

#include "core/IntSyntax.h"
#include "PrintConverted.h"

#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <string_view>
#include <utility>

using namespace velumo;

namespace
{

// Spelled out here a second time, so that a change to the wording of the error is noticed.
std::string message(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid integer value";
}

TEST(HexAtLeastTwoDigits, UnsignedUppercase)
{
    // Two digits are a minimum: 10 is padded to 0A, while 999 keeps its three digits. Negative
    // numbers show their 32 bits, so -1 is FFFFFFFF.
    const std::pair<std::int32_t, const char *> cases[] = {
        {0, "00"},
        {10, "0A"},
        {255, "FF"},
        {256, "100"},
        {999, "3E7"},
        {-1, "FFFFFFFF"},
        {INT32_MIN, "80000000"},
        {0x00ABCDEF, "ABCDEF"},
    };
    for (const auto &[number, text] : cases)
        EXPECT_EQ(hexAtLeastTwoDigits(number), text) << number;
}

TEST(ComposeColor, PacksBlueGreenRed)
{
    EXPECT_EQ(composeColor(0, 0, 0), 0);
    EXPECT_EQ(composeColor(255, 255, 255), 0x00FFFFFF);
    EXPECT_EQ(composeColor(192, 192, 192), 0x00C0C0C0);
    // Joined as 40, 80, FF: blue comes first and red ends up in the lowest byte.
    EXPECT_EQ(composeColor(255, 128, 64), 0x004080FF);
    EXPECT_EQ(composeColor(0, 128, 0), 0x00008000);
}

TEST(ComposeColor, OutOfRangeComponentsShiftTheDigits)
{
    // Red 999 is 3E7, whose third digit reaches into the place of green. Blue 256 is 100 followed
    // by four zeros, which sets the top byte.
    EXPECT_EQ(composeColor(999, 0, 0), 0x000003E7);
    EXPECT_EQ(composeColor(0, 0, 256), 0x01000000);
    // a negative red with the others zero keeps eight digits: top byte FF
    EXPECT_EQ(composeColor(-1, 0, 0), static_cast<Color>(0xFFFFFFFF));
}

TEST(ComposeColor, TooManyDigitsNameTheComposedText)
{
    // More than eight digits after the leading zeros do not fit a color. Three times 256 gives
    // 100100100, nine digits; the lowest integer with blue 1 gives 10080000000, eleven.
    const struct {
        std::int32_t r, g, b;
        const char *text;
    } cases[] = {
        {0, 0, -1, "$00FFFFFFFF0000"},
        {256, 256, 256, "$00100100100"},
        {INT32_MIN, 0, 1, "$00010080000000"},
    };
    for (const auto &c : cases) {
        const Converted<Color> composed = composeColor(c.r, c.g, c.b);
        // The streamed part is evaluated only when the assertion fails, that is, when there is a
        // value to dereference.
        ASSERT_FALSE(composed) << c.text << " composed to " << *composed;
        EXPECT_EQ(composed.error().text(), c.text);
        EXPECT_EQ(composed.error().message(), message(c.text));
    }
}

// Every composed text of the awkward component values, checked against the
// composition written out with printf.
TEST(ComposeColor, EveryTextOfAwkwardComponents)
{
    // Seven values in three places make 343 combinations, from those that fit a byte to both ends
    // of the 32-bit range.
    const std::int32_t components[] = {-1, 0, 255, 256, 999, INT32_MIN, INT32_MAX};
    for (const std::int32_t r : components) {
        for (const std::int32_t g : components) {
            for (const std::int32_t b : components) {
                SCOPED_TRACE(testing::Message()
                             << "red " << r << ", green " << g << ", blue " << b);
                char buffer[64];
                // The precision .2 sets a minimum of two digits and cuts nothing. The longest text
                // has 3 + 3 * 8 = 27 characters, well within the buffer.
                std::snprintf(buffer, sizeof buffer, "$00%.2X%.2X%.2X", static_cast<unsigned>(b),
                              static_cast<unsigned>(g), static_cast<unsigned>(r));
                const std::string text = buffer;
                const std::string digits = text.substr(1);
                const auto first = digits.find_first_not_of('0');
                // Leading zeros do not count towards the limit. If all digits are zero there is no
                // first one, and the count is 0.
                const std::size_t significant =
                    first == std::string::npos ? 0 : digits.size() - first;
                if (significant > 8) {
                    const Converted<Color> composed = composeColor(r, g, b);
                    // A branch in place of an ASSERT, so that one wrong combination does not hide
                    // the ones after it.
                    if (composed) {
                        ADD_FAILURE() << text << " composed to " << *composed;
                    } else {
                        EXPECT_EQ(composed.error().text(), text);
                        EXPECT_EQ(composed.error().message(), message(text));
                    }
                    continue;
                }
                // At most eight digits count here, so the value fits in 32 bits and the narrowing
                // loses nothing.
                const auto expected = static_cast<Color>(
                    static_cast<std::uint32_t>(std::stoull(digits, nullptr, 16)));
                EXPECT_EQ(composeColor(r, g, b), expected) << text;
                // Joining digits equals arithmetic only while each component has two digits. Green
                // 255 with red 256 joins to FF100, whereas the sum would be 10000 in hex.
                if (r >= 0 && r <= 255 && g >= 0 && g <= 255 && b >= 0 && b <= 255) {
                    EXPECT_EQ(expected, b * 65536 + g * 256 + r);
                }
            }
        }
    }
}

TEST(ColorToHtml, EveryNamedColorInBothStyles)
{
    for (const NamedColor &named : NamedColors) {
        const std::string name(named.name);
        EXPECT_EQ(colorToHtml(named.value, ColorTextStyle::Bare), name);
        EXPECT_EQ(colorToHtml(named.value, ColorTextStyle::Quoted), "\"" + name + "\"");
    }
}

TEST(ColorToHtml, UnnamedValuesAreRedGreenBlueHex)
{
    // A name needs the whole value to match, top byte included, but the hex form drops that byte.
    // So 0x01C0C0C0 is written like Silver without being called Silver.
    const std::pair<Color, const char *> cases[] = {
        {0x00FFFFFE, "#FEFFFF"},
        {0x004080FF, "#FF8040"},
        {0x00ABCDEF, "#EFCDAB"},
        {0x03E70000, "#0000E7"},                     // top byte ignored
        {static_cast<Color>(0xFF000000), "#000000"}, // not Black: the value differs
        {0x01C0C0C0, "#C0C0C0"},                     // not Silver
    };
    for (const auto &[color, text] : cases) {
        EXPECT_EQ(colorToHtml(color, ColorTextStyle::Bare), text);
        EXPECT_EQ(colorToHtml(color, ColorTextStyle::Quoted), std::string("\"") + text + "\"");
    }
}

TEST(ColorToHtml, NamesExactlyTheSixteenValuesOverTheWholeRgbCube)
{
    std::set<std::string> names;
    // The bound is included, which makes 16,777,216 colors. The ASSERTs inside stop at the first
    // wrong one instead of reporting millions.
    for (Color c = 0; c <= 0x00FFFFFF; ++c) {
        const std::string text = colorToHtml(c, ColorTextStyle::Bare);
        if (text[0] != '#') {
            ASSERT_EQ(colorName(c), text);
            names.insert(text);
        } else {
            ASSERT_EQ(text.find_first_not_of("#0123456789ABCDEF"), std::string::npos) << text;
        }
    }
    // The set keeps each name once, so equal sizes mean that every named color turned up.
    EXPECT_EQ(names.size(), NamedColors.size());
}

} // namespace
