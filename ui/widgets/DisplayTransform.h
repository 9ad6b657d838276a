#pragma once

#include "core/ColorLogic.h"

#include <functional>

namespace velumo
{

// How a widget draws a colour it holds, such as a simulation of colour
// vision; what it holds, and reports, stays the colour it was given. Empty
// draws every colour as it is.
using DisplayTransform = std::function<Color(Color)>;

inline Color displayed(const DisplayTransform &transform, Color color)
{
    return transform ? transform(color) : color;
}

} // namespace velumo
