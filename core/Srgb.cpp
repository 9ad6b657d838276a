#include "core/Srgb.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

namespace velumo
{

namespace
{

// Slices of 0..1 whose first step is kept. The encoding is steepest at 0, at
// 12.92 * 255 steps per unit, so a slice of 1/4096 holds at most one step
// boundary and a value lies in its slice's first step or the next.
constexpr std::size_t Slices = 4096;

struct Tables {
    // A slider step simulates the whole sample page and a tooltip computes
    // several ratios: a lookup per channel spares the powers.
    std::array<double, 256> linear{};
    // Encoding rounds to the nearest step, so step v begins where the encoded
    // value reaches v - 0.5: comparing the linear value with these boundaries
    // gives the same byte as the power and the rounding, without either. The
    // last entry lies past every value, so step 255 needs no test of its own.
    std::array<double, 257> stepStarts{};
    // The step at the start of each slice.
    std::array<std::uint8_t, Slices> firstStepOfSlice{};
};

// Built on first use, so that no other file's start-up code can find it empty.
const Tables &tables()
{
    static const Tables built = [] {
        Tables t;
        for (std::size_t i = 0; i < t.linear.size(); ++i)
            t.linear[i] = linearFromSrgb(static_cast<double>(i) / 255.0);
        for (std::size_t v = 1; v < 256; ++v)
            t.stepStarts[v] = linearFromSrgb((static_cast<double>(v) - 0.5) / 255.0);
        t.stepStarts[256] = std::numeric_limits<double>::infinity();
        std::size_t step = 0;
        for (std::size_t i = 0; i < Slices; ++i) {
            const double start = static_cast<double>(i) / Slices;
            while (t.stepStarts[step + 1] <= start)
                ++step;
            t.firstStepOfSlice[i] = static_cast<std::uint8_t>(step);
        }
        return t;
    }();
    return built;
}

} // namespace

double linearFromSrgb(double component) noexcept
{
    const double magnitude = std::abs(component);
    const double linear =
        magnitude <= 0.04045 ? magnitude / 12.92 : std::pow((magnitude + 0.055) / 1.055, 2.4);
    return std::copysign(linear, component);
}

double srgbFromLinear(double linear) noexcept
{
    const double magnitude = std::abs(linear);
    const double component =
        magnitude <= 0.0031308 ? magnitude * 12.92 : 1.055 * std::pow(magnitude, 1 / 2.4) - 0.055;
    return std::copysign(component, linear);
}

double linearFromSrgb8(std::uint8_t channel) noexcept
{
    return tables().linear[channel];
}

std::uint8_t srgb8FromLinear(double linear) noexcept
{
    // Written so that NaN, which fails every comparison, gives 0.
    if (!(linear > 0.0))
        return 0;
    if (linear >= 1.0)
        return 255;
    const Tables &t = tables();
    const std::size_t step = t.firstStepOfSlice[static_cast<std::size_t>(linear * Slices)];
    return static_cast<std::uint8_t>(step + (t.stepStarts[step + 1] <= linear ? 1 : 0));
}

} // namespace velumo
