#include "core/SimulatedColor.h"

#include "core/Contrast.h"

#include <cstdint>
#include <gtest/gtest.h>

using namespace velumo;

namespace
{

// The program stores 0x00BBGGRR; the simulation takes red, green and blue.
Rgb8 channels(Color color)
{
    const auto bits = static_cast<std::uint32_t>(color);
    return {static_cast<std::uint8_t>(bits & 0xFF), static_cast<std::uint8_t>((bits >> 8) & 0xFF),
            static_cast<std::uint8_t>((bits >> 16) & 0xFF)};
}

Color stored(Rgb8 color)
{
    return color.red + color.green * 0x100 + color.blue * 0x10000;
}

constexpr VisionSimulation Simulations[] = {
    {VisionDeficiency::None},
    {VisionDeficiency::Protanomaly, 10},
    {VisionDeficiency::Deuteranomaly, 10},
    {VisionDeficiency::Tritanomaly, 10},
    {VisionDeficiency::Achromatopsia},
    {VisionDeficiency::Protanomaly, 3},
    {VisionDeficiency::Deuteranomaly, 6},
    {VisionDeficiency::Tritanomaly, 9},
};

// No channel equals another in most of them, so a swapped byte shows.
constexpr Color Colors[] = {0x00000000, 0x00FFFFFF, 0x00C0C0C0, 0x000000FF, 0x0000FF00,
                            0x00FF0000, 0x00800080, 0x004080FF, 0x00123456, 0x00E0A010};

TEST(SimulateColor, SimulatesRedGreenAndBlueInTheirOwnBytes)
{
    for (const VisionSimulation simulation : Simulations) {
        for (const Color color : Colors) {
            EXPECT_EQ(simulateColor(color, simulation),
                      stored(simulate(channels(color), simulation)))
                << std::hex << color << " with " << simulationName(simulation);
        }
    }
}

TEST(SimulateColor, KeepsTheTopByte)
{
    // A negative red component composes a colour whose top byte is FF.
    const VisionSimulation deuteranopia{VisionDeficiency::Deuteranomaly, 10};
    const Color seen = simulateColor(0x004080FF, deuteranopia);
    EXPECT_EQ(simulateColor(static_cast<Color>(0xFF4080FF), deuteranopia),
              static_cast<Color>(0xFF000000U | static_cast<std::uint32_t>(seen)));
    EXPECT_EQ(simulateColor(static_cast<Color>(0xFF4080FF), VisionSimulation{}),
              static_cast<Color>(0xFF4080FF));
}

TEST(SimulatedContrast, IsTheContrastOfTheSimulatedColours)
{
    for (const VisionSimulation simulation : Simulations) {
        for (const Color a : Colors) {
            for (const Color b : Colors) {
                const double expected = contrastRatio(stored(simulate(channels(a), simulation)),
                                                      stored(simulate(channels(b), simulation)));
                EXPECT_DOUBLE_EQ(simulatedContrastRatio(a, b, simulation), expected)
                    << std::hex << a << " on " << b << " with " << simulationName(simulation);
            }
        }
    }
}

TEST(SimulatedContrast, NormalVisionMeasuresTheColoursThemselves)
{
    for (const Color a : Colors) {
        for (const Color b : Colors)
            EXPECT_EQ(simulatedContrastRatio(a, b, VisionSimulation{}), contrastRatio(a, b));
    }
}

TEST(SimulatedContrast, FollowsWhatTheObserverSees)
{
    // Red looks dark to a protanope: red text on black loses a third of its
    // contrast, which the normal ratio does not show. A deuteranope sees it
    // brighter. The figures were worked out apart from this code, in Python,
    // from the paper's matrices: protanopia sees rgb(109, 95, 0), deuteranopia
    // rgb(163, 144, 0).
    const Color red = 0x000000FF;
    const Color black = 0x00000000;
    EXPECT_NEAR(contrastRatio(red, black), 5.252, 0.001);
    EXPECT_NEAR(simulatedContrastRatio(red, black, {VisionDeficiency::Protanomaly, 10}), 3.287,
                0.001);
    EXPECT_NEAR(simulatedContrastRatio(red, black, {VisionDeficiency::Deuteranomaly, 10}), 6.547,
                0.001);
    // Achromatopsia sees a grey of the same luminance, so only the rounding
    // of that grey to a step of 255 moves the ratio.
    for (const Color a : Colors) {
        for (const Color b : Colors) {
            EXPECT_NEAR(simulatedContrastRatio(a, b, {VisionDeficiency::Achromatopsia}),
                        contrastRatio(a, b), 0.05)
                << std::hex << a << " on " << b;
        }
    }
}

} // namespace
