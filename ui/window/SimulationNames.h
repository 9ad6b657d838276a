#pragma once

#include "core/VisionSimulation.h"

#include <QString>

namespace velumo
{

// A simulation's name in the user's language, with its severity as the
// locale writes numbers: "Protanomaly 60 %", "Deuteranopia", "Normal vision".
QString shownSimulationName(VisionSimulation simulation);

// The same name for running text: "protanomaly 60 %", "deuteranopia".
QString shownSimulationNameInText(VisionSimulation simulation);

} // namespace velumo
