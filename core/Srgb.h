#pragma once

// The sRGB transfer function between 8-bit channels and linear light.

#include <cstdint>

namespace velumo
{

/// The sRGB channel 0..255 decoded to linear light, 0..1.
double linearFromSrgb8(std::uint8_t channel) noexcept;

/// Linear light encoded to an sRGB channel and rounded to the nearest step:
/// below 0 (and NaN) gives 0, above 1 gives 255.
std::uint8_t srgb8FromLinear(double linear) noexcept;

} // namespace velumo
