/*
 * Checks the simulation of color vision deficiencies in layers: first the matrices, then single
 * pixels, then contrast ratios between simulated colors, and last the names shown to the user.
 * Pixels and most ratios are compared with constants worked out elsewhere, so an error in the
 * matrices or in the sRGB steps around them shows even where the code agrees with itself. The
 * matrix tests come first in the file and narrow down the cause when pixels fail too.
 */
#include "core/VisionSimulation.h"

#include "core/Contrast.h"
#include "tests/core/PrintRgb.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

using namespace velumo;

namespace
{

// The colors of the tables, written as #RRGGBB.
constexpr Rgb rgb(std::uint32_t hex)
{
    // The narrowing casts keep the low eight bits of each shift: 0x563412 >> 8 is 0x5634, which
    // leaves 0x34 for green.
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
            static_cast<std::uint8_t>(hex)};
}

// The texts are more than failure messages: the percent test builds its expected names from them,
// so they must match the running-text names of the anomalies. A value outside the enumerators,
// such as the 99 used below, falls through the switch to "?".
const char *deficiencyText(VisionDeficiency deficiency)
{
    switch (deficiency) {
    case VisionDeficiency::None:
        return "none";
    case VisionDeficiency::Protanomaly:
        return "protanomaly";
    case VisionDeficiency::Deuteranomaly:
        return "deuteranomaly";
    case VisionDeficiency::Tritanomaly:
        return "tritanomaly";
    case VisionDeficiency::Achromatopsia:
        return "achromatopsia";
    }
    return "?";
}

// The deficiencies whose matrix depends on the severity. None and Achromatopsia stay out because
// their matrix is the identity at any severity tested here, which would fail the test that
// neighboring severities differ.
constexpr VisionDeficiency Anomalies[] = {
    VisionDeficiency::Protanomaly, VisionDeficiency::Deuteranomaly, VisionDeficiency::Tritanomaly};

constexpr ColorMatrix Identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// Compares exactly and cell by cell, so a failure names the row and column instead of printing two
// whole matrices.
void expectMatrix(const ColorMatrix &actual, const ColorMatrix &expected, const char *what)
{
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(actual[row][column], expected[row][column])
                << what << " row " << row << " column " << column;
}

TEST(VisionSimulationMatrix, EveryMatrixStartsAtIdentityAndKeepsGreysGrey)
{
    // The table's rows each sum to 1 within its six decimals, so a mistyped
    // entry in any of the matrices shows here.
    for (const VisionDeficiency deficiency : Anomalies) {
        SCOPED_TRACE(deficiencyText(deficiency));
        expectMatrix(simulationMatrix(deficiency, 0), Identity, "severity 0");
        // Severity 0 was compared exactly above, so the loop starts at 1. An entry rounded to six
        // decimals is off by at most 0.5e-6, so three of them can move a row's sum by 1.5e-6,
        // which is the tolerance.
        for (int severity = 1; severity <= MaxSeverityTenths; ++severity)
            for (const auto &row : simulationMatrix(deficiency, severity))
                EXPECT_NEAR(row[0] + row[1] + row[2], 1.0, 1.5e-6) << "severity " << severity;
    }
}

// Catches a matrix entered twice in a row, which the row sums can't show: a copy of a valid matrix
// still sums to 1.
TEST(VisionSimulationMatrix, DiffersFromOneSeverityToTheNext)
{
    for (const VisionDeficiency deficiency : Anomalies)
        for (int severity = 1; severity <= MaxSeverityTenths; ++severity)
            EXPECT_NE(simulationMatrix(deficiency, severity),
                      simulationMatrix(deficiency, severity - 1))
                << deficiencyText(deficiency) << ' ' << severity;
}

TEST(VisionSimulationMatrix, SeverityOutsideTheRangeTakesTheNearerEnd)
{
    // -1 and 11 are the first values past each end. The limits of int catch arithmetic that
    // overflows before the range is applied.
    for (const VisionDeficiency deficiency : Anomalies)
        for (const int severity :
             {-1, std::numeric_limits<int>::min(), 11, std::numeric_limits<int>::max()}) {
            const int nearerEnd = severity < 0 ? 0 : MaxSeverityTenths;
            EXPECT_EQ(simulationMatrix(deficiency, severity),
                      simulationMatrix(deficiency, nearerEnd))
                << deficiencyText(deficiency) << ' ' << severity;
        }
}

TEST(VisionSimulationMatrix, IdentityWithoutAnAnomaly)
{
    expectMatrix(simulationMatrix(VisionDeficiency::None, 10), Identity, "none");
    expectMatrix(simulationMatrix(VisionDeficiency::Achromatopsia, 10), Identity, "achromatopsia");
    // A value that matches no enumerator must behave like normal vision instead of picking a
    // matrix.
    expectMatrix(simulationMatrix(static_cast<VisionDeficiency>(99), 10), Identity, "99");
}

// The full deficiencies, at ten tenths. The enumerators carry the names of the partial forms, and
// the naming tests below expect the full names only from severity 10 upward.
constexpr VisionSimulation Protanopia{VisionDeficiency::Protanomaly, 10};
constexpr VisionSimulation Deuteranopia{VisionDeficiency::Deuteranomaly, 10};
constexpr VisionSimulation Tritanopia{VisionDeficiency::Tritanomaly, 10};
constexpr VisionSimulation Achromatopsia{VisionDeficiency::Achromatopsia, 10};

struct PixelCase {
    VisionSimulation simulation;
    std::uint32_t color;
    std::uint32_t simulated;
};

// Computed apart from this code, in Python 3 with double precision, from the
// paper's matrices M: lin(c) = c/255/12.92 if c/255 <= 0.04045 else
// ((c/255 + 0.055)/1.055)**2.4; out = M @ (lin(r), lin(g), lin(b)), each
// clamped to 0..1 (achromatopsia: out = 0.2126 lin(r) + 0.7152 lin(g) +
// 0.0722 lin(b) for every channel); enc(l) = 12.92 l if l <= 0.0031308 else
// 1.055 l**(1/2.4) - 0.055; byte = floor(enc * 255 + 0.5). None of these lies
// within a thousandth of a step of a rounding tie.
void expectPixels(std::initializer_list<PixelCase> cases)
{
    // Both sides are whole Rgb values, so a pixel passes only if its three bytes match exactly;
    // there is no tolerance for a step of rounding.
    for (const auto &c : cases)
        EXPECT_EQ(simulate(rgb(c.color), c.simulation), rgb(c.simulated))
            << simulationName(c.simulation) << ' ' << testing::PrintToString(rgb(c.color));
}

// One pixel traced: for Achromatopsia, 0xFF0000 decodes to (1, 0, 0) and the weighted sum is
// 0.2126. That encodes to about 0.4984, times 255 is 127.1, and rounding gives 127, so each
// channel is 0x7F. Black, white and the greys come back unchanged because the weights, like the
// rows of the matrices, sum to 1.
TEST(VisionSimulate, FullDeficienciesMatchReferencePixels)
{
    // Black and white, the sample page's start colors (silver background,
    // black text, blue, purple and red links), then mid-tones.
    expectPixels({
        {Protanopia, 0x000000, 0x000000},    {Protanopia, 0xFFFFFF, 0xFFFFFF},
        {Protanopia, 0xC0C0C0, 0xC0C0C0},    {Protanopia, 0x0000FF, 0x0059FF},
        {Protanopia, 0x800080, 0x003D83},    {Protanopia, 0xFF0000, 0x6D5F00},
        {Protanopia, 0xFF8040, 0xA49238},    {Protanopia, 0x336699, 0x50699B},
        {Protanopia, 0x808080, 0x808080},    {Protanopia, 0x00FF00, 0xFFE500},

        {Deuteranopia, 0x000000, 0x000000},  {Deuteranopia, 0xFFFFFF, 0xFFFFFF},
        {Deuteranopia, 0xC0C0C0, 0xC0C0C0},  {Deuteranopia, 0x0000FF, 0x003DFB},
        {Deuteranopia, 0x800080, 0x304B7D},  {Deuteranopia, 0xFF0000, 0xA39000},
        {Deuteranopia, 0xFF8040, 0xC2AF3D},  {Deuteranopia, 0x336699, 0x425F98},
        {Deuteranopia, 0x808080, 0x808080},  {Deuteranopia, 0x00FF00, 0xEFD63A},

        {Tritanopia, 0x000000, 0x000000},    {Tritanopia, 0xFFFFFF, 0xFFFFFF},
        {Tritanopia, 0xC0C0C0, 0xC0C0C0},    {Tritanopia, 0x0000FF, 0x006B96},
        {Tritanopia, 0x800080, 0x842149},    {Tritanopia, 0xFF0000, 0xFF000F},
        {Tritanopia, 0xFF8040, 0xFF6572},    {Tritanopia, 0x336699, 0x007278},
        {Tritanopia, 0x808080, 0x808080},    {Tritanopia, 0x00FF00, 0x00F7D9},

        {Achromatopsia, 0x000000, 0x000000}, {Achromatopsia, 0xFFFFFF, 0xFFFFFF},
        {Achromatopsia, 0xC0C0C0, 0xC0C0C0}, {Achromatopsia, 0x0000FF, 0x4C4C4C},
        {Achromatopsia, 0x800080, 0x464646}, {Achromatopsia, 0xFF0000, 0x7F7F7F},
        {Achromatopsia, 0xFF8040, 0xA4A4A4}, {Achromatopsia, 0x336699, 0x636363},
        {Achromatopsia, 0x808080, 0x808080}, {Achromatopsia, 0x00FF00, 0xDCDCDC},
    });
}

TEST(VisionSimulate, PartialSeveritiesMatchReferencePixels)
{
    // The number in each name is a percentage, the severity field is in tenths: 40 goes with 4.
    constexpr VisionSimulation Protanomaly40{VisionDeficiency::Protanomaly, 4};
    constexpr VisionSimulation Deuteranomaly60{VisionDeficiency::Deuteranomaly, 6};
    constexpr VisionSimulation Tritanomaly30{VisionDeficiency::Tritanomaly, 3};
    expectPixels({
        {Protanomaly40, 0x0000FF, 0x0040FF},
        {Protanomaly40, 0x800080, 0x552F81},
        {Protanomaly40, 0xFF0000, 0xC25100},
        {Protanomaly40, 0x336699, 0x44669A},
        {Deuteranomaly60, 0x0000FF, 0x0038FD},
        {Deuteranomaly60, 0x800080, 0x4B417E},
        {Deuteranomaly60, 0xFF0000, 0xBB7D00},
        {Deuteranomaly60, 0x00FF00, 0xD6E131},
        {Tritanomaly30, 0x0000FF, 0x0032EC},
        {Tritanomaly30, 0x800080, 0x781E77},
        {Tritanomaly30, 0xFF0000, 0xF42E1F},
        {Tritanomaly30, 0xFF8040, 0xF78454},
    });
}

TEST(VisionSimulate, AchromatopsiaIgnoresTheSeverity)
{
    // Severity 0 must give the same grey as 10, unlike the anomalies, for which 0 changes nothing.
    for (const int severity : {0, 5, 10})
        EXPECT_EQ(simulate(rgb(0xFF8040), {VisionDeficiency::Achromatopsia, severity}),
                  rgb(0xA4A4A4))
            << severity;
}

TEST(VisionSimulate, SeverityZeroLeavesTheWholeCubeUnchanged)
{
    // Decoding, the identity matrix and encoding must give every byte back.
    for (const VisionDeficiency deficiency : Anomalies) {
        const VisionSimulation simulation{deficiency, 0};
        long mismatches = 0;
        // The counter is wider than 24 bits, so it can pass 0xFFFFFF and end the loop. That makes
        // 16,777,216 colors for each anomaly, too many for one assertion each; mismatches are
        // counted and the first five printed.
        for (std::uint32_t hex = 0; hex <= 0xFFFFFF; ++hex) {
            const Rgb color = rgb(hex);
            if (!(simulate(color, simulation) == color) && ++mismatches <= 5)
                ADD_FAILURE() << deficiencyText(deficiency) << ' ' << testing::PrintToString(color)
                              << " became " << testing::PrintToString(simulate(color, simulation));
        }
        EXPECT_EQ(mismatches, 0) << deficiencyText(deficiency);
    }
}

// The tests pair each color with each, itself included, so a ratio of 1 and both orders of a pair
// are covered.
constexpr Rgb ContrastColors[] = {rgb(0x000000), rgb(0xFFFFFF), rgb(0xC0C0C0), rgb(0xFF0000),
                                  rgb(0x00FF00), rgb(0x0000FF), rgb(0xFF8040), rgb(0x563412)};

TEST(SimulatedContrast, NormalVisionMeasuresTheColorsThemselves)
{
    // Exact equality is meant: a default-constructed simulation must pass the colors through
    // unaltered, not merely close to it.
    for (const Rgb a : ContrastColors)
        for (const Rgb b : ContrastColors)
            EXPECT_EQ(simulatedContrastRatio(a, b, VisionSimulation{}), contrastRatio(a, b))
                << a << " on " << b;
}

TEST(SimulatedContrast, FollowsWhatTheObserverSees)
{
    // The ratios of the simulated reference pixels above, worked out apart
    // from this code in Python. Red looks dark to a protanope: on black it
    // loses a third of its contrast, on lime, which looks yellow, it gains
    // more than two thirds. A deuteranope sees red brighter.
    const Rgb red = rgb(0xFF0000), lime = rgb(0x00FF00), black = rgb(0x000000);
    // An empty simulation gives the plain ratios, which can be checked by hand: red has luminance
    // 0.2126, so on black the ratio is (0.2126 + 0.05) / 0.05 = 5.252, and lime over red is 0.7652
    // / 0.2626, about 2.914.
    const struct {
        VisionSimulation simulation;
        Rgb a, b;
        double ratio;
    } cases[] = {
        {{}, red, black, 5.252},
        {Protanopia, red, black, 3.2871255855086625},
        {Deuteranopia, red, black, 6.5466095812585605},
        {{}, red, lime, 2.9139375476009137},
        {Protanopia, red, lime, 5.007330612056196},
        {Deuteranopia, red, lime, 2.191954306660723},
        {Tritanopia, red, lime, 2.9105445231960747},
    };
    for (const auto &c : cases) {
        EXPECT_NEAR(simulatedContrastRatio(c.a, c.b, c.simulation), c.ratio, 1e-12)
            << c.a << " on " << c.b << " with " << simulationName(c.simulation);
        // The ratio must not depend on which color is the text and which the background.
        EXPECT_NEAR(simulatedContrastRatio(c.b, c.a, c.simulation), c.ratio, 1e-12)
            << c.b << " on " << c.a << " with " << simulationName(c.simulation);
    }
}

// For example, red turns into the grey 0x7F, whose luminance is about 0.2122 instead of 0.2126. On
// black that gives about 5.245 instead of 5.252, well within the tolerance of 0.05.
TEST(SimulatedContrast, AchromatopsiaMovesTheRatioOnlyByRoundingTheGrey)
{
    // The grey has the color's luminance but for its rounding to a step.
    for (const Rgb a : ContrastColors)
        for (const Rgb b : ContrastColors)
            EXPECT_NEAR(simulatedContrastRatio(a, b, Achromatopsia), contrastRatio(a, b), 0.05)
                << a << " on " << b;
}

TEST(VisionSimulationName, TitlesAndRunningText)
{
    // The severity is brought into range before the name is chosen: 12 counts as 10 and gets the
    // full name, -4 counts as 0 and shows "0 %". Normal vision and achromatopsia show no
    // percentage, whatever their severity, and an unknown deficiency is named as normal vision.
    const struct {
        VisionSimulation simulation;
        std::string_view title;
        std::string_view inText;
    } cases[] = {
        {{VisionDeficiency::None, 10}, "Normal vision", "normal vision"},
        {{VisionDeficiency::None, 3}, "Normal vision", "normal vision"},
        {{VisionDeficiency::Protanomaly, 10}, "Protanopia", "protanopia"},
        {{VisionDeficiency::Deuteranomaly, 10}, "Deuteranopia", "deuteranopia"},
        {{VisionDeficiency::Tritanomaly, 10}, "Tritanopia", "tritanopia"},
        {{VisionDeficiency::Achromatopsia, 10}, "Achromatopsia", "achromatopsia"},
        {{VisionDeficiency::Achromatopsia, 2}, "Achromatopsia", "achromatopsia"},
        {{VisionDeficiency::Protanomaly, 6}, "Protanomaly 60 %", "protanomaly 60 %"},
        {{VisionDeficiency::Protanomaly, 12}, "Protanopia", "protanopia"},
        {{VisionDeficiency::Tritanomaly, -4}, "Tritanomaly 0 %", "tritanomaly 0 %"},
        {{static_cast<VisionDeficiency>(99), 10}, "Normal vision", "normal vision"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << deficiencyText(c.simulation.deficiency) << ' '
                                        << c.simulation.severityTenths);
        EXPECT_EQ(simulationName(c.simulation), c.title);
        EXPECT_EQ(simulationNameInText(c.simulation), c.inText);
    }
}

TEST(VisionSimulationName, AnomaliesShowTheirSeverityInPercent)
{
    // Stops short of MaxSeverityTenths, because the full severity has a name of its own without a
    // percentage.
    for (const VisionDeficiency deficiency : Anomalies)
        for (int severity = 0; severity < MaxSeverityTenths; ++severity) {
            const VisionSimulation simulation{deficiency, severity};
            const std::string inText = std::string(deficiencyText(deficiency)) + ' ' +
                                       std::to_string(severity * 10) + " %";
            std::string title = inText;
            // Title and running text differ in the first letter only. The arithmetic needs a
            // lower-case ASCII letter there: 'p' - 'a' + 'A' is 'P'.
            title[0] = static_cast<char>(title[0] - 'a' + 'A');
            EXPECT_EQ(simulationName(simulation), title);
            EXPECT_EQ(simulationNameInText(simulation), inText);
        }
}

} // namespace
