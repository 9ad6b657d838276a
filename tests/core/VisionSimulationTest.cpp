#include "core/VisionSimulation.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <initializer_list>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

namespace velumo
{

// Failures read as #RRGGBB rather than as three bytes.
void PrintTo(const Rgb8 &color, std::ostream *os)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", color.red, color.green, color.blue);
    *os << text;
}

} // namespace velumo

using namespace velumo;

namespace
{

constexpr Rgb8 rgb(std::uint32_t hex)
{
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
            static_cast<std::uint8_t>(hex)};
}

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

constexpr VisionDeficiency Anomalies[] = {
    VisionDeficiency::Protanomaly, VisionDeficiency::Deuteranomaly, VisionDeficiency::Tritanomaly};

constexpr ColorMatrix Identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

void expectMatrix(const ColorMatrix &actual, const ColorMatrix &expected, const char *what)
{
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(actual[row][column], expected[row][column])
                << what << " row " << row << " column " << column;
}

TEST(VisionSimulationMatrix, MatchesThePapersTable)
{
    // Typed again from the table of Machado, Oliveira and Fernandes (2009).
    const struct {
        VisionDeficiency deficiency;
        int severityTenths;
        ColorMatrix matrix;
    } cases[] = {
        {VisionDeficiency::Protanomaly,
         4,
         {{{0.539009, 0.579343, -0.118352},
           {0.082546, 0.866121, 0.051332},
           {-0.007136, -0.011959, 1.019095}}}},
        {VisionDeficiency::Protanomaly,
         10,
         {{{0.152286, 1.052583, -0.204868},
           {0.114503, 0.786281, 0.099216},
           {-0.003882, -0.048116, 1.051998}}}},
        {VisionDeficiency::Deuteranomaly,
         4,
         {{{0.605511, 0.528560, -0.134071},
           {0.155318, 0.812366, 0.032316},
           {-0.009376, 0.023176, 0.986200}}}},
        {VisionDeficiency::Deuteranomaly,
         10,
         {{{0.367322, 0.860646, -0.227968},
           {0.280085, 0.672501, 0.047413},
           {-0.011820, 0.042940, 0.968881}}}},
        {VisionDeficiency::Tritanomaly,
         4,
         {{{0.948035, 0.089490, -0.037526},
           {0.014364, 0.946792, 0.038844},
           {0.010853, 0.193991, 0.795156}}}},
        {VisionDeficiency::Tritanomaly,
         7,
         {{{1.193214, -0.109812, -0.083402},
           {-0.058496, 0.979410, 0.079086},
           {-0.002346, 0.403492, 0.598854}}}},
        {VisionDeficiency::Tritanomaly,
         10,
         {{{1.255528, -0.076749, -0.178779},
           {-0.078411, 0.930809, 0.147602},
           {0.004733, 0.691367, 0.303900}}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << deficiencyText(c.deficiency) << ' ' << c.severityTenths);
        expectMatrix(simulationMatrix(c.deficiency, c.severityTenths), c.matrix, "");
    }
}

TEST(VisionSimulationMatrix, EveryMatrixStartsAtIdentityAndKeepsGreysGrey)
{
    // The table's rows each sum to 1 within its six decimals, so a mistyped
    // entry in any of the matrices shows here.
    for (const VisionDeficiency deficiency : Anomalies) {
        SCOPED_TRACE(deficiencyText(deficiency));
        expectMatrix(simulationMatrix(deficiency, 0), Identity, "severity 0");
        for (int severity = 1; severity <= MaxSeverityTenths; ++severity)
            for (const auto &row : simulationMatrix(deficiency, severity))
                EXPECT_NEAR(row[0] + row[1] + row[2], 1.0, 1.5e-6) << "severity " << severity;
    }
}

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
    expectMatrix(simulationMatrix(static_cast<VisionDeficiency>(99), 10), Identity, "99");
}

double decodedByFormula(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int encodedByFormula(double linear)
{
    const double e =
        linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    return static_cast<int>(std::floor(e * 255.0 + 0.5));
}

TEST(VisionSimulationEncoding, DecodesEveryChannelByTheTransferFunction)
{
    for (int channel = 0; channel < 256; ++channel)
        EXPECT_DOUBLE_EQ(linearFromSrgb8(static_cast<std::uint8_t>(channel)),
                         decodedByFormula(channel))
            << channel;
}

TEST(VisionSimulationEncoding, EncodesToTheNearestStepLikeTheTransferFunction)
{
    // The encoder compares with precomputed step boundaries; a dense sweep of
    // linear values must give the bytes of the formula and its rounding.
    constexpr int Points = 1 << 20;
    int mismatches = 0;
    for (int i = 0; i <= Points; ++i) {
        const double linear = static_cast<double>(i) / Points;
        const int expected = encodedByFormula(linear);
        if (srgb8FromLinear(linear) != expected && ++mismatches <= 5)
            ADD_FAILURE() << "linear " << linear << " gives " << int{srgb8FromLinear(linear)}
                          << ", formula " << expected;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(VisionSimulationEncoding, ClampsOutsideZeroToOne)
{
    const struct {
        double linear;
        int byte;
    } cases[] = {
        {-0.0, 0},
        {-1e-9, 0},
        {-2.0, 0},
        {-std::numeric_limits<double>::infinity(), 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {1.0, 255},
        {1.000001, 255}, // white under a matrix whose row sums to 1.000001
        {3.0, 255},
        {std::numeric_limits<double>::infinity(), 255},
        {0.9999, 255}, // still nearer to 255 than to 254
        {0.995, 254},
    };
    for (const auto &c : cases)
        EXPECT_EQ(int{srgb8FromLinear(c.linear)}, c.byte) << c.linear;
}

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
    for (const auto &c : cases)
        EXPECT_EQ(simulate(rgb(c.color), c.simulation), rgb(c.simulated))
            << simulationName(c.simulation) << ' ' << testing::PrintToString(rgb(c.color));
}

TEST(VisionSimulate, FullDeficienciesMatchReferencePixels)
{
    // Black and white, the sample page's start colours (silver background,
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
        for (std::uint32_t hex = 0; hex <= 0xFFFFFF; ++hex) {
            const Rgb8 color = rgb(hex);
            if (!(simulate(color, simulation) == color) && ++mismatches <= 5)
                ADD_FAILURE() << deficiencyText(deficiency) << ' ' << testing::PrintToString(color)
                              << " became " << testing::PrintToString(simulate(color, simulation));
        }
        EXPECT_EQ(mismatches, 0) << deficiencyText(deficiency);
    }
}

TEST(VisionSimulationName, TitlesAndRunningText)
{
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
    for (const VisionDeficiency deficiency : Anomalies)
        for (int severity = 0; severity < MaxSeverityTenths; ++severity) {
            const VisionSimulation simulation{deficiency, severity};
            const std::string inText = std::string(deficiencyText(deficiency)) + ' ' +
                                       std::to_string(severity * 10) + " %";
            std::string title = inText;
            title[0] = static_cast<char>(title[0] - 'a' + 'A');
            EXPECT_EQ(simulationName(simulation), title);
            EXPECT_EQ(simulationNameInText(simulation), inText);
        }
}

} // namespace
