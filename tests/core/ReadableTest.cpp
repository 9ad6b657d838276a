#include "core/Readable.h"

#include "core/ColorSpaces.h"
#include "core/Contrast.h"
#include "core/Srgb.h"
#include "tests/core/PrintRgb.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

using namespace velumo;

namespace
{

constexpr Rgb rgb(std::uint32_t hex)
{
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
            static_cast<std::uint8_t>(hex)};
}

// OKLab as its author publishes it, written out again from the formulas
// rather than shared with the code under test.
std::array<double, 3> referenceOklab(Rgb color)
{
    const auto decode = [](std::uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const double r = decode(color.red);
    const double g = decode(color.green);
    const double b = decode(color.blue);
    const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
    const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
    const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

constexpr VisionSimulation FiveVisions[] = {
    {VisionDeficiency::None},
    {VisionDeficiency::Protanomaly, 10},
    {VisionDeficiency::Deuteranomaly, 10},
    {VisionDeficiency::Tritanomaly, 10},
    {VisionDeficiency::Achromatopsia},
};

// What a case is there to show.
enum class Outcome {
    Keeps,     // the text passes already
    SameSide,  // the nearest passing color lies on the text's side of the background
    OtherSide, // ... on the far side of the background's luminance
    None,      // no color passes
};

struct Case {
    std::uint32_t background;
    std::uint32_t text;
    double ratio;
    bool everyVision;
    Outcome outcome;
};

// clang-format off
const Case Cases[] = {
    // The sample page's start: red links on silver.
    {0xC0C0C0, 0xFF0000, AaRatio,  false, Outcome::SameSide},
    {0xC0C0C0, 0xFF0000, AaRatio,  true,  Outcome::SameSide},
    {0xC0C0C0, 0x0000FF, AaaRatio, false, Outcome::SameSide},
    {0xC0C0C0, 0x800080, AaRatio,  true,  Outcome::Keeps},
    {0xC0C0C0, 0xFF8040, AaRatio,  false, Outcome::SameSide},
    // Lighter than the background, yet the nearest passing color is darker.
    {0xC0C0C0, 0x00FF00, AaRatio,  false, Outcome::OtherSide},
    {0x777777, 0x808080, AaRatio,  true,  Outcome::OtherSide},
    {0x3366CC, 0x000000, AaRatio,  false, Outcome::OtherSide},
    {0x0000FF, 0x800080, AaRatio,  true,  Outcome::OtherSide},
    // Darker than a mid grey that only near-white and near-black clear; the
    // lighter side is nearer in OKLab.
    {0x767676, 0x747474, AaRatio,  false, Outcome::OtherSide},
    // One step away on white, and a long way up from near black on black.
    {0xFFFFFF, 0x777777, AaRatio,  false, Outcome::SameSide},
    {0x000000, 0x101010, AaRatio,  true,  Outcome::SameSide},
    {0xFFFFFF, 0x00FFFF, AaaRatio, true,  Outcome::SameSide},
    {0x808080, 0x808080, 3.0,      false, Outcome::SameSide},
    // Red needs a dark text for normal vision and a light one for protanopia.
    {0xFF0000, 0x777777, AaRatio,  true,  Outcome::None},
    {0x0000FF, 0x000000, AaaRatio, true,  Outcome::None},
    // Neither black nor white reach 7:1 on a mid grey.
    {0x767676, 0x0000FF, AaaRatio, false, Outcome::None},
};
// clang-format on

struct Nearest {
    double distance = std::numeric_limits<double>::infinity();
    std::optional<Rgb> color;

    void offer(double candidateDistance, Rgb candidate)
    {
        if (candidateDistance < distance ||
            (candidateDistance == distance && color && colorOf(candidate) < colorOf(*color))) {
            distance = candidateDistance;
            color = candidate;
        }
    }
};

bool referenceReadable(Rgb text, Rgb background, double ratio, bool everyVision)
{
    for (const VisionSimulation &vision : FiveVisions) {
        if (contrastRatio(simulate(text, vision), simulate(background, vision)) < ratio)
            return false;
        if (!everyVision)
            break;
    }
    return true;
}

// Every color of the cube against every case, the red values shared among
// threads; each color's OKLab is computed once for all the cases.
std::vector<Nearest> bruteForce()
{
    constexpr std::size_t CaseCount = std::size(Cases);
    std::array<std::array<double, 3>, CaseCount> textLab{};
    for (std::size_t i = 0; i < CaseCount; ++i)
        textLab[i] = referenceOklab(rgb(Cases[i].text));

    const unsigned threadCount = std::max(1U, std::min(16U, std::thread::hardware_concurrency()));
    std::vector<std::vector<Nearest>> found(threadCount, std::vector<Nearest>(CaseCount));
    std::vector<std::thread> threads;
    for (unsigned thread = 0; thread < threadCount; ++thread) {
        threads.emplace_back([&, thread] {
            for (unsigned red = thread; red < 256; red += threadCount) {
                for (unsigned green = 0; green < 256; ++green) {
                    for (unsigned blue = 0; blue < 256; ++blue) {
                        const Rgb color{static_cast<std::uint8_t>(red),
                                        static_cast<std::uint8_t>(green),
                                        static_cast<std::uint8_t>(blue)};
                        const auto lab = referenceOklab(color);
                        for (std::size_t i = 0; i < CaseCount; ++i) {
                            const Case &c = Cases[i];
                            double distance = 0;
                            for (std::size_t k = 0; k < 3; ++k)
                                distance += (lab[k] - textLab[i][k]) * (lab[k] - textLab[i][k]);
                            if (distance > found[thread][i].distance)
                                continue;
                            if (referenceReadable(color, rgb(c.background), c.ratio, c.everyVision))
                                found[thread][i].offer(distance, color);
                        }
                    }
                }
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();

    std::vector<Nearest> merged(CaseCount);
    for (const auto &perThread : found) {
        for (std::size_t i = 0; i < CaseCount; ++i) {
            if (perThread[i].color)
                merged[i].offer(perThread[i].distance, *perThread[i].color);
        }
    }
    return merged;
}

Outcome outcomeOf(const Case &c, const std::optional<Rgb> &nearest)
{
    if (!nearest)
        return Outcome::None;
    if (*nearest == rgb(c.text))
        return Outcome::Keeps;
    const double background = relativeLuminance(rgb(c.background));
    const bool textLighter = relativeLuminance(rgb(c.text)) > background;
    const bool nearestLighter = relativeLuminance(*nearest) > background;
    return textLighter == nearestLighter ? Outcome::SameSide : Outcome::OtherSide;
}

TEST(NearestReadableColor, IsTheNearestOfTheWholeCube)
{
    const std::vector<Nearest> expected = bruteForce();
    for (std::size_t i = 0; i < std::size(Cases); ++i) {
        const Case &c = Cases[i];
        SCOPED_TRACE(::testing::Message()
                     << rgb(c.text) << " on " << rgb(c.background) << " for " << c.ratio
                     << (c.everyVision ? " with every vision" : ""));
        const std::optional<Rgb> nearest =
            nearestReadableColor(rgb(c.text), rgb(c.background), {c.ratio, c.everyVision});
        EXPECT_EQ(nearest, expected[i].color);
        // The table's own claim about the case, so each keeps showing what it is for.
        EXPECT_EQ(outcomeOf(c, nearest), c.outcome);
        if (nearest) {
            EXPECT_TRUE(isReadable(*nearest, rgb(c.background), {c.ratio, c.everyVision}));
            EXPECT_GE(lowestContrastRatio(*nearest, rgb(c.background), c.everyVision), c.ratio);
        }
    }
}

TEST(NearestReadableColor, EveryVisionIsNeverNearerThanNormalVisionAlone)
{
    // Every color that passes for all five passes for normal vision, so the
    // stricter target can only find a color at least as far.
    for (const Case &c : Cases) {
        const auto normal = nearestReadableColor(rgb(c.text), rgb(c.background), {c.ratio, false});
        const auto every = nearestReadableColor(rgb(c.text), rgb(c.background), {c.ratio, true});
        SCOPED_TRACE(::testing::Message() << rgb(c.text) << " on " << rgb(c.background));
        if (every) {
            ASSERT_TRUE(normal);
            EXPECT_LE(oklabDistanceSquared(rgb(c.text), *normal),
                      oklabDistanceSquared(rgb(c.text), *every));
        }
    }
}

TEST(Oklab, MatchesThePublishedValues)
{
    struct Known {
        std::uint32_t color;
        double lightness, a, b;
    };
    // From the author's own conversion of the sRGB primaries and white.
    const Known known[] = {
        {0xFFFFFF, 1.0, 0.0, 0.0},
        {0x000000, 0.0, 0.0, 0.0},
        {0xFF0000, 0.627955, 0.224863, 0.125846},
        {0x00FF00, 0.866440, -0.233888, 0.179498},
        {0x0000FF, 0.452014, -0.032457, -0.311528},
    };
    for (const Known &k : known) {
        SCOPED_TRACE(::testing::Message() << rgb(k.color));
        const Oklab lab = oklabOf(rgb(k.color));
        EXPECT_NEAR(lab.lightness, k.lightness, 1e-5);
        EXPECT_NEAR(lab.a, k.a, 1e-5);
        EXPECT_NEAR(lab.b, k.b, 1e-5);
    }
}

// The search adds up cone responses from tables of its own; they give the OKLab
// of the shared transform to the bit, or the color it calls nearest may not be.
// Every red and green value, and every blue value among them.
TEST(Oklab, TheSearchMeasuresWithTheSharedTransform)
{
    for (int red = 0; red < 256; ++red)
        for (int green = 0; green < 256; ++green)
            for (int step = 0; step < 16; ++step) {
                const Rgb color{static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green),
                                static_cast<std::uint8_t>(step * 16 + (red + green) % 16)};
                const Oklab lab = oklabOf(color);
                const Components shared =
                    oklabFromLinearSrgb({linearFromSrgb8(color.red), linearFromSrgb8(color.green),
                                         linearFromSrgb8(color.blue)});
                ASSERT_EQ(lab.lightness, shared[0]) << color;
                ASSERT_EQ(lab.a, shared[1]) << color;
                ASSERT_EQ(lab.b, shared[2]) << color;
            }
}

TEST(LowestContrastRatio, IsTheLowestOfTheFiveVisions)
{
    // Black on red: 5.25:1 for normal vision, far less for protanopia, which
    // sees the red dark.
    const Rgb black = rgb(0x000000);
    const Rgb red = rgb(0xFF0000);
    EXPECT_DOUBLE_EQ(lowestContrastRatio(black, red, false), contrastRatio(black, red));
    double lowest = std::numeric_limits<double>::infinity();
    for (const VisionSimulation &vision : FiveVisions)
        lowest = std::min(lowest, simulatedContrastRatio(black, red, vision));
    EXPECT_DOUBLE_EQ(lowestContrastRatio(black, red, true), lowest);
    EXPECT_LT(lowest, contrastRatio(black, red));
    EXPECT_TRUE(isReadable(black, red, {AaRatio, false}));
    EXPECT_FALSE(isReadable(black, red, {AaRatio, true}));
}

} // namespace
