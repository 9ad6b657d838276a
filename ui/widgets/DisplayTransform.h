#pragma once

#include "core/ColorLogic.h"
#include "core/SimulatedColor.h"
#include "core/VisionSimulation.h"

#include <functional>

namespace velumo
{

// How a widget draws a color it holds, such as a simulation of color
// vision; what it holds, and reports, stays the color it was given. Empty
// draws every color as it is.
using DisplayTransform = std::function<Color(Color)>;

inline Color displayed(const DisplayTransform &transform, Color color)
{
    return transform ? transform(color) : color;
}

// Draws colors as the simulated vision sees them; normal vision draws them as they are.
inline DisplayTransform seenWith(VisionSimulation simulation)
{
    if (simulation.deficiency == VisionDeficiency::None)
        return {};
    return [simulation](Color color) {
        return simulateColor(color, simulation);
    };
}

} // namespace velumo
