#pragma once

#include "core/Color.h"
#include "core/VisionSimulation.h"

#include <functional>

namespace velumo
{

// How a widget draws a color it holds, such as a simulation of color
// vision; what it holds, and reports, stays the color it was given. Empty
// draws every color as it is.
using DisplayTransform = std::function<Rgb(Rgb)>;

inline Rgb displayed(const DisplayTransform &transform, Color color)
{
    return transform ? transform(rgbOf(color)) : rgbOf(color);
}

// Draws colors as the simulated vision sees them; normal vision draws them as they are.
inline DisplayTransform seenWith(VisionSimulation simulation)
{
    if (simulation.deficiency == VisionDeficiency::None)
        return {};
    return [simulation](Rgb color) {
        return simulate(color, simulation);
    };
}

} // namespace velumo
