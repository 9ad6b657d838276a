#include "core/CssColorWriters.h"

#include "core/ColorSpaces.h"
#include "core/CssChannels.h"
#include "core/Srgb.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace velumo
{

namespace
{

void appendUnsigned(std::string &out, unsigned value)
{
    std::array<char, 12> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

// Room for more zeros before the digits than any count of decimals needs.
constexpr std::size_t zeroRoom = 16;

// scaled / 10^decimals with no trailing zeros; scaled is not negative.
void appendDecimal(std::string &out, long long scaled, int decimals)
{
    std::array<char, 40> buffer{};
    buffer.fill('0');
    const auto result =
        std::to_chars(buffer.data() + zeroRoom, buffer.data() + buffer.size(), scaled);
    const char *end = result.ptr;
    const char *point = end - decimals;
    const char *begin = std::min<const char *>(buffer.data() + zeroRoom, point - 1);
    const char *last = end;
    while (last > point && last[-1] == '0')
        --last;
    out.append(begin, point);
    if (last > point) {
        out += '.';
        out.append(point, last);
    }
}

constexpr std::array<double, 10> powersOfTen{1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
constexpr int maxDecimals = static_cast<int>(powersOfTen.size()) - 1;
static_assert(maxDecimals < static_cast<int>(zeroRoom));

// One component rounded to some decimals, as the parser will read its text.
struct Rounded {
    long long scaled = 0;
    int decimals = 0;

    // scaled and the power are exact doubles, so this quotient is the correctly
    // rounded value of the decimal text, as from_chars gives it.
    double value() const noexcept { return static_cast<double>(scaled) / powersOfTen[decimals]; }
};

Rounded roundTo(double value, int decimals, long long wrapAt) noexcept
{
    const double scale = powersOfTen[static_cast<std::size_t>(decimals)];
    long long scaled = std::llround(value * scale);
    if (wrapAt > 0 && scaled >= wrapAt * static_cast<long long>(scale))
        scaled = 0;
    return {scaled, decimals};
}

// The three components rounded to the fewest decimals that serve all three,
// then to fewer still for each on its own, as long as readsBack holds.
template <typename ReadsBack>
std::array<Rounded, 3> fewestDecimals(const std::array<double, 3> &exact,
                                      const std::array<long long, 3> &wrapAt, ReadsBack readsBack)
{
    const auto roundAll = [&](int decimals) {
        return std::array<Rounded, 3>{roundTo(exact[0], decimals, wrapAt[0]),
                                      roundTo(exact[1], decimals, wrapAt[1]),
                                      roundTo(exact[2], decimals, wrapAt[2])};
    };
    int decimals = 0;
    while (decimals < maxDecimals && !readsBack(roundAll(decimals)))
        ++decimals;
    auto parts = roundAll(decimals);
    for (bool shortened = true; shortened;) {
        shortened = false;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            for (int fewer = 0; fewer < parts[i].decimals; ++fewer) {
                auto trial = parts;
                trial[i] = roundTo(exact[i], fewer, wrapAt[i]);
                if (readsBack(trial)) {
                    parts = trial;
                    shortened = true;
                    break;
                }
            }
        }
    }
    return parts;
}

// name(a b c), each part followed by its unit.
std::string functionText(const char *name, const std::array<Rounded, 3> &parts,
                         const std::array<const char *, 3> &units)
{
    std::string out = name;
    out += '(';
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            out += ' ';
        appendDecimal(out, parts[i].scaled, parts[i].decimals);
        out += units[i];
    }
    out += ')';
    return out;
}

} // namespace

std::string cssRgb(Rgb color)
{
    std::string out = "rgb(";
    appendUnsigned(out, color.red);
    out += ' ';
    appendUnsigned(out, color.green);
    out += ' ';
    appendUnsigned(out, color.blue);
    out += ')';
    return out;
}

std::string cssHsl(Rgb color)
{
    const int r = color.red, g = color.green, b = color.blue;
    const int high = std::max({r, g, b});
    const int low = std::min({r, g, b});
    const int range = high - low;
    const int sum = high + low;
    std::array<double, 3> exact{0, 0, sum * 100.0 / 510}; // hue, saturation, lightness
    if (range > 0) {
        exact[1] = range * 100.0 / std::min(sum, 510 - sum);
        double sixths = 0;
        if (high == r)
            sixths = static_cast<double>(g - b) / range;
        else if (high == g)
            sixths = static_cast<double>(b - r) / range + 2;
        else
            sixths = static_cast<double>(r - g) / range + 4;
        exact[0] = cssparse::normalizeHue(sixths * 60);
    }
    const auto parts = fewestDecimals(exact, {360, 0, 0}, [&](const std::array<Rounded, 3> &p) {
        return cssparse::hslToRgb(p[0].value(), p[1].value(), p[2].value()) == color;
    });
    return functionText("hsl", parts, {"", "%", "%"});
}

std::string cssOklch(Rgb color)
{
    const Components linear{linearFromSrgb8(color.red), linearFromSrgb8(color.green),
                            linearFromSrgb8(color.blue)};
    const Components lch = polarFromRectangular(oklabFromLinearSrgb(linear));
    const double hue = cssparse::normalizeHue(lch[2]);
    // Read back as the reader reads oklch(). The text must lie in sRGB (but
    // for rounding noise): a browser that clips rather than gamut maps would
    // show another color for one outside it.
    auto parts = fewestDecimals({std::clamp(lch[0], 0.0, 1.0), lch[1], hue}, {0, 0, 360},
                                [&](const std::array<Rounded, 3> &p) {
                                    const SrgbInGamut srgb =
                                        mapIntoSrgb(ColorSpace::Oklch,
                                                    {p[0].value(), p[1].value(), p[2].value()});
                                    return !srgb.mapped && rgbFromSrgb(srgb.srgb) == color;
                                });
    // A gray's hue says nothing; 0 rather than whatever rounding left.
    if (parts[1].scaled == 0)
        parts[2] = {0, 0};
    return functionText("oklch", parts, {"", "", ""});
}

} // namespace velumo
