// Timings of the color logic, with the heap allocations of each call.
//
// Run with --check instead of benchmarking to verify that the conversions of
// short texts allocate nothing; the exit status then tells the result.

#include "bench/AllocCounter.h"
#include "core/CodeGen.h"
#include "core/Color.h"
#include "core/ColorText.h"
#include "core/CssColor.h"
#include "core/IntSyntax.h"
#include "core/Readable.h"

#include <array>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

using namespace velumo;
using velumo::bench::allocationCount;

namespace
{

// Runs the body once per iteration and reports its heap allocations per call.
template <class Body> void measure(benchmark::State &state, Body body)
{
    const std::uint64_t before = allocationCount();
    for (auto _ : state)
        body();
    const auto allocs = static_cast<double>(allocationCount() - before);
    state.counters["allocs"] = benchmark::Counter(allocs, benchmark::Counter::kAvgIterations);
}

void BM_StrictToInt(benchmark::State &state, std::string_view text)
{
    measure(state, [text] {
        std::string_view t = text;
        benchmark::DoNotOptimize(t);
        benchmark::DoNotOptimize(strictToInt(t));
    });
}
BENCHMARK_CAPTURE(BM_StrictToInt, decimal_255, std::string_view("255"));
BENCHMARK_CAPTURE(BM_StrictToInt, hex_dollar_FF, std::string_view("$FF"));
BENCHMARK_CAPTURE(BM_StrictToInt, space_7, std::string_view(" 7"));
BENCHMARK_CAPTURE(BM_StrictToInt, hex_0x1F, std::string_view("0x1F"));

// The failing path returns the error holding the text; its message is written
// only when it is shown.
void BM_StrictToIntFails(benchmark::State &state, std::string_view text)
{
    measure(state, [text] {
        std::string_view t = text;
        benchmark::DoNotOptimize(t);
        const Converted<std::int32_t> strict = strictToInt(t);
        benchmark::DoNotOptimize(strict.error().text().data());
    });
}
BENCHMARK_CAPTURE(BM_StrictToIntFails, trailing_letter_12a, std::string_view("12a"));
BENCHMARK_CAPTURE(BM_StrictToIntFails, empty, std::string_view(""));

void BM_LenientToInt(benchmark::State &state, std::string_view text)
{
    measure(state, [text] {
        std::string_view t = text;
        benchmark::DoNotOptimize(t);
        benchmark::DoNotOptimize(lenientToInt(t));
    });
}
BENCHMARK_CAPTURE(BM_LenientToInt, decimal_255, std::string_view("255"));
BENCHMARK_CAPTURE(BM_LenientToInt, hex_dollar_FF, std::string_view("$FF"));
BENCHMARK_CAPTURE(BM_LenientToInt, space_7, std::string_view(" 7"));
BENCHMARK_CAPTURE(BM_LenientToInt, broken_12a, std::string_view("12a"));
BENCHMARK_CAPTURE(BM_LenientToInt, empty, std::string_view(""));

void BM_HexAtLeastTwoDigits(benchmark::State &state, std::int32_t number)
{
    measure(state, [number] {
        std::int32_t n = number;
        benchmark::DoNotOptimize(n);
        benchmark::DoNotOptimize(hexAtLeastTwoDigits(n));
    });
}
BENCHMARK_CAPTURE(BM_HexAtLeastTwoDigits, byte_255, 255);
BENCHMARK_CAPTURE(BM_HexAtLeastTwoDigits, negative_1, -1);

void BM_ComposeColor(benchmark::State &state, std::int32_t red, std::int32_t green,
                     std::int32_t blue)
{
    measure(state, [=] {
        std::int32_t r = red, g = green, b = blue;
        benchmark::DoNotOptimize(r);
        benchmark::DoNotOptimize(g);
        benchmark::DoNotOptimize(b);
        benchmark::DoNotOptimize(composeColor(r, g, b));
    });
}
BENCHMARK_CAPTURE(BM_ComposeColor, typical_255_128_64, 255, 128, 64);
BENCHMARK_CAPTURE(BM_ComposeColor, shifted_999_0_0, 999, 0, 0);

void BM_ColorToHtml(benchmark::State &state, Color color, ColorTextStyle style)
{
    measure(state, [=] {
        Color c = color;
        benchmark::DoNotOptimize(c);
        benchmark::DoNotOptimize(colorToHtml(c, style));
    });
}
// Fuchsia is the last but two of the table and the longest name.
BENCHMARK_CAPTURE(BM_ColorToHtml, named_quoted, 0x00FF00FF, ColorTextStyle::Quoted);
BENCHMARK_CAPTURE(BM_ColorToHtml, named_bare, 0x00FF00FF, ColorTextStyle::Bare);
// An unnamed color is compared with all sixteen entries first.
BENCHMARK_CAPTURE(BM_ColorToHtml, unnamed_quoted, 0x004080FF, ColorTextStyle::Quoted);
BENCHMARK_CAPTURE(BM_ColorToHtml, unnamed_bare, 0x004080FF, ColorTextStyle::Bare);

void BM_GenerateCode(benchmark::State &state, GenerationMode mode, int cssIndex)
{
    // Unnamed sample colors take the longest path through colorToHtml.
    const SampleColors samples{0x00FF8040, 0x00102030, 0x00A0B0C0,
                               0x00C0B0A0, 0x00405060, 0x00060504};
    measure(state, [&] {
        benchmark::DoNotOptimize(generateCode(mode, cssIndex, "255", "128", "64", samples));
    });
}
BENCHMARK_CAPTURE(BM_GenerateCode, simple, GenerationMode::Simple, 0);
BENCHMARK_CAPTURE(BM_GenerateCode, body, GenerationMode::Body, 0);
BENCHMARK_CAPTURE(BM_GenerateCode, css_0_rule_set, GenerationMode::Css, 0);
BENCHMARK_CAPTURE(BM_GenerateCode, css_1_background, GenerationMode::Css, 1);
BENCHMARK_CAPTURE(BM_GenerateCode, css_2_background_color, GenerationMode::Css, 2);
BENCHMARK_CAPTURE(BM_GenerateCode, css_3_border_color, GenerationMode::Css, 3);
BENCHMARK_CAPTURE(BM_GenerateCode, css_4_color, GenerationMode::Css, 4);
BENCHMARK_CAPTURE(BM_GenerateCode, css_none, GenerationMode::Css, -1);

// A suggestion for each text of the start page (its hover link is the active
// link's red, so a green stands in), as a menu entry or a tooltip asks for
// it: on the start page's silver, on a mid grey whose passing colors lie at
// both ends, and on a saturated blue.
void BM_NearestReadableColor(benchmark::State &state, Color background, double ratio,
                             bool everyVision)
{
    const SampleColors texts = StartSampleColors;
    // Held as one array: DoNotOptimize on a lone three-byte Rgb lets g++ pass it through a
    // register and read back bytes that are not the color.
    std::array<Rgb, 5> colors{rgbOf(texts.text), rgbOf(texts.link), rgbOf(texts.visitedLink),
                              rgbOf(texts.activeLink), rgbOf(0x0000FF00)};
    measure(state, [&] {
        benchmark::DoNotOptimize(colors);
        for (const Rgb text : colors)
            benchmark::DoNotOptimize(
                nearestReadableColor(text, rgbOf(background), {ratio, everyVision}));
    });
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(std::size(colors)));
}
BENCHMARK_CAPTURE(BM_NearestReadableColor, silver_aa, 0x00C0C0C0, AaRatio, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NearestReadableColor, silver_aa_every_vision, 0x00C0C0C0, AaRatio, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NearestReadableColor, silver_aaa, 0x00C0C0C0, AaaRatio, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NearestReadableColor, silver_aaa_every_vision, 0x00C0C0C0, AaaRatio, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NearestReadableColor, grey_aa, 0x00767676, AaRatio, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NearestReadableColor, grey_aa_every_vision, 0x00767676, AaRatio, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NearestReadableColor, blue_aa, 0x00FF0000, AaRatio, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NearestReadableColor, blue_aa_every_vision, 0x00FF0000, AaRatio, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NearestReadableColor, blue_aaa, 0x00FF0000, AaaRatio, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NearestReadableColor, blue_aaa_every_vision, 0x00FF0000, AaaRatio, true)
    ->Unit(benchmark::kMillisecond);

// The slowest single suggestion among the table's: black text on blue.
void BM_NearestReadableColorSlowest(benchmark::State &state)
{
    measure(state, [] {
        // A whole word, not a three-byte Rgb (see above).
        std::uint32_t black = 0;
        benchmark::DoNotOptimize(black);
        benchmark::DoNotOptimize(
            nearestReadableColor(rgbOf(static_cast<Color>(black)), {0, 0, 255}, {AaRatio, false}));
    });
}
BENCHMARK(BM_NearestReadableColorSlowest)->Unit(benchmark::kMillisecond);

void BM_ParseCssColor(benchmark::State &state, std::string text)
{
    measure(state, [&text] { benchmark::DoNotOptimize(parseCssColor(text)); });
}

// A long color() in a space whose gamut mapping takes the full chroma search.
const std::string longWideGamutColor =
    "color(prophoto-rgb 0.0000000012345678901234 0.9876543210987654321 "
    "0.0000000001234567890123 / 0.5000000000000000000001)";

// The same padded to the longest text the parser reads.
std::string paddedToTheLimit(std::string text)
{
    text.insert(text.find(' '), MaxCssColorLength - text.size(), ' ');
    return text;
}

// Texts of several colors are parsed piece by piece before they are refused.
std::string severalColorsToTheLimit()
{
    std::string text;
    while (text.size() + 11 <= MaxCssColorLength)
        text += "lab(1 2 3) ";
    return text;
}

// A list of words, none a color: each is looked up before the text is refused.
std::string wordsToTheLimit()
{
    std::string text;
    while (text.size() + 5 <= MaxCssColorLength)
        text += "abcd ";
    return text;
}

// Mixes nested as deep as the reader follows, each in a polar space whose
// result leaves sRGB: every level converts, fixes hues and is mapped at the end.
std::string deepestMix()
{
    std::string text = "color(display-p3 1 0 0)";
    for (int i = 0; i < 16; ++i)
        text = "color-mix(in oklch longer hue, " + text + " 30%, lab(50 100 -80))";
    return text;
}

// The most colors one mix takes, in a polar space, each converted into it.
std::string widestMix()
{
    std::string text = "color-mix(in oklch longer hue";
    for (int i = 0; i < 64; ++i)
        text += i % 2 ? ", lab(50 100 -80)" : ", color(display-p3 1 0 0)";
    return text + ")";
}

// Math nested as deep as the reader follows, padded to the longest text.
std::string deepestCalcToTheLimit()
{
    std::string inner = "0.5";
    for (int i = 0; i < 30; ++i)
        inner = "calc(" + inner + " * 1)";
    return paddedToTheLimit("rgb(" + inner + " 0 0)");
}

BENCHMARK_CAPTURE(BM_ParseCssColor, hex, std::string("#12ab9f"));
BENCHMARK_CAPTURE(BM_ParseCssColor, rgb, std::string("rgb(255 128 0 / 0.5)"));
BENCHMARK_CAPTURE(BM_ParseCssColor, oklch_in_gamut, std::string("oklch(70% 0.1 200)"));
BENCHMARK_CAPTURE(BM_ParseCssColor, p3_mapped, std::string("color(display-p3 1 0 0)"));
BENCHMARK_CAPTURE(BM_ParseCssColor, declaration, std::string("--brand: oklch(70% 0.1 200);"));
BENCHMARK_CAPTURE(BM_ParseCssColor, long_color_mapped, longWideGamutColor);
BENCHMARK_CAPTURE(BM_ParseCssColor, long_color_mapped_4k, paddedToTheLimit(longWideGamutColor));
BENCHMARK_CAPTURE(BM_ParseCssColor, several_colors_4k, severalColorsToTheLimit());
BENCHMARK_CAPTURE(BM_ParseCssColor, words_4k, wordsToTheLimit());
BENCHMARK_CAPTURE(BM_ParseCssColor, calc_rgb, std::string("rgb(calc(255 / 3) 128 200)"));
BENCHMARK_CAPTURE(BM_ParseCssColor, mix_srgb, std::string("color-mix(in srgb, red 80%, white)"));
BENCHMARK_CAPTURE(BM_ParseCssColor, mix_oklch_mapped,
                  std::string("color-mix(in oklch longer hue, color(display-p3 1 0 0) 30%, "
                              "lab(50 100 -80))"));
BENCHMARK_CAPTURE(BM_ParseCssColor, relative_oklch_calc,
                  std::string("oklch(from #3366cc calc(l * 0.8) c calc(h + 180))"));
BENCHMARK_CAPTURE(BM_ParseCssColor, relative_of_mix_mapped,
                  std::string("lch(from color-mix(in lab, oklch(0.7 0.3 30), color(rec2020 0 1 0) "
                              "40%) l calc(c * 1.5) calc(h - 90) / calc(alpha * 0.5))"));
BENCHMARK_CAPTURE(BM_ParseCssColor, mix_nested_16, deepestMix());
BENCHMARK_CAPTURE(BM_ParseCssColor, mix_of_64, widestMix());
BENCHMARK_CAPTURE(BM_ParseCssColor, calc_nested_4k, deepestCalcToTheLimit());

struct AllocCase {
    std::string name;
    std::function<void()> call;
};

// The conversions of short texts that must not touch the heap. The texts are
// passed through a volatile pointer so the calls cannot be folded away.
int checkNoAllocation()
{
    static const char *volatile texts[] = {"255", "$FF", " 7", "0",   "0x1F", "-12", "12a", "abc",
                                           "",    "-",   "x",  "999", "7 ",   "$ff", "  "};
    const auto text = [](int i) {
        return std::string_view(texts[i]);
    };

    std::vector<AllocCase> cases;
    for (int i = 0; i < static_cast<int>(std::size(texts)); ++i) {
        const std::string name = std::string("lenientToInt(\"") + texts[i] + "\")";
        cases.push_back({name, [=] {
                             benchmark::DoNotOptimize(lenientToInt(text(i)));
                         }});
    }
    // Valid or not: a short text's error holds it without the heap.
    for (int i = 0; i < static_cast<int>(std::size(texts)); ++i) {
        const std::string name = std::string("strictToInt(\"") + texts[i] + "\")";
        cases.push_back({name, [=] {
                             benchmark::DoNotOptimize(strictToInt(text(i)));
                         }});
    }
    cases.push_back({"hexAtLeastTwoDigits(255)", [] {
                         benchmark::DoNotOptimize(hexAtLeastTwoDigits(255));
                     }});
    cases.push_back({"hexAtLeastTwoDigits(-1)", [] {
                         benchmark::DoNotOptimize(hexAtLeastTwoDigits(-1));
                     }});
    cases.push_back({"composeColor(255, 128, 64)", [] {
                         benchmark::DoNotOptimize(composeColor(255, 128, 64));
                     }});
    cases.push_back({"composeColor(999, 0, 0)", [] {
                         benchmark::DoNotOptimize(composeColor(999, 0, 0));
                     }});
    for (Color color : {0x00000000, 0x00FF00FF, 0x00FFFFFF, 0x004080FF, 0x03E70000}) {
        for (ColorTextStyle style : {ColorTextStyle::Quoted, ColorTextStyle::Bare}) {
            char name[64];
            std::snprintf(name, sizeof name, "colorToHtml(0x%08X, %s)",
                          static_cast<unsigned>(color),
                          style == ColorTextStyle::Quoted ? "ColorTextStyle::Quoted"
                                                          : "ColorTextStyle::Bare");
            cases.push_back({name, [=] {
                                 benchmark::DoNotOptimize(colorToHtml(color, style));
                             }});
        }
    }

    static const char *volatile cssTexts[] = {"#abc", "rgb(1 2 3)", "oklch(0.9 0.4 100)",
                                              "color: color(display-p3 1 0 0);", "red blue"};
    for (int i = 0; i < static_cast<int>(std::size(cssTexts)); ++i) {
        const std::string name = std::string("parseCssColor(\"") + cssTexts[i] + "\")";
        cases.push_back({name, [=] {
                             benchmark::DoNotOptimize(parseCssColor(cssTexts[i]));
                         }});
    }

    // A counter that sees nothing would pass every case, so prove it counts.
    {
        const std::uint64_t before = allocationCount();
        std::string *volatile probe = new std::string(64, 'x');
        delete probe;
        if (allocationCount() - before < 2) {
            std::fprintf(stderr, "FAIL: the allocation counter does not count\n");
            return 1;
        }
    }

    int failures = 0;
    for (const AllocCase &c : cases) {
        const std::uint64_t before = allocationCount();
        for (int repeat = 0; repeat < 3; ++repeat)
            c.call();
        const std::uint64_t allocs = allocationCount() - before;
        if (allocs != 0) {
            std::fprintf(stderr, "FAIL: %s made %llu heap allocation(s) in 3 calls\n",
                         c.name.c_str(), static_cast<unsigned long long>(allocs));
            ++failures;
        }
    }
    std::printf("%zu conversions checked, %d allocated\n", cases.size(), failures);
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--check") == 0)
        return checkNoAllocation();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
