#include "core/Contrast.h"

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

constexpr Color White = 0x00FFFFFF;
constexpr Color Silver = 0x00C0C0C0;

TEST(RelativeLuminance, ReferenceValues)
{
    const struct {
        Color color;
        double luminance;
    } cases[] = {
        {0x00000000, 0.0},
        {White, 1.0},
        {0x000000FF, 0.2126},                // red
        {0x0000FF00, 0.7152},                // lime
        {0x00FF0000, 0.0722},                // blue
        {0x000A0A0A, 0.0030352698354883748}, // 10/255 lies on the linear part
        {0x000B0B0B, 0.0033465357638991604}, // 11/255 on the power part
        {0x00808080, 0.21586050011389923},
        {Silver, 0.52711512570581309},
        {0x004080FF, 0.37068508457606669}, // #FF8040: red weighs most
    };
    for (const auto &c : cases)
        EXPECT_NEAR(relativeLuminance(c.color), c.luminance, Tolerance) << std::hex << c.color;
}

TEST(RelativeLuminance, IgnoresTheTopByte)
{
    // A negative red component composes a colour whose top byte is FF.
    EXPECT_EQ(relativeLuminance(static_cast<Color>(0xFFFFFFFF)), relativeLuminance(White));
    EXPECT_EQ(relativeLuminance(static_cast<Color>(0x03E70000)), relativeLuminance(0x00E70000));
}

TEST(ContrastRatio, ReferencePairsEitherWayRound)
{
    const struct {
        Color a, b;
        double ratio;
    } cases[] = {
        {0x00000000, White, 21.0},
        {White, White, 1.0},
        {0x00000000, 0x00000000, 1.0},
        {0x00808080, 0x00808080, 1.0},
        {0x00FF0000, Silver, 4.7227097029935603}, // the start link colours on the
        {0x00800080, Silver, 5.1769850379731492}, // start background: blue,
        {0x000000FF, Silver, 2.1976965944623501}, // purple, red
        {0x00000000, Silver, 11.542302514116262}, // and black
        {0x00808080, 0x00000000, 5.3172100022779842},
        {0x004080FF, 0x00996633, 2.4030280608670092}, // #FF8040 on #336699
        {0x00808500, White, 4.4999542714047598},      // #008580
        {0x004006EC, White, 4.5000099042165953},      // #EC0640
        {0x00FF78B1, White, 2.9999954442238548},      // #B178FF
        {0x00FF34FA, White, 3.000002016598204},       // #FA34FF
    };
    for (const auto &c : cases) {
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, Tolerance) << std::hex << c.a << " " << c.b;
        EXPECT_NEAR(contrastRatio(c.b, c.a), c.ratio, Tolerance) << std::hex << c.b << " " << c.a;
    }
}

TEST(ContrastChecks, LevelsForNormalAndLargeText)
{
    // Colours on white just either side of each threshold (ratios above).
    const struct {
        Color color;
        const char *text;
        bool aaNormal, aaaNormal, aaLarge, aaaLarge;
    } cases[] = {
        {0x00808500, "4.49:1", false, false, true, false},  // 4.49995: rounding would say 4.50
        {0x004006EC, "4.50:1", true, false, true, true},    // 4.50001
        {0x00FF78B1, "2.99:1", false, false, false, false}, // 2.999995
        {0x00FF34FA, "3.00:1", false, false, true, false},  // 3.000002
        {0x000018B1, "6.99:1", true, false, true, true},    // #B11800, 6.99982
        {0x00FF234D, "7.00:1", true, true, true, true},     // #4D23FF, 7.00007
        {0x00000000, "21.00:1", true, true, true, true},
        {White, "1.00:1", false, false, false, false},
    };
    for (const auto &c : cases) {
        const double ratio = contrastRatio(c.color, White);
        EXPECT_EQ(contrastRatioText(ratio), c.text) << std::hex << c.color;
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

TEST(ContrastRatioText, NeverClaimsMoreThanTheRatioOverAllGreyPairs)
{
    // Every pair of greys, both ways: the text is the ratio cut to hundredths,
    // so it agrees with every check made on the exact ratio.
    for (int fg = 0; fg < 256; ++fg) {
        for (int bg = 0; bg < 256; ++bg) {
            const double ratio = contrastRatio(fg * 0x010101, bg * 0x010101);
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
