#pragma once

// The sRGB transfer function between channels (8-bit or real) and linear light.

#include <cstdint>

namespace velumo
{

/// The sRGB channel 0..255 decoded to linear light, 0..1.
double linearFromSrgb8(std::uint8_t channel) noexcept;

/// An sRGB component, 0..1 in gamut, decoded to linear light. Values outside
/// 0..1 are decoded by the mirrored, extended curve, as CSS does.
double linearFromSrgb(double component) noexcept;

/// Linear light encoded to an sRGB component: the inverse of linearFromSrgb.
double srgbFromLinear(double linear) noexcept;

/// Linear light encoded to an sRGB channel and rounded to the nearest step:
/// below 0 (and NaN) gives 0, above 1 gives 255.
std::uint8_t srgb8FromLinear(double linear) noexcept;

} // namespace velumo
