#include "core/ColorSpaces.h"

#include "tests/core/PrintRgb.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

using namespace velumo;

namespace
{

constexpr double pi = 3.14159265358979323846;

Components oklchOfSrgb(const Components &srgb)
{
    return oklchFromXyzD65(xyzD65From(ColorSpace::Srgb, srgb));
}

// The white of each space is sRGB white; a D50 white needs the Bradford
// adaptation to get there.
TEST(ColorSpaces, WhitesMeet)
{
    // The XYZ whites come from chromaticity x, y as x/y, 1, (1-x-y)/y; for D65 that is about
    // 0.9505, 1, 1.0891.
    const struct {
        ColorSpace space;
        Components white;
    } cases[] = {
        {ColorSpace::SrgbLinear, {1, 1, 1}},
        {ColorSpace::DisplayP3, {1, 1, 1}},
        {ColorSpace::A98Rgb, {1, 1, 1}},
        {ColorSpace::ProphotoRgb, {1, 1, 1}},
        {ColorSpace::Rec2020, {1, 1, 1}},
        {ColorSpace::XyzD65, {0.3127 / 0.3290, 1, (1 - 0.3127 - 0.3290) / 0.3290}},
        {ColorSpace::XyzD50, {0.3457 / 0.3585, 1, (1 - 0.3457 - 0.3585) / 0.3585}},
        {ColorSpace::Lab, {100, 0, 0}},
        {ColorSpace::Lch, {100, 0, 0}},
        {ColorSpace::Oklab, {1, 0, 0}},
        {ColorSpace::Oklch, {1, 0, 0}},
    };
    for (const auto &c : cases) {
        const Components srgb = srgbFrom(c.space, c.white);
        for (const double v : srgb)
            EXPECT_NEAR(v, 1, 1e-4) << static_cast<int>(c.space);
    }
}

// Every 8-bit sRGB color is in gamut, so mapping leaves it as it is.
TEST(ColorSpaces, MappingLeavesSrgbColorsAlone)
{
    // Steps of 5 include both 0 and 255, so the gamut's corners and edges are covered.
    for (int r = 0; r < 256; r += 5)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 5) {
                const Rgb rgb{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                              static_cast<std::uint8_t>(b)};
                const Components srgb{r / 255.0, g / 255.0, b / 255.0};
                const Components oklch = oklchOfSrgb(srgb);
                const SrgbInGamut mapped = mapIntoSrgb(ColorSpace::Oklch, oklch);
                ASSERT_EQ(rgbFromSrgb(mapped.srgb), rgb);
                // The round trip through OKLCH can push a component slightly past 0 or 1; such
                // rounding must not count as mapping.
                ASSERT_FALSE(mapped.mapped) << r << ' ' << g << ' ' << b;
            }
}

// What sets the CSS mapping apart from clipping: the color keeps its lightness
// and hue to within a just-noticeable difference, and only chroma is given up.
TEST(ColorSpaces, MappingKeepsLightnessAndHue)
{
    // The fixed seed repeats the same colors on each run with a given standard library.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> lightness(0.02, 0.98), chroma(0.05, 0.4), hue(0, 360);
    int mappedCount = 0;
    for (int i = 0; i < 2000; ++i) {
        const Components origin{lightness(rng), chroma(rng), hue(rng)};
        const SrgbInGamut result = mapIntoSrgb(ColorSpace::Oklch, origin);
        for (const double v : result.srgb)
            ASSERT_TRUE(v >= 0 && v <= 1);
        if (!result.mapped)
            continue;
        ++mappedCount;
        const Components got = oklchOfSrgb(result.srgb);
        EXPECT_NEAR(got[0], origin[0], 0.02) << origin[0] << ' ' << origin[1] << ' ' << origin[2];
        EXPECT_LE(got[1], origin[1] + 0.02);
        // Near gray, a tiny color shift swings the hue widely, so hue is compared only above this
        // chroma. The limit also keeps the asin argument below 0.5.
        if (got[1] > 0.04) {
            // Takes the shortest way round the circle: 359 against 1 degree gives -2, not 358.
            const double turn = std::remainder(got[2] - origin[2], 360.0);
            // The allowed turn is the angle a 0.02 shift makes at this chroma, plus half a degree:
            // about 6.2 degrees at chroma 0.2.
            EXPECT_LE(std::abs(turn), std::asin(0.02 / got[1]) * 180 / pi + 0.5)
                << origin[0] << ' ' << origin[1] << ' ' << origin[2];
        }
    }
    // Keeps the loop from passing emptily when few colors needed mapping.
    EXPECT_GT(mappedCount, 1000);
}

// The search for a readable color bounds each step of OKLab on its own, which
// holds only while every cone response grows with every channel.
TEST(Oklab, ConeResponsesGrowWithEveryChannel)
{
    for (const Components &row : LinearSrgbToLms)
        for (const double entry : row)
            EXPECT_GT(entry, 0);
}

// The shortcut from linear sRGB and the way back from OKLab through XYZ that
// the gamut mapping takes are one transform.
TEST(Oklab, ShortcutFromLinearSrgbMeetsTheWayThroughXyz)
{
    for (int r = 0; r <= 20; ++r)
        for (int g = 0; g <= 20; ++g)
            for (int b = 0; b <= 20; ++b) {
                const Components linear{r / 20.0, g / 20.0, b / 20.0};
                const Components viaOklab =
                    xyzD65From(ColorSpace::Oklab, oklabFromLinearSrgb(linear));
                const Components direct = xyzD65From(ColorSpace::SrgbLinear, linear);
                for (std::size_t i = 0; i < 3; ++i)
                    ASSERT_NEAR(viaOklab[i], direct[i], 1e-12) << r << ' ' << g << ' ' << b;
            }
}

TEST(ColorSpaces, EndsOfLightnessAndBrokenInput)
{
    // At lightness 1 or 0 the chroma of 0.3 is dropped entirely, leaving pure white or black.
    EXPECT_EQ(rgbFromSrgb(mapIntoSrgb(ColorSpace::Oklch, {1, 0.3, 30}).srgb), (Rgb{255, 255, 255}));
    EXPECT_EQ(rgbFromSrgb(mapIntoSrgb(ColorSpace::Oklch, {0, 0.3, 30}).srgb), (Rgb{0, 0, 0}));
    const double nan = std::nan("");
    EXPECT_EQ(rgbFromSrgb(mapIntoSrgb(ColorSpace::Lab, {nan, 0, 0}).srgb), (Rgb{0, 0, 0}));
    // Conversion to bytes clamps by itself: NaN and -1 become 0, and 2 becomes 255.
    EXPECT_EQ(rgbFromSrgb({nan, -1, 2}), (Rgb{0, 0, 255}));
}

} // namespace
