#pragma once

// How a color looks to someone with a color vision deficiency: the model of
// Machado, Oliveira and Fernandes (2009), "A Physiologically-based Model for
// Simulation of Color Vision Deficiency", applied to linear sRGB, and a grey of
// the same relative luminance for achromatopsia; and the contrast such an
// observer measures.

#include "core/Color.h"

#include <array>
#include <string_view>

namespace velumo
{

/// The kinds of color vision that can be simulated; a full anomaly (severity 10)
/// is the matching dichromacy: protanopia, deuteranopia or tritanopia.
enum class VisionDeficiency { None, Protanomaly, Deuteranomaly, Tritanomaly, Achromatopsia };

/// The highest severity, in tenths: the dichromacy.
inline constexpr int MaxSeverityTenths = 10;

/// A deficiency and its severity in tenths, 0 (normal vision) to 10; values
/// outside count as the nearer end. None and Achromatopsia ignore the severity.
struct VisionSimulation {
    VisionDeficiency deficiency = VisionDeficiency::None;
    int severityTenths = MaxSeverityTenths;
};

/// A 3x3 matrix by rows: each output channel is a row times (red, green, blue).
using ColorMatrix = std::array<std::array<double, 3>, 3>;

/// The paper's matrix for an anomaly at a severity (clamped to 0..10); the
/// identity for None, Achromatopsia and any other value.
const ColorMatrix &simulationMatrix(VisionDeficiency deficiency, int severityTenths) noexcept;

/// The color as the simulated vision sees it.
Rgb simulate(Rgb color, VisionSimulation simulation) noexcept;

/// The contrast between two colors as the simulated vision sees them: the
/// ratio of the two simulated colors, which may differ from the ratio of the
/// colors themselves, since a simulated observer sees another luminance.
double simulatedContrastRatio(Rgb a, Rgb b, VisionSimulation simulation) noexcept;

/// The name for a title or a menu: "Normal vision", "Protanomaly 60 %",
/// "Protanopia", "Achromatopsia". An anomaly at severity 0 keeps its name
/// ("Deuteranomaly 0 %") although it looks like normal vision.
std::string_view simulationName(VisionSimulation simulation) noexcept;

/// The same name for running text: "normal vision", "protanomaly 60 %", "protanopia".
std::string_view simulationNameInText(VisionSimulation simulation) noexcept;

} // namespace velumo
