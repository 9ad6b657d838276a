/*
 * Holds the sRGB conversions against the transfer function, written out a second time here as two
 * small reference helpers. One helper decodes a byte and the other encodes a linear value; the
 * tests compare library results with them over all 256 bytes and a dense grid of linear values.
 * The rest pins down clamping, the round trip of bytes and the curve beyond 0..1.
 */
#include "core/Srgb.h"

#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

using namespace velumo;

namespace
{

double decodedByFormula(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Does not clamp, so pass only values in 0..1. Adding 0.5 before floor rounds to the nearest step,
// ties upward: 187.5 becomes 188.
int encodedByFormula(double linear)
{
    const double e =
        linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
    return static_cast<int>(std::floor(e * 255.0 + 0.5));
}

TEST(Srgb, DecodesEveryChannelByTheTransferFunction)
{
    for (int channel = 0; channel < 256; ++channel)
        EXPECT_DOUBLE_EQ(linearFromSrgb8(static_cast<std::uint8_t>(channel)),
                         decodedByFormula(channel))
            << channel;
}

TEST(Srgb, EncodesToTheNearestStepLikeTheTransferFunction)
{
    // The encoder compares with precomputed step boundaries; a dense sweep of
    // linear values must give the bytes of the formula and its rounding.
    constexpr int Points = 1 << 20;
    // Counting keeps a broken encoder from printing up to a million failures: five samples are
    // shown, then the total.
    int mismatches = 0;
    for (int i = 0; i <= Points; ++i) {
        const double linear = static_cast<double>(i) / Points;
        const int expected = encodedByFormula(linear);
        if (srgb8FromLinear(linear) != expected && ++mismatches <= 5)
            ADD_FAILURE() << "linear " << linear << " gives " << int{srgb8FromLinear(linear)}
                          << ", formula " << expected;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(Srgb, ClampsOutsideZeroToOne)
{
    // Near the top, 0.9999 encodes to about 254.99 steps and rounds to 255, while 0.995 gives
    // about 254.44 and rounds to 254.
    const struct {
        double linear;
        int byte;
    } cases[] = {
        {-0.0, 0},
        {-1e-9, 0},
        {-2.0, 0},
        {-std::numeric_limits<double>::infinity(), 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
        {1.0, 255},
        {1.000001, 255}, // white under a matrix whose row sums to 1.000001
        {3.0, 255},
        {std::numeric_limits<double>::infinity(), 255},
        {0.9999, 255}, // still nearer to 255 than to 254
        {0.995, 254},
    };
    for (const auto &c : cases)
        EXPECT_EQ(int{srgb8FromLinear(c.linear)}, c.byte) << c.linear;
}

TEST(Srgb, EveryChannelComesBackFromItsLinearValue)
{
    for (int channel = 0; channel < 256; ++channel)
        EXPECT_EQ(int{srgb8FromLinear(linearFromSrgb8(static_cast<std::uint8_t>(channel)))},
                  channel);
}

// The real-valued curve, which CSS extends past 0..1 by mirroring it at 0.
TEST(Srgb, RealValuedCurveIsExtendedAndInverse)
{
    // Components run from -1.5 to 1.5, so both extensions are covered.
    for (int i = -300; i <= 300; ++i) {
        const double component = i / 200.0;
        const double linear = linearFromSrgb(component);
        EXPECT_NEAR(srgbFromLinear(linear), component, 1e-12) << component;
        EXPECT_DOUBLE_EQ(linearFromSrgb(-component), -linear) << component;
    }
    for (int channel = 0; channel < 256; ++channel)
        EXPECT_DOUBLE_EQ(linearFromSrgb(channel / 255.0), decodedByFormula(channel));
    EXPECT_DOUBLE_EQ(linearFromSrgb(2), std::pow(2.055 / 1.055, 2.4));
}

} // namespace
