#pragma once

// How a colour looks to someone with a colour vision deficiency: the model of
// Machado, Oliveira and Fernandes (2009), "A Physiologically-based Model for
// Simulation of Color Vision Deficiency", applied to linear sRGB, and a grey of
// the same relative luminance for achromatopsia.

#include <array>
#include <cstdint>
#include <string_view>

namespace velumo
{

/// An sRGB colour, each channel 0..255.
struct Rgb8 {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(const Rgb8 &, const Rgb8 &) = default;
};

/// The kinds of colour vision that can be simulated; a full anomaly (severity 10)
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

/// The sRGB channel 0..255 decoded to linear light, 0..1.
double linearFromSrgb8(std::uint8_t channel) noexcept;

/// Linear light encoded to an sRGB channel and rounded to the nearest step:
/// below 0 (and NaN) gives 0, above 1 gives 255.
std::uint8_t srgb8FromLinear(double linear) noexcept;

/// The colour as the simulated vision sees it.
Rgb8 simulate(Rgb8 color, VisionSimulation simulation) noexcept;

/// The name for a title or a menu: "Normal vision", "Protanomaly 60 %",
/// "Protanopia", "Achromatopsia". An anomaly at severity 0 keeps its name
/// ("Deuteranomaly 0 %") although it looks like normal vision.
std::string_view simulationName(VisionSimulation simulation) noexcept;

/// The same name for running text: "normal vision", "protanomaly 60 %", "protanopia".
std::string_view simulationNameInText(VisionSimulation simulation) noexcept;

} // namespace velumo
