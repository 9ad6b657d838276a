/*
 * Unpacks a packed color, with red in its lowest byte, into channels for the simulation and packs
 * the result again, so that contrast can be measured between packed colors as well.
 */
#include "core/SimulatedColor.h"

#include "core/Contrast.h"

#include <cstdint>

namespace velumo
{

Color simulateColor(Color color, VisionSimulation simulation) noexcept
{
    if (simulation.deficiency == VisionDeficiency::None)
        return color;
    const auto bits = static_cast<std::uint32_t>(color);
    const Rgb8 seen =
        simulate({static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
                  static_cast<std::uint8_t>(bits >> 16)},
                 simulation);
    // For example, 0x00FF8000 enters the simulation as red 0, green 128, blue 255.
    return static_cast<Color>((bits & 0xFF000000U) | seen.red | (seen.green << 8) |
                              (static_cast<std::uint32_t>(seen.blue) << 16));
}

double simulatedContrastRatio(Color a, Color b, VisionSimulation simulation) noexcept
{
    return contrastRatio(simulateColor(a, simulation), simulateColor(b, simulation));
}

} // namespace velumo
