/*
 * Checks the conversion between a color packed into one integer, red in the lowest byte and blue
 * in the third, and its separate components, and then the lookup of names. Both directions are
 * first tried on chosen values, at compile time and in tables. A loop over the 24-bit range then
 * converts each value there and back, so the two directions are held to the same byte order. The
 * name lookup takes the packed value itself, top byte included, where the conversion to components
 * drops that byte.
 */
#include "core/Color.h"

#include "tests/core/PrintRgb.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string_view>

using namespace velumo;

namespace
{

// Usable where a constant is needed.
static_assert(rgbOf(0x000000FF) == Rgb{255, 0, 0});
static_assert(colorOf({0, 0, 255}) == 0x00FF0000);

TEST(RgbOf, TakesRedGreenAndBlueFromTheirBytes)
{
    const struct {
        Color color;
        Rgb rgb;
    } cases[] = {
        {0x00000000, {0, 0, 0}},
        {0x00FFFFFF, {255, 255, 255}},
        {0x004080FF, {0xFF, 0x80, 0x40}},
        {0x00123456, {0x56, 0x34, 0x12}},
        // A component out of range sets the top byte; only the three below count.
        {static_cast<Color>(0xFF4080FF), {0xFF, 0x80, 0x40}},
        {0x03E70000, {0, 0, 0xE7}},
        {static_cast<Color>(0x80000000), {0, 0, 0}},
        {-1, {255, 255, 255}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rgbOf(c.color), c.rgb) << std::hex << c.color;
}

TEST(ColorOf, PacksBlueGreenRedWithTheTopByteZero)
{
    EXPECT_EQ(colorOf({0xFF, 0x80, 0x40}), 0x004080FF);
    EXPECT_EQ(colorOf({0x56, 0x34, 0x12}), 0x00123456);
    EXPECT_EQ(colorOf({255, 255, 255}), 0x00FFFFFF);
    EXPECT_EQ(colorOf({}), 0);
}

TEST(ColorOf, UndoesRgbOfOverTheWholeCube)
{
    long mismatches = 0;
    for (Color c = 0; c <= 0x00FFFFFF; ++c) {
        // Each mismatch adds to the count, but only the first five are printed, so a wrong byte
        // order cannot flood the log with millions of lines.
        if (colorOf(rgbOf(c)) != c && ++mismatches <= 5)
            ADD_FAILURE() << std::hex << c << " came back as " << colorOf(rgbOf(c));
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(ColorName, NamesTheSixteenByTheirStoredValue)
{
    const struct {
        Color color;
        std::optional<std::string_view> name;
    } cases[] = {
        {0x00000000, "Black"},
        {0x00FFFFFF, "White"},
        {0x000000FF, "Red"},
        {0x00FF0000, "Blue"},
        {0x00008080, "Olive"},
        {0x00808000, "Teal"},
        {0x00C0C0C0, "Silver"},
        {0x00000001, std::nullopt},
        {0x00C0C0C1, std::nullopt},
        // The whole value must match: a top byte makes another color.
        {0x01C0C0C0, std::nullopt},
        {static_cast<Color>(0xFF000000), std::nullopt},
    };
    for (const auto &c : cases)
        EXPECT_EQ(colorName(c.color), c.name) << std::hex << c.color;
}

} // namespace
