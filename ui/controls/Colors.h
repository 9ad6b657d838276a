#pragma once

#include "core/ColorLogic.h"

namespace velumo
{

// The colours the windows are designed with.
inline constexpr TColor clBlack = 0x00000000;
inline constexpr TColor clPurple = 0x00800080;
inline constexpr TColor clSilver = 0x00C0C0C0;
inline constexpr TColor clRed = 0x000000FF;
inline constexpr TColor clBlue = 0x00FF0000;

} // namespace velumo
