#include "core/Readable.h"

#include "core/ColorSpaces.h"
#include "core/Contrast.h"
#include "core/Srgb.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include <queue>

namespace velumo
{

namespace
{

struct Tables {
    // Each channel's share of each cone response, added in channel order: the
    // sum oklabFromLinearSrgb works out, to the bit. The shares only grow with
    // the channel, as LinearSrgbToLms has no negative entry.
    std::array<std::array<std::array<double, 3>, 256>, 3> lmsShare{};
};

const Tables &tables()
{
    static const Tables built = [] {
        Tables t;
        for (std::size_t channel = 0; channel < 3; ++channel) {
            for (std::size_t value = 0; value < 256; ++value) {
                const double linear = linearFromSrgb8(static_cast<std::uint8_t>(value));
                for (std::size_t cone = 0; cone < 3; ++cone)
                    t.lmsShare[channel][value][cone] = LinearSrgbToLms[cone][channel] * linear;
            }
        }
        return t;
    }();
    return built;
}

Components coneRoots(const Tables &t, int red, int green, int blue)
{
    const auto &r = t.lmsShare[0][static_cast<std::size_t>(red)];
    const auto &g = t.lmsShare[1][static_cast<std::size_t>(green)];
    const auto &b = t.lmsShare[2][static_cast<std::size_t>(blue)];
    return {std::cbrt(r[0] + g[0] + b[0]), std::cbrt(r[1] + g[1] + b[1]),
            std::cbrt(r[2] + g[2] + b[2])};
}

// The bounds below rest on one fact: rounded multiplication by a constant and
// rounded addition never reverse an order, so a sum of terms each taken at the
// end of its range that makes it smallest is no larger than the sum at any
// point of the range, as computed here, not only as written on paper.
double term(double coefficient, double low, double high, bool lowest)
{
    return coefficient * ((coefficient >= 0) == lowest ? low : high);
}

Components labBound(const Components &low, const Components &high, bool lowest)
{
    Components lab{};
    for (std::size_t i = 0; i < 3; ++i) {
        const Components &row = LmsRootsToOklab[i];
        lab[i] = term(row[0], low[0], high[0], lowest) + term(row[1], low[1], high[1], lowest) +
                 term(row[2], low[2], high[2], lowest);
    }
    return lab;
}

double ratioOfLuminances(double a, double b)
{
    // As contrastRatio computes it, so the bound and the test agree to the bit.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// A box of the cube, both corners included, red, green, blue.
struct Box {
    std::array<int, 3> low;
    std::array<int, 3> high;
    double bound = 0; // no color inside is nearer, squared

    int volume() const
    {
        return (high[0] - low[0] + 1) * (high[1] - low[1] + 1) * (high[2] - low[2] + 1);
    }
    friend bool operator>(const Box &a, const Box &b) { return a.bound > b.bound; }
};

Rgb rgbAt(const std::array<int, 3> &corner)
{
    return {static_cast<std::uint8_t>(corner[0]), static_cast<std::uint8_t>(corner[1]),
            static_cast<std::uint8_t>(corner[2])};
}

// A leaf is scanned color by color; smaller leaves mean more boxes to sort.
constexpr int LeafVolume = 64;

class Search
{
public:
    Search(Rgb text, Rgb background, ReadableTarget target)
        : t_(tables()), target_(target),
          visionCount_(target.everyVision ? EveryColorVision.size() : 1)
    {
        textLab_ = oklabFromLmsRoots(coneRoots(t_, text.red, text.green, text.blue));
        for (std::size_t v = 0; v < visionCount_; ++v) {
            seenBackground_[v] = simulate(background, EveryColorVision[v]);
            backgroundLuminance_[v] = relativeLuminance(seenBackground_[v]);
        }
    }

    std::optional<Rgb> run()
    {
        std::priority_queue<Box, std::vector<Box>, std::greater<>> boxes;
        Box cube{{0, 0, 0}, {255, 255, 255}};
        if (mayHoldReadable(cube))
            boxes.push(cube);
        while (!boxes.empty()) {
            const Box box = boxes.top();
            boxes.pop();
            // Equal bounds still go on: an equally near color may be smaller.
            if (box.bound > bestDistance_)
                break;
            if (box.volume() <= LeafVolume) {
                scan(box);
                continue;
            }
            for (Box &part : split(box)) {
                if (part.low[0] < 0 || !mayHoldReadable(part))
                    continue;
                part.bound = distanceBound(part);
                if (part.bound <= bestDistance_)
                    boxes.push(part);
            }
        }
        return best_;
    }

private:
    static std::array<Box, 8> split(const Box &box)
    {
        std::array<Box, 8> parts{};
        for (Box &part : parts)
            part.low[0] = -1; // unused unless filled below
        std::size_t count = 0;
        std::array<std::array<std::array<int, 2>, 2>, 3> halves{}; // [channel][half] = {low, high}
        std::array<int, 3> halfCount{};
        for (std::size_t c = 0; c < 3; ++c) {
            const int low = box.low[c];
            const int high = box.high[c];
            if (low == high) {
                halves[c][0] = {low, high};
                halfCount[c] = 1;
            } else {
                const int middle = low + (high - low) / 2;
                halves[c][0] = {low, middle};
                halves[c][1] = {middle + 1, high};
                halfCount[c] = 2;
            }
        }
        for (int r = 0; r < halfCount[0]; ++r) {
            for (int g = 0; g < halfCount[1]; ++g) {
                for (int b = 0; b < halfCount[2]; ++b) {
                    Box &part = parts[count++];
                    const int index[3] = {r, g, b};
                    for (std::size_t c = 0; c < 3; ++c) {
                        part.low[c] = halves[c][static_cast<std::size_t>(index[c])][0];
                        part.high[c] = halves[c][static_cast<std::size_t>(index[c])][1];
                    }
                }
            }
        }
        return parts;
    }

    // Whether some color of the box may reach the target for every vision
    // asked for: from the range of luminance each vision can see in it, whose
    // contrast is highest at one of its ends.
    bool mayHoldReadable(const Box &box) const
    {
        const Rgb low = rgbAt(box.low);
        const Rgb high = rgbAt(box.high);
        for (std::size_t v = 0; v < visionCount_; ++v) {
            const auto [lowest, highest] = luminanceRange(low, high, EveryColorVision[v]);
            const double background = backgroundLuminance_[v];
            if (ratioOfLuminances(lowest, background) < target_.ratio &&
                ratioOfLuminances(highest, background) < target_.ratio)
                return false;
        }
        return true;
    }

    static std::array<double, 2> luminanceRange(Rgb low, Rgb high, VisionSimulation vision)
    {
        switch (vision.deficiency) {
        case VisionDeficiency::Protanomaly:
        case VisionDeficiency::Deuteranomaly:
        case VisionDeficiency::Tritanomaly: {
            // The simulation's own sum, each term at its smallest or largest;
            // the encoding to 8 bits never reverses an order either.
            const ColorMatrix &m = simulationMatrix(vision.deficiency, vision.severityTenths);
            const Components lowLinear{linearFromSrgb8(low.red), linearFromSrgb8(low.green),
                                       linearFromSrgb8(low.blue)};
            const Components highLinear{linearFromSrgb8(high.red), linearFromSrgb8(high.green),
                                        linearFromSrgb8(high.blue)};
            std::array<std::uint8_t, 3> seenLow{};
            std::array<std::uint8_t, 3> seenHigh{};
            for (std::size_t k = 0; k < 3; ++k) {
                const auto &row = m[k];
                seenLow[k] = srgb8FromLinear(term(row[0], lowLinear[0], highLinear[0], true) +
                                             term(row[1], lowLinear[1], highLinear[1], true) +
                                             term(row[2], lowLinear[2], highLinear[2], true));
                seenHigh[k] = srgb8FromLinear(term(row[0], lowLinear[0], highLinear[0], false) +
                                              term(row[1], lowLinear[1], highLinear[1], false) +
                                              term(row[2], lowLinear[2], highLinear[2], false));
            }
            return {relativeLuminance({seenLow[0], seenLow[1], seenLow[2]}),
                    relativeLuminance({seenHigh[0], seenHigh[1], seenHigh[2]})};
        }
        case VisionDeficiency::Achromatopsia:
        case VisionDeficiency::None:
            break;
        }
        // Luminance grows with each channel; achromatopsia sees the same order.
        return {relativeLuminance(simulate(low, vision)),
                relativeLuminance(simulate(high, vision))};
    }

    // No color of the box is nearer to the text than this, squared.
    double distanceBound(const Box &box) const
    {
        const Components lowRoots = coneRoots(t_, box.low[0], box.low[1], box.low[2]);
        const Components highRoots = coneRoots(t_, box.high[0], box.high[1], box.high[2]);
        const Components lowest = labBound(lowRoots, highRoots, true);
        const Components highest = labBound(lowRoots, highRoots, false);
        double sum = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            double gap = 0;
            if (textLab_[i] < lowest[i])
                gap = lowest[i] - textLab_[i];
            else if (textLab_[i] > highest[i])
                gap = textLab_[i] - highest[i];
            sum += gap * gap;
        }
        // The cube root of the library need not keep every order to the last
        // bit, so the bound gives way by far more than that.
        return sum * (1 - 1e-9);
    }

    void scan(const Box &box)
    {
        for (int r = box.low[0]; r <= box.high[0]; ++r) {
            for (int g = box.low[1]; g <= box.high[1]; ++g) {
                for (int b = box.low[2]; b <= box.high[2]; ++b) {
                    const Components lab = oklabFromLmsRoots(coneRoots(t_, r, g, b));
                    double distance = 0;
                    for (std::size_t i = 0; i < 3; ++i)
                        distance += (lab[i] - textLab_[i]) * (lab[i] - textLab_[i]);
                    if (distance > bestDistance_)
                        continue;
                    const Rgb color{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                    static_cast<std::uint8_t>(b)};
                    if (distance == bestDistance_ && best_ && colorOf(color) > colorOf(*best_))
                        continue;
                    if (!readable(color))
                        continue;
                    bestDistance_ = distance;
                    best_ = color;
                }
            }
        }
    }

    bool readable(Rgb color) const
    {
        for (std::size_t v = 0; v < visionCount_; ++v) {
            if (contrastRatio(simulate(color, EveryColorVision[v]), seenBackground_[v]) <
                target_.ratio)
                return false;
        }
        return true;
    }

    const Tables &t_;
    ReadableTarget target_;
    std::size_t visionCount_;
    Components textLab_{};
    std::array<Rgb, EveryColorVision.size()> seenBackground_{};
    std::array<double, EveryColorVision.size()> backgroundLuminance_{};
    double bestDistance_ = std::numeric_limits<double>::infinity();
    std::optional<Rgb> best_;
};

} // namespace

Oklab oklabOf(Rgb color) noexcept
{
    const Components lab =
        oklabFromLmsRoots(coneRoots(tables(), color.red, color.green, color.blue));
    return {lab[0], lab[1], lab[2]};
}

double oklabDistanceSquared(Rgb from, Rgb to) noexcept
{
    const Oklab a = oklabOf(from);
    const Oklab b = oklabOf(to);
    return (a.lightness - b.lightness) * (a.lightness - b.lightness) + (a.a - b.a) * (a.a - b.a) +
           (a.b - b.b) * (a.b - b.b);
}

double lowestContrastRatio(Rgb text, Rgb background, bool everyVision) noexcept
{
    double lowest = contrastRatio(text, background);
    if (!everyVision)
        return lowest;
    for (const VisionSimulation &vision : EveryColorVision)
        lowest = std::min(lowest, simulatedContrastRatio(text, background, vision));
    return lowest;
}

bool isReadable(Rgb text, Rgb background, ReadableTarget target) noexcept
{
    return lowestContrastRatio(text, background, target.everyVision) >= target.ratio;
}

std::string_view levelName(ReadableTarget target) noexcept
{
    return target.ratio >= AaaRatio ? "AAA" : "AA";
}

std::optional<Rgb> nearestReadableColor(Rgb text, Rgb background, ReadableTarget target) noexcept
{
    if (isReadable(text, background, target))
        return text;
    // The queue of boxes is the only allocation; running out of memory there
    // ends the program as any other allocation failure would.
    return Search(text, background, target).run();
}

} // namespace velumo
