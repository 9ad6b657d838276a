#include "core/Contrast.h"

#include "tests/core/PrintRgb.h"

#include <cstdint>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

using namespace velumo;

namespace
{

// Expected values were computed apart from this code, in Python 3 with
// double precision: lin(c) = c/255/12.92 if c/255 <= 0.04045 else
// ((c/255 + 0.055)/1.055)**2.4, L = 0.2126 lin(r) + 0.7152 lin(g) + 0.0722 lin(b),
// ratio = (max(L1, L2) + 0.05) / (min(L1, L2) + 0.05).
constexpr double Tolerance = 1e-12;

constexpr Rgb Black{0x00, 0x00, 0x00};
constexpr Rgb White{0xFF, 0xFF, 0xFF};
constexpr Rgb Silver{0xC0, 0xC0, 0xC0};

TEST(RelativeLuminance, ReferenceValues)
{
    const struct {
        Rgb color;
        double luminance;
    } cases[] = {
        {Black, 0.0},
        {White, 1.0},
        {{0xFF, 0x00, 0x00}, 0.2126},                // red
        {{0x00, 0xFF, 0x00}, 0.7152},                // lime
        {{0x00, 0x00, 0xFF}, 0.0722},                // blue
        {{0x0A, 0x0A, 0x0A}, 0.0030352698354883748}, // 10/255 lies on the linear part
        {{0x0B, 0x0B, 0x0B}, 0.0033465357638991604}, // 11/255 on the power part
        {{0x80, 0x80, 0x80}, 0.21586050011389923},
        {Silver, 0.52711512570581309},
        {{0xFF, 0x80, 0x40}, 0.37068508457606669}, // red weighs most
    };
    for (const auto &c : cases)
        EXPECT_NEAR(relativeLuminance(c.color), c.luminance, Tolerance) << c.color;
}

TEST(ContrastRatio, ReferencePairsEitherWayRound)
{
    const struct {
        Rgb a, b;
        double ratio;
    } cases[] = {
        {Black, White, 21.0},
        {White, White, 1.0},
        {Black, Black, 1.0},
        {{0x80, 0x80, 0x80}, {0x80, 0x80, 0x80}, 1.0},
        {{0x00, 0x00, 0xFF}, Silver, 4.7227097029935603}, // the start link colors on the
        {{0x80, 0x00, 0x80}, Silver, 5.1769850379731492}, // start background: blue,
        {{0xFF, 0x00, 0x00}, Silver, 2.1976965944623501}, // purple, red
        {Black, Silver, 11.542302514116262},              // and black
        {{0x80, 0x80, 0x80}, Black, 5.3172100022779842},
        {{0xFF, 0x80, 0x40}, {0x33, 0x66, 0x99}, 2.4030280608670092},
        {{0x00, 0x85, 0x80}, White, 4.4999542714047598},
        {{0xEC, 0x06, 0x40}, White, 4.5000099042165953},
        {{0xB1, 0x78, 0xFF}, White, 2.9999954442238548},
        {{0xFA, 0x34, 0xFF}, White, 3.000002016598204},
    };
    for (const auto &c : cases) {
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, Tolerance) << c.a << " on " << c.b;
        EXPECT_NEAR(contrastRatio(c.b, c.a), c.ratio, Tolerance) << c.b << " on " << c.a;
    }
}

TEST(ContrastChecks, LevelsForNormalAndLargeText)
{
    // Colors on white just either side of each threshold (ratios above).
    const struct {
        Rgb color;
        const char *text;
        bool aaNormal, aaaNormal, aaLarge, aaaLarge;
    } cases[] = {
        // 4.49995: rounding would say 4.50
        {{0x00, 0x85, 0x80}, "4.49:1", false, false, true, false},
        {{0xEC, 0x06, 0x40}, "4.50:1", true, false, true, true},    // 4.50001
        {{0xB1, 0x78, 0xFF}, "2.99:1", false, false, false, false}, // 2.999995
        {{0xFA, 0x34, 0xFF}, "3.00:1", false, false, true, false},  // 3.000002
        {{0xB1, 0x18, 0x00}, "6.99:1", true, false, true, true},    // 6.99982
        {{0x4D, 0x23, 0xFF}, "7.00:1", true, true, true, true},     // 7.00007
        {Black, "21.00:1", true, true, true, true},
        {White, "1.00:1", false, false, false, false},
    };
    for (const auto &c : cases) {
        const double ratio = contrastRatio(c.color, White);
        EXPECT_EQ(contrastRatioText(ratio), c.text) << c.color;
        EXPECT_EQ(passesAA(ratio, TextSize::Normal), c.aaNormal) << c.text;
        EXPECT_EQ(passesAAA(ratio, TextSize::Normal), c.aaaNormal) << c.text;
        EXPECT_EQ(passesAA(ratio, TextSize::Large), c.aaLarge) << c.text;
        EXPECT_EQ(passesAAA(ratio, TextSize::Large), c.aaaLarge) << c.text;
    }
}

TEST(ContrastChecks, ThresholdsThemselvesPass)
{
    EXPECT_TRUE(passesAA(4.5, TextSize::Normal));
    EXPECT_TRUE(passesAAA(7.0, TextSize::Normal));
    EXPECT_TRUE(passesAA(3.0, TextSize::Large));
    EXPECT_TRUE(passesAAA(4.5, TextSize::Large));
    EXPECT_EQ(contrastRatioText(4.5), "4.50:1");
    EXPECT_EQ(contrastRatioText(3.0), "3.00:1");
    EXPECT_EQ(contrastRatioText(12.345), "12.34:1");
}

Rgb grey(int level)
{
    const auto channel = static_cast<std::uint8_t>(level);
    return {channel, channel, channel};
}

TEST(ContrastRatioText, NeverClaimsMoreThanTheRatioOverAllGreyPairs)
{
    // Every pair of greys, both ways: the text is the ratio cut to hundredths,
    // so it agrees with every check made on the exact ratio.
    for (int fg = 0; fg < 256; ++fg) {
        for (int bg = 0; bg < 256; ++bg) {
            const double ratio = contrastRatio(grey(fg), grey(bg));
            const std::string text = contrastRatioText(ratio);
            const double shown = std::strtod(text.c_str(), nullptr);
            ASSERT_LE(shown, ratio) << text;
            ASSERT_GT(shown + 0.01, ratio) << text;
            ASSERT_EQ(text.substr(text.size() - 2), ":1");
            ASSERT_EQ(passesAA(ratio, TextSize::Normal), shown >= 4.5) << text;
            ASSERT_EQ(passesAA(ratio, TextSize::Large), shown >= 3.0) << text;
            ASSERT_EQ(passesAAA(ratio, TextSize::Normal), shown >= 7.0) << text;
        }
    }
}

} // namespace
