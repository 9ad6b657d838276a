/*
 * Shows a color as an observer with a color vision deficiency sees it. The 8-bit channels are
 * decoded to linear light, mixed by a 3x3 matrix picked by kind and severity, and encoded to 8
 * bits again; achromatopsia takes a grey of the color's luminance instead. Contrast is measured
 * after both colors have gone this way. Names are looked up by the same kind and clamped severity,
 * so a name and a simulated color made from one setting agree. The tables here are constants, so
 * calls may come in any order.
 */
#include "core/VisionSimulation.h"

#include "core/Contrast.h"
#include "core/Srgb.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace velumo
{

namespace
{

using SeverityMatrices = std::array<ColorMatrix, MaxSeverityTenths + 1>;

// The matrices of Machado, Oliveira and Fernandes (2009), from the authors'
// supplementary table of precomputed matrices for severities 0.0 to 1.0 in steps
// of 0.1, with the table's six decimals; indexed by severity in tenths.
constexpr SeverityMatrices ProtanomalyMatrices{{
    {{{1.000000, 0.000000, -0.000000},
      {0.000000, 1.000000, 0.000000},
      {-0.000000, -0.000000, 1.000000}}},
    {{{0.856167, 0.182038, -0.038205},
      {0.029342, 0.955115, 0.015544},
      {-0.002880, -0.001563, 1.004443}}},
    {{{0.734766, 0.334872, -0.069637},
      {0.051840, 0.919198, 0.028963},
      {-0.004928, -0.004209, 1.009137}}},
    {{{0.630323, 0.465641, -0.095964},
      {0.069181, 0.890046, 0.040773},
      {-0.006308, -0.007724, 1.014032}}},
    {{{0.539009, 0.579343, -0.118352},
      {0.082546, 0.866121, 0.051332},
      {-0.007136, -0.011959, 1.019095}}},
    {{{0.458064, 0.679578, -0.137642},
      {0.092785, 0.846313, 0.060902},
      {-0.007494, -0.016807, 1.024301}}},
    {{{0.385450, 0.769005, -0.154455},
      {0.100526, 0.829802, 0.069673},
      {-0.007442, -0.022190, 1.029632}}},
    {{{0.319627, 0.849633, -0.169261},
      {0.106241, 0.815969, 0.077790},
      {-0.007025, -0.028051, 1.035076}}},
    {{{0.259411, 0.923008, -0.182420},
      {0.110296, 0.804340, 0.085364},
      {-0.006276, -0.034346, 1.040622}}},
    {{{0.203876, 0.990338, -0.194214},
      {0.112975, 0.794542, 0.092483},
      {-0.005222, -0.041043, 1.046265}}},
    {{{0.152286, 1.052583, -0.204868},
      {0.114503, 0.786281, 0.099216},
      {-0.003882, -0.048116, 1.051998}}},
}};

// Each row gives one seen channel from the linear red, green and blue. Pure red (1, 0, 0) at index
// 10 therefore yields the first column, 0.367322, 0.280085 and -0.011820, and the encoding raises
// the last to 0.
constexpr SeverityMatrices DeuteranomalyMatrices{{
    {{{1.000000, 0.000000, -0.000000},
      {0.000000, 1.000000, 0.000000},
      {-0.000000, -0.000000, 1.000000}}},
    {{{0.866435, 0.177704, -0.044139},
      {0.049567, 0.939063, 0.011370},
      {-0.003453, 0.007233, 0.996220}}},
    {{{0.760729, 0.319078, -0.079807},
      {0.090568, 0.889315, 0.020117},
      {-0.006027, 0.013325, 0.992702}}},
    {{{0.675425, 0.433850, -0.109275},
      {0.125303, 0.847755, 0.026942},
      {-0.007950, 0.018572, 0.989378}}},
    {{{0.605511, 0.528560, -0.134071},
      {0.155318, 0.812366, 0.032316},
      {-0.009376, 0.023176, 0.986200}}},
    {{{0.547494, 0.607765, -0.155259},
      {0.181692, 0.781742, 0.036566},
      {-0.010410, 0.027275, 0.983136}}},
    {{{0.498864, 0.674741, -0.173604},
      {0.205199, 0.754872, 0.039929},
      {-0.011131, 0.030969, 0.980162}}},
    {{{0.457771, 0.731899, -0.189670},
      {0.226409, 0.731012, 0.042579},
      {-0.011595, 0.034333, 0.977261}}},
    {{{0.422823, 0.781057, -0.203881},
      {0.245752, 0.709602, 0.044646},
      {-0.011843, 0.037423, 0.974421}}},
    {{{0.392952, 0.823610, -0.216562},
      {0.263559, 0.690210, 0.046232},
      {-0.011910, 0.040281, 0.971630}}},
    {{{0.367322, 0.860646, -0.227968},
      {0.280085, 0.672501, 0.047413},
      {-0.011820, 0.042940, 0.968881}}},
}};

// The coefficients of each row add up to 1 within about a millionth, so greys stay grey. Single
// coefficients may still pass 1: pure red at index 10 gives a linear red of 1.255528, which is
// encoded as 255.
constexpr SeverityMatrices TritanomalyMatrices{{
    {{{1.000000, 0.000000, -0.000000},
      {0.000000, 1.000000, 0.000000},
      {-0.000000, -0.000000, 1.000000}}},
    {{{0.926670, 0.092514, -0.019184},
      {0.021191, 0.964503, 0.014306},
      {0.008437, 0.054813, 0.936750}}},
    {{{0.895720, 0.133330, -0.029050},
      {0.029997, 0.945400, 0.024603},
      {0.013027, 0.104707, 0.882266}}},
    {{{0.905871, 0.127791, -0.033662},
      {0.026856, 0.941251, 0.031893},
      {0.013410, 0.148296, 0.838294}}},
    {{{0.948035, 0.089490, -0.037526},
      {0.014364, 0.946792, 0.038844},
      {0.010853, 0.193991, 0.795156}}},
    {{{1.017277, 0.027029, -0.044306},
      {-0.006113, 0.958479, 0.047634},
      {0.006379, 0.248708, 0.744913}}},
    {{{1.104996, -0.046633, -0.058363},
      {-0.032137, 0.971635, 0.060503},
      {0.001336, 0.317922, 0.680742}}},
    {{{1.193214, -0.109812, -0.083402},
      {-0.058496, 0.979410, 0.079086},
      {-0.002346, 0.403492, 0.598854}}},
    {{{1.257728, -0.139648, -0.118081},
      {-0.078003, 0.975409, 0.102594},
      {-0.003316, 0.501214, 0.502102}}},
    {{{1.278864, -0.125333, -0.153531},
      {-0.084748, 0.957674, 0.127074},
      {-0.000989, 0.601151, 0.399838}}},
    {{{1.255528, -0.076749, -0.178779},
      {-0.078411, 0.930809, 0.147602},
      {0.004733, 0.691367, 0.303900}}},
}};

// Stands in where no matrix applies. It has static storage like the tables, so a reference to it
// stays valid after the call.
constexpr ColorMatrix Identity{{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};

// Keeps the index inside the eleven entries of a table: -3 becomes 0 and 12 becomes 10. Matrices
// and names both go through here, so a severity out of range gets a matching pair.
int clampedSeverity(int severityTenths)
{
    return std::clamp(severityTenths, 0, MaxSeverityTenths);
}

// The two spellings of one name, for use on its own and within a sentence. The views point at
// string literals, so they never dangle.
struct Names {
    std::string_view title;
    std::string_view inText;
};

using SeverityNames = std::array<Names, MaxSeverityTenths + 1>;

// The position is the severity in tenths, so the order must follow that of the matrices. The last
// entry, full severity, has a word of its own instead of a percentage.
constexpr SeverityNames ProtanomalyNames{{
    {"Protanomaly 0 %", "protanomaly 0 %"},
    {"Protanomaly 10 %", "protanomaly 10 %"},
    {"Protanomaly 20 %", "protanomaly 20 %"},
    {"Protanomaly 30 %", "protanomaly 30 %"},
    {"Protanomaly 40 %", "protanomaly 40 %"},
    {"Protanomaly 50 %", "protanomaly 50 %"},
    {"Protanomaly 60 %", "protanomaly 60 %"},
    {"Protanomaly 70 %", "protanomaly 70 %"},
    {"Protanomaly 80 %", "protanomaly 80 %"},
    {"Protanomaly 90 %", "protanomaly 90 %"},
    {"Protanopia", "protanopia"},
}};

constexpr SeverityNames DeuteranomalyNames{{
    {"Deuteranomaly 0 %", "deuteranomaly 0 %"},
    {"Deuteranomaly 10 %", "deuteranomaly 10 %"},
    {"Deuteranomaly 20 %", "deuteranomaly 20 %"},
    {"Deuteranomaly 30 %", "deuteranomaly 30 %"},
    {"Deuteranomaly 40 %", "deuteranomaly 40 %"},
    {"Deuteranomaly 50 %", "deuteranomaly 50 %"},
    {"Deuteranomaly 60 %", "deuteranomaly 60 %"},
    {"Deuteranomaly 70 %", "deuteranomaly 70 %"},
    {"Deuteranomaly 80 %", "deuteranomaly 80 %"},
    {"Deuteranomaly 90 %", "deuteranomaly 90 %"},
    {"Deuteranopia", "deuteranopia"},
}};

constexpr SeverityNames TritanomalyNames{{
    {"Tritanomaly 0 %", "tritanomaly 0 %"},
    {"Tritanomaly 10 %", "tritanomaly 10 %"},
    {"Tritanomaly 20 %", "tritanomaly 20 %"},
    {"Tritanomaly 30 %", "tritanomaly 30 %"},
    {"Tritanomaly 40 %", "tritanomaly 40 %"},
    {"Tritanomaly 50 %", "tritanomaly 50 %"},
    {"Tritanomaly 60 %", "tritanomaly 60 %"},
    {"Tritanomaly 70 %", "tritanomaly 70 %"},
    {"Tritanomaly 80 %", "tritanomaly 80 %"},
    {"Tritanomaly 90 %", "tritanomaly 90 %"},
    {"Tritanopia", "tritanopia"},
}};

constexpr Names NormalVisionNames{"Normal vision", "normal vision"};
constexpr Names AchromatopsiaNames{"Achromatopsia", "achromatopsia"};

// The severity is clamped for every kind but picks an entry only for the three that have degrees.
// Without a default label, a compiler can warn when a new kind is left out.
const Names &names(VisionSimulation simulation)
{
    const auto severity = static_cast<std::size_t>(clampedSeverity(simulation.severityTenths));
    switch (simulation.deficiency) {
    case VisionDeficiency::Protanomaly:
        return ProtanomalyNames[severity];
    case VisionDeficiency::Deuteranomaly:
        return DeuteranomalyNames[severity];
    case VisionDeficiency::Tritanomaly:
        return TritanomalyNames[severity];
    case VisionDeficiency::Achromatopsia:
        return AchromatopsiaNames;
    case VisionDeficiency::None:
        break;
    }
    return NormalVisionNames;
}

} // namespace

const ColorMatrix &simulationMatrix(VisionDeficiency deficiency, int severityTenths) noexcept
{
    const auto severity = static_cast<std::size_t>(clampedSeverity(severityTenths));
    switch (deficiency) {
    case VisionDeficiency::Protanomaly:
        return ProtanomalyMatrices[severity];
    case VisionDeficiency::Deuteranomaly:
        return DeuteranomalyMatrices[severity];
    case VisionDeficiency::Tritanomaly:
        return TritanomalyMatrices[severity];
    case VisionDeficiency::None:
    case VisionDeficiency::Achromatopsia:
        break;
    }
    // Achromatopsia gets the identity too, which is not how it is seen: its grey comes from
    // simulate(), so callers that need it must not rely on the matrix.
    return Identity;
}

Rgb simulate(Rgb color, VisionSimulation simulation) noexcept
{
    switch (simulation.deficiency) {
    case VisionDeficiency::Protanomaly:
    case VisionDeficiency::Deuteranomaly:
    case VisionDeficiency::Tritanomaly: {
        // The matrices work on linear light, not on encoded channels. All three channels are
        // decoded up front because each row mixes all of them.
        const std::array<double, 3> linear{linearFromSrgb8(color.red), linearFromSrgb8(color.green),
                                           linearFromSrgb8(color.blue)};
        // The search in Readable.cpp bounds this sum by adding the same terms in the same order. A
        // change to the formula or to the rounding has to be made there as well, or its bounds may
        // exclude a color that is readable.
        const auto seen = [&linear](const std::array<double, 3> &row) {
            // The encoding clamps to 0..1: a matrix may carry a saturated
            // color outside the sRGB gamut.
            return srgb8FromLinear(row[0] * linear[0] + row[1] * linear[1] + row[2] * linear[2]);
        };
        const ColorMatrix &m = simulationMatrix(simulation.deficiency, simulation.severityTenths);
        return {seen(m[0]), seen(m[1]), seen(m[2])};
    }
    case VisionDeficiency::Achromatopsia: {
        // The severity is not read here. Rounding the luminance to an 8-bit grey means that
        // contrast between simulated colors can differ slightly from that between the originals.
        const std::uint8_t grey = srgb8FromLinear(relativeLuminance(color));
        return {grey, grey, grey};
    }
    case VisionDeficiency::None:
        break;
    }
    // Returned as it came, with no trip through linear light.
    return color;
}

double simulatedContrastRatio(Rgb a, Rgb b, VisionSimulation simulation) noexcept
{
    // Both colors are rounded to 8 bits before the ratio is taken. The search in Readable.cpp
    // repeats this with a background simulated once, so the two must keep to the same steps.
    return contrastRatio(simulate(a, simulation), simulate(b, simulation));
}

std::string_view simulationName(VisionSimulation simulation) noexcept
{
    // Tritanomaly with severity 4 gives "Tritanomaly 40 %", and with 10 or more "Tritanopia".
    return names(simulation).title;
}

std::string_view simulationNameInText(VisionSimulation simulation) noexcept
{
    return names(simulation).inText;
}

} // namespace velumo
