#include "core/ColorLogic.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <set>

using namespace velumo;

namespace
{

TEST(Hex2, UnsignedUppercaseAtLeastTwoDigits)
{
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
        EXPECT_EQ(hex2(number), text) << number;
}

TEST(ComposeColor, PacksBlueGreenRed)
{
    EXPECT_EQ(composeColor(0, 0, 0), 0);
    EXPECT_EQ(composeColor(255, 255, 255), 0x00FFFFFF);
    EXPECT_EQ(composeColor(192, 192, 192), 0x00C0C0C0);
    EXPECT_EQ(composeColor(255, 128, 64), 0x004080FF);
    EXPECT_EQ(composeColor(0, 128, 0), 0x00008000);
}

TEST(ComposeColor, OutOfRangeComponentsShiftTheDigits)
{
    EXPECT_EQ(composeColor(999, 0, 0), 0x000003E7);
    EXPECT_EQ(composeColor(0, 0, 256), 0x01000000);
    // a negative red with the others zero keeps eight digits: top byte FF
    EXPECT_EQ(composeColor(-1, 0, 0), static_cast<Color>(0xFFFFFFFF));
}

TEST(ComposeColor, TooManyDigitsNameTheComposedText)
{
    const struct {
        std::int32_t r, g, b;
        const char *text;
    } cases[] = {
        {0, 0, -1, "$00FFFFFFFF0000"},
        {256, 256, 256, "$00100100100"},
        {INT32_MIN, 0, 1, "$00010080000000"},
    };
    for (const auto &c : cases) {
        try {
            composeColor(c.r, c.g, c.b);
            ADD_FAILURE() << c.text << " composed";
        } catch (const ConversionError &e) {
            EXPECT_EQ(e.text(), c.text);
            EXPECT_EQ(std::string(e.what()),
                      std::string("'") + c.text + "' is not a valid integer value");
        }
    }
}

TEST(ColorToHtml, EveryNamedColourInBothStyles)
{
    for (const NamedColor &named : NamedColors) {
        const std::string name(named.name);
        EXPECT_EQ(colorToHtml(named.value, ColorTextStyle::Bare), name);
        EXPECT_EQ(colorToHtml(named.value, ColorTextStyle::Quoted), "\"" + name + "\"");
    }
}

TEST(ColorToHtml, UnnamedValuesAreRedGreenBlueHex)
{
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
    for (Color c = 0; c <= 0x00FFFFFF; ++c) {
        const std::string text = colorToHtml(c, ColorTextStyle::Bare);
        if (text[0] != '#') {
            ASSERT_EQ(colorName(c), text);
            names.insert(text);
        } else {
            ASSERT_EQ(text.find_first_not_of("#0123456789ABCDEF"), std::string::npos) << text;
        }
    }
    EXPECT_EQ(names.size(), NamedColors.size());
}

} // namespace
