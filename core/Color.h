#pragma once

// The program's color values: the stored value the generated code is written
// from, the three channels every other feature works on, and the sixteen
// colors that have names.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace velumo
{

// An RGB color as 0x00BBGGRR: red in bits 0-7, green 8-15, blue 16-23.
using Color = std::int32_t;

/// A color as three 8-bit sRGB channels.
struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(const Rgb &, const Rgb &) = default;
};

/// The channels of a stored color; the top byte, which out-of-range
/// components can set, is ignored.
constexpr Rgb rgbOf(Color color) noexcept
{
    const auto bits = static_cast<std::uint32_t>(color);
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16)};
}

/// The stored value of three channels, top byte 0.
constexpr Color colorOf(Rgb rgb) noexcept
{
    return static_cast<Color>(std::uint32_t{rgb.red} | std::uint32_t{rgb.green} << 8 |
                              std::uint32_t{rgb.blue} << 16);
}

struct NamedColor {
    std::string_view name;
    Color value;
};

// The sixteen colors that have names; no other value is ever written by name.
inline constexpr std::array<NamedColor, 16> NamedColors{{
    {"Black", 0x00000000},
    {"Maroon", 0x00000080},
    {"Green", 0x00008000},
    {"Olive", 0x00008080},
    {"Navy", 0x00800000},
    {"Purple", 0x00800080},
    {"Teal", 0x00808000},
    {"Gray", 0x00808080},
    {"Silver", 0x00C0C0C0},
    {"Red", 0x000000FF},
    {"Lime", 0x0000FF00},
    {"Yellow", 0x0000FFFF},
    {"Blue", 0x00FF0000},
    {"Fuchsia", 0x00FF00FF},
    {"Aqua", 0x00FFFF00},
    {"White", 0x00FFFFFF},
}};

// The name of a color whose value equals a table entry exactly, top byte
// included.
std::optional<std::string_view> colorName(Color color) noexcept;

} // namespace velumo
