#pragma once

// The simulation of colour vision applied to the program's own colours
// (0x00BBGGRR), and the contrast a simulated observer would measure.

#include "core/ColorLogic.h"
#include "core/VisionSimulation.h"

namespace velumo
{

// The colour as the simulated vision sees it; the top byte is kept as it is.
Color simulateColor(Color color, VisionSimulation simulation) noexcept;

// The contrast between two colours as the simulated vision sees them: the
// ratio of the two simulated colours, which may differ from the ratio of the
// colours themselves, since a simulated observer sees another luminance.
double simulatedContrastRatio(Color a, Color b, VisionSimulation simulation) noexcept;

} // namespace velumo
