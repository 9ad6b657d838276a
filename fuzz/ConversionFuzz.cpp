// Fuzz target for the conversions, the colour texts and the code generator.
//
// The input is taken whole as one text for both conversions, and also split at
// its first three newlines into the red, green and blue texts and a tail whose
// bytes give the CSS index and the six sample colours. Every property that
// fails aborts with the property and the text, so libFuzzer keeps the input.

#include "core/ColorLogic.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

using namespace velumo;

namespace
{

[[noreturn]] void Fail(const char *property, std::string_view text)
{
    std::fprintf(stderr, "property failed: %s\ntext (%zu bytes): \"", property, text.size());
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F && c != '"' && c != '\\')
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02X", u);
    }
    std::fputs("\"\n", stderr);
    std::abort();
}

#define CHECK(cond, text)                                                                          \
    do {                                                                                           \
        if (!(cond))                                                                               \
            Fail(#cond, text);                                                                     \
    } while (false)

int HexValue(char c)
{
    const std::string_view lower = "0123456789abcdef", upper = "0123456789ABCDEF";
    if (const auto p = lower.find(c); p != std::string_view::npos)
        return static_cast<int>(p);
    if (const auto p = upper.find(c); p != std::string_view::npos)
        return static_cast<int>(p);
    return -1;
}

std::optional<std::int32_t> HexNumber(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    for (const char c : digits) {
        if (HexValue(c) < 0)
            return std::nullopt;
    }
    while (!digits.empty() && digits.front() == '0')
        digits.remove_prefix(1);
    if (digits.size() > 8)
        return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : digits)
        value = value * 16 + static_cast<std::uint32_t>(HexValue(c));
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> DecimalNumber(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Past 2^32 the exact figure no longer matters, only that it is too big.
        magnitude = std::min<std::int64_t>(magnitude * 10 + (c - '0'), std::int64_t{1} << 32);
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// The integer syntax, checked independently of the library: leading spaces,
// then a hexadecimal prefix with its digits, or a signed decimal number.
std::optional<std::int32_t> Syntax(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix))
            return HexNumber(text.substr(prefix.size()));
    }
    return DecimalNumber(text);
}

std::string Message(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid integer value";
}

// what() is a C string, so a text with a NUL byte shows only up to it there;
// text() keeps it whole.
bool SameMessage(const EConversionError &e, std::string_view text)
{
    return e.text() == text && std::strcmp(e.what(), Message(text).c_str()) == 0;
}

void CheckConversions(std::string_view text)
{
    const std::optional<std::int32_t> expected = Syntax(text);
    std::optional<std::int32_t> strict;
    try {
        strict = StrictToInt(text);
    } catch (const EConversionError &e) {
        CHECK(SameMessage(e, text), text);
    }
    CHECK(strict.has_value() == expected.has_value(), text);
    const std::int32_t lenient = LenientToInt(text);
    if (strict) {
        CHECK(*strict == *expected, text);
        CHECK(lenient == *strict, text);
        CHECK(StrictToInt(std::to_string(*strict)) == *strict, text);
    }
}

std::string HexByte(std::uint32_t value)
{
    char buffer[3];
    std::snprintf(buffer, sizeof buffer, "%02X", value & 0xFF);
    return buffer;
}

void CheckHtml(TColor color, std::string_view input)
{
    const std::string bare = ColorToHtml(color, ctsBare);
    const std::string quoted = ColorToHtml(color, ctsQuoted);
    CHECK(quoted == "\"" + bare + "\"", input);
    for (const TNamedColor &named : NamedColors) {
        if (named.Value == color) {
            CHECK(bare == named.Name, input);
            return;
        }
    }
    const auto u = static_cast<std::uint32_t>(color);
    CHECK(bare == "#" + HexByte(u) + HexByte(u >> 8) + HexByte(u >> 16), input);
}

std::string Hex(std::int32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.2X", static_cast<unsigned>(value));
    return buffer;
}

void CheckCompose(std::int32_t r, std::int32_t g, std::int32_t b, std::string_view input)
{
    const std::string text = "$00" + Hex(b) + Hex(g) + Hex(r);
    const std::optional<std::int32_t> expected = HexNumber(std::string_view(text).substr(1));
    try {
        const TColor color = ComposeColor(r, g, b);
        CHECK(expected && color == *expected, input);
        CheckHtml(color, input);
    } catch (const EConversionError &e) {
        CHECK(!expected, input);
        CHECK(SameMessage(e, text), input);
    }
}

std::uint32_t Word(std::string_view bytes, std::size_t at, std::uint32_t otherwise)
{
    if (at + 4 > bytes.size())
        return otherwise;
    std::uint32_t w = 0;
    for (std::size_t i = 0; i < 4; ++i)
        w |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return w;
}

struct TPieces {
    std::string_view red, green, blue, tail;
};

TPieces Split(std::string_view input)
{
    std::string_view parts[4];
    for (int i = 0; i < 3; ++i) {
        const auto nl = input.find('\n');
        parts[i] = input.substr(0, nl);
        input = nl == std::string_view::npos ? std::string_view() : input.substr(nl + 1);
    }
    parts[3] = input;
    return {parts[0], parts[1], parts[2], parts[3]};
}

void CheckGenerate(TGenMode mode, int cssIndex, const TPieces &p, const TSampleColors &s,
                   std::string_view input)
{
    const bool component = mode == gmSimple || (mode == gmCss && cssIndex >= 1 && cssIndex <= 4);
    TGenResult result;
    try {
        result = GenerateCode(mode, cssIndex, p.red, p.green, p.blue, s);
    } catch (const EConversionError &e) {
        CHECK(component, input);
        // The first text that breaks the syntax, red first.
        const std::string_view failing = !Syntax(p.red)     ? p.red
                                         : !Syntax(p.green) ? p.green
                                                            : p.blue;
        CHECK(!Syntax(failing), input);
        CHECK(SameMessage(e, failing), input);
        return;
    }
    if (component) {
        const auto r = Syntax(p.red), g = Syntax(p.green), b = Syntax(p.blue);
        CHECK(r && g && b, input);
        const std::string prefix(
            mode == gmSimple ? "" : CssListEntries[static_cast<std::size_t>(cssIndex)]);
        CHECK(std::holds_alternative<std::string>(result), input);
        CHECK(std::get<std::string>(result) == prefix + "#" + Hex(*r) + Hex(*g) + Hex(*b), input);
    } else if (mode == gmBody) {
        auto q = [](TColor c) {
            return ColorToHtml(c, ctsQuoted);
        };
        CHECK(std::holds_alternative<std::string>(result), input);
        CHECK(std::get<std::string>(result) ==
                  "<BODY BGCOLOR=" + q(s.Background) + " TEXT=" + q(s.Text) + " LINK=" + q(s.Link) +
                      " VLINK=" + q(s.VLink) + " ALINK=" + q(s.ALink) + ">",
              input);
    } else if (cssIndex == 0) {
        CHECK(std::holds_alternative<TCodeLines>(result), input);
        const TCodeLines &lines = std::get<TCodeLines>(result);
        auto b = [](TColor c) {
            return ColorToHtml(c, ctsBare);
        };
        CHECK(lines[0] ==
                  "BODY\t\t{background-color: " + b(s.Background) + "; color: " + b(s.Text) + ";}",
              input);
        CHECK(lines[4] == "A:HOVER \t{color: " + b(s.Hover) + ";}", input);
    } else {
        CHECK(std::holds_alternative<std::monostate>(result), input);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    CheckConversions(input);

    const TPieces p = Split(input);
    for (const std::string_view text : {p.red, p.green, p.blue})
        CheckConversions(text);

    // Sample colours from the tail, the start colours where it runs short.
    const TColor start[6] = {StartSampleColors.Background, StartSampleColors.Text,
                             StartSampleColors.Link,       StartSampleColors.VLink,
                             StartSampleColors.ALink,      StartSampleColors.Hover};
    TColor c[6];
    for (std::size_t i = 0; i < 6; ++i) {
        c[i] = static_cast<TColor>(Word(p.tail, 4 + 4 * i, static_cast<std::uint32_t>(start[i])));
        CheckHtml(c[i], input);
    }
    const TSampleColors samples{c[0], c[1], c[2], c[3], c[4], c[5]};

    const std::int32_t lr = LenientToInt(p.red), lg = LenientToInt(p.green),
                       lb = LenientToInt(p.blue);
    CheckCompose(lr, lg, lb, input);
    CheckHtml(lr, input);

    // The index matters to the CSS mode only, so that one runs every list entry and the
    // neighbours of the list as well as the fuzzed index.
    const auto fuzzedIndex = static_cast<int>(Word(p.tail, 0, 0));
    CheckGenerate(gmSimple, fuzzedIndex, p, samples, input);
    CheckGenerate(gmBody, fuzzedIndex, p, samples, input);
    CheckGenerate(gmCss, fuzzedIndex, p, samples, input);
    for (int index = -1; index <= static_cast<int>(CssListEntries.size()); ++index)
        CheckGenerate(gmCss, index, p, samples, input);
    return 0;
}
