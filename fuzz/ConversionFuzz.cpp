// Fuzz target for the conversions, the color texts, the CSS color parser and the
// code generator.
//
// The input is taken whole as one text for both conversions and as CSS, and also split at
// its first three newlines into the red, green and blue texts and a tail whose
// bytes give the CSS index and the six sample colors. Every property that
// fails aborts with the property and the text, so libFuzzer keeps the input.

#include "core/CodeGen.h"
#include "core/Color.h"
#include "core/ColorText.h"
#include "core/CssColor.h"
#include "core/IntSyntax.h"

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

// Bytes outside printable ASCII, and the quote and backslash, are printed as \x with two digits,
// so the report shows exactly which bytes the text held. Since the function never returns, the
// code after a failed CHECK can rely on the property.
[[noreturn]] void fail(const char *property, std::string_view text)
{
    std::fprintf(stderr, "property failed: %s\ntext (%zu bytes): \"", property, text.size());
    for (const char c : text) {
        // Through unsigned char, a byte such as 0x80 prints as \x80; where char is signed, it
        // would otherwise widen to a negative int and print as FFFFFF80.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u < 0x7F && c != '"' && c != '\\')
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02X", u);
    }
    std::fputs("\"\n", stderr);
    std::abort();
}

// The do/while makes the macro a single statement, which lets it stand in an unbraced else, as in
// checkConversions. The condition is also turned into the string that fail prints, so its wording
// is the report.
#define CHECK(cond, text)                                                                          \
    do {                                                                                           \
        if (!(cond))                                                                               \
            fail(#cond, text);                                                                     \
    } while (false)

int hexValue(char c)
{
    // A digit's position is its value: 'A' is at index 10 of the upper list. The views leave out
    // the literals' terminating NUL, so a NUL byte in the input gives -1 like any other non-digit.
    const std::string_view lower = "0123456789abcdef", upper = "0123456789ABCDEF";
    if (const auto p = lower.find(c); p != std::string_view::npos)
        return static_cast<int>(p);
    if (const auto p = upper.find(c); p != std::string_view::npos)
        return static_cast<int>(p);
    return -1;
}

// Takes the digits after the prefix. Up to 32 significant bits are accepted and reinterpreted as
// signed: "FF" is 255, "FFFFFFFF" is -1, "100000000" is none.
std::optional<std::int32_t> hexNumber(std::string_view digits)
{
    if (digits.empty())
        return std::nullopt;
    for (const char c : digits) {
        if (hexValue(c) < 0)
            return std::nullopt;
    }
    // Leading zeros don't count towards the eight digits, so "00000000FF" is still 255. A text of
    // zeros alone ends up empty here and gives 0, unlike the empty text refused above.
    while (!digits.empty() && digits.front() == '0')
        digits.remove_prefix(1);
    if (digits.size() > 8)
        return std::nullopt;
    // Eight digits fill the unsigned value exactly, so the loop cannot lose any bits.
    std::uint32_t value = 0;
    for (const char c : digits)
        value = value * 16 + static_cast<std::uint32_t>(hexValue(c));
    return static_cast<std::int32_t>(value);
}

// Accepts one optional sign and then digits to the end: a lone "-" is refused as empty, and "+-5"
// fails at its second sign.
std::optional<std::int32_t> decimalNumber(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    // The 64-bit magnitude has room for 2147483648, which is valid with a minus and too large
    // without. Capping it at every digit keeps a text of any length from overflowing, and the cap
    // itself is out of range with either sign.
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
std::optional<std::int32_t> syntax(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    // Once a prefix matches, the rest must be hexadecimal, with no return to decimal: "$-5" is
    // refused. "-$5" matches no prefix and fails as decimal.
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix))
            return hexNumber(text.substr(prefix.size()));
    }
    return decimalNumber(text);
}

std::string message(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid integer value";
}

// A text with a NUL byte keeps it, in the text and in the message.
bool sameMessage(const ConversionError &e, std::string_view text)
{
    return e.text() == text && e.message() == message(text);
}

// Compares the library with syntax() above: both must accept the same texts and give the same
// value, and a refusal must carry the text unchanged.
void checkConversions(std::string_view text)
{
    const std::optional<std::int32_t> expected = syntax(text);
    std::optional<std::int32_t> strict;
    if (const Converted<std::int32_t> converted = strictToInt(text))
        strict = *converted;
    else
        CHECK(sameMessage(converted.error(), text), text);
    CHECK(strict.has_value() == expected.has_value(), text);
    // Called for refused texts too, so a crash there is still found, but its value is compared
    // just when the strict conversion succeeds.
    const std::int32_t lenient = lenientToInt(text);
    if (strict) {
        CHECK(*strict == *expected, text);
        CHECK(lenient == *strict, text);
        CHECK(strictToInt(std::to_string(*strict)) == *strict, text);
    }
}

std::string hexByte(std::uint32_t value)
{
    char buffer[3];
    std::snprintf(buffer, sizeof buffer, "%02X", value & 0xFF);
    return buffer;
}

void checkHtml(Color color, std::string_view input)
{
    const std::string bare = colorToHtml(color, ColorTextStyle::Bare);
    const std::string quoted = colorToHtml(color, ColorTextStyle::Quoted);
    CHECK(quoted == "\"" + bare + "\"", input);
    // A named color must be written by name, and the first table entry with the value decides. The
    // whole value is compared, so a color with a nonzero top byte does not match a name whose
    // value has that byte zero.
    for (const NamedColor &named : NamedColors) {
        if (named.value == color) {
            CHECK(bare == named.name, input);
            return;
        }
    }
    // Red is the lowest byte, so 0x00FF8001 must read "#0180FF"; the top byte does not appear.
    const auto u = static_cast<std::uint32_t>(color);
    CHECK(bare == "#" + hexByte(u) + hexByte(u >> 8) + hexByte(u >> 16), input);
}

// At least two digits but no masking, unlike hexByte: 5 gives "05", 300 gives "12C" and -1 gives
// "FFFFFFFF".
std::string hex(std::int32_t value)
{
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%.2X", static_cast<unsigned>(value));
    return buffer;
}

void checkCompose(std::int32_t r, std::int32_t g, std::int32_t b, std::string_view input)
{
    // Components join as text, not as bytes, so a wide one pushes the others left. Red 255, green
    // 128, blue 0 give "$000080FF", 33023. Red -1 with green 1 gives nine significant digits, and
    // the composition must fail.
    const std::string text = "$00" + hex(b) + hex(g) + hex(r);
    const std::optional<std::int32_t> expected = hexNumber(std::string_view(text).substr(1));
    const Converted<Color> color = composeColor(r, g, b);
    if (color) {
        CHECK(expected && *color == *expected, input);
        checkHtml(*color, input);
    } else {
        CHECK(!expected, input);
        // The error must name the composed text, not one of the components.
        CHECK(sameMessage(color.error(), text), input);
    }
}

// Reads four bytes, lowest first: 01 02 00 00 is 513. When fewer than four remain at the position,
// the fallback is used whole, never mixed with the leftover bytes.
std::uint32_t word(std::string_view bytes, std::size_t at, std::uint32_t otherwise)
{
    if (at + 4 > bytes.size())
        return otherwise;
    std::uint32_t w = 0;
    for (std::size_t i = 0; i < 4; ++i)
        w |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return w;
}

// Views into the fuzzer's input, valid as long as that buffer is.
struct Pieces {
    std::string_view red, green, blue, tail;
};

Pieces split(std::string_view input)
{
    std::string_view parts[4];
    for (int i = 0; i < 3; ++i) {
        const auto nl = input.find('\n');
        parts[i] = input.substr(0, nl);
        // Without a newline the rest must become empty explicitly: npos + 1 wraps to 0, and the
        // same text would be repeated in the next piece.
        input = nl == std::string_view::npos ? std::string_view() : input.substr(nl + 1);
    }
    parts[3] = input;
    return {parts[0], parts[1], parts[2], parts[3]};
}

void checkGenerate(GenerationMode mode, int cssIndex, const Pieces &p, const SampleColors &s,
                   std::string_view input)
{
    // True for the outputs built from the three texts. These alone may fail, because the other
    // outputs depend on the sample colors or on the index.
    const bool component = mode == GenerationMode::Simple ||
                           (mode == GenerationMode::Css && cssIndex >= 1 && cssIndex <= 4);
    const Converted<GenerationResult> generated =
        generateCode(mode, cssIndex, p.red, p.green, p.blue, s);
    if (!generated) {
        CHECK(component, input);
        // The first text that breaks the syntax, red first.
        const std::string_view failing = !syntax(p.red)     ? p.red
                                         : !syntax(p.green) ? p.green
                                                            : p.blue;
        // Blue is chosen above without being tested, so this catches an error reported although
        // all three texts are valid.
        CHECK(!syntax(failing), input);
        CHECK(sameMessage(generated.error(), failing), input);
        return;
    }
    const GenerationResult &result = *generated;
    if (component) {
        const auto r = syntax(p.red), g = syntax(p.green), b = syntax(p.blue);
        CHECK(r && g && b, input);
        // In CSS mode the index is within 1..4 here, so the list is never read with a negative
        // index.
        const std::string prefix(mode == GenerationMode::Simple
                                     ? ""
                                     : CssListEntries[static_cast<std::size_t>(cssIndex)]);
        CHECK(std::holds_alternative<std::string>(result), input);
        // Red comes first here, the reverse of checkCompose, and wide components keep all their
        // digits: 300, 0, 0 must give "#12C0000".
        CHECK(std::get<std::string>(result) == prefix + "#" + hex(*r) + hex(*g) + hex(*b), input);
    } else if (mode == GenerationMode::Body) {
        auto q = [](Color c) {
            return colorToHtml(c, ColorTextStyle::Quoted);
        };
        CHECK(std::holds_alternative<std::string>(result), input);
        CHECK(std::get<std::string>(result) ==
                  "<BODY BGCOLOR=" + q(s.background) + " TEXT=" + q(s.text) + " LINK=" + q(s.link) +
                      " VLINK=" + q(s.visitedLink) + " ALINK=" + q(s.activeLink) + ">",
              input);
    } else if (cssIndex == 0) {
        CHECK(std::holds_alternative<CodeLines>(result), input);
        const CodeLines &lines = std::get<CodeLines>(result);
        auto b = [](Color c) {
            return colorToHtml(c, ColorTextStyle::Bare);
        };
        CHECK(lines[0] ==
                  "BODY\t\t{background-color: " + b(s.background) + "; color: " + b(s.text) + ";}",
              input);
        CHECK(lines[4] == "A:HOVER \t{color: " + b(s.hoverLink) + ";}", input);
    } else {
        // What remains is CSS mode with an index below 0 or above 4, which must succeed with no
        // code.
        CHECK(std::holds_alternative<std::monostate>(result), input);
    }
}

// Any text: a color whose hex text reads back as it, the same answer every time,
// and as the value of a declaration the same answer as alone.
void checkCssColor(std::string_view input)
{
    const CssColorResult result = parseCssColor(input);
    CHECK(parseCssColor(input) == result, input);
    if (const auto *color = std::get_if<ParsedCssColor>(&result)) {
        const CssColorResult back = parseCssColor(cssHex(color->rgb));
        // The hex spelling must give the same rgb with the second member false, whatever that
        // member was for the original text.
        const CssColorResult plain = ParsedCssColor{color->rgb, false};
        CHECK(back == plain, input);
    }
    // The margin of 16 more than covers the five characters put in front, so the longer text stays
    // within the length limit. Texts with declaration punctuation are left out, since they could
    // be split differently there.
    if (input.size() + 16 > MaxCssColorLength ||
        input.find_first_of(";:!") != std::string_view::npos)
        return;
    const CssColorResult declared = parseCssColor("--x: " + std::string(input));
    const bool emptyValue = std::holds_alternative<CssColorError>(result) &&
                            std::get<CssColorError>(result) == CssColorError::Empty;
    // Errors must match as well as colors; an input that is empty as a color is exempt.
    CHECK(emptyValue || declared == result, input);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    checkConversions(input);
    checkCssColor(input);

    const Pieces p = split(input);
    for (const std::string_view text : {p.red, p.green, p.blue})
        checkConversions(text);

    // Sample colors from the tail, the start colors where it runs short.
    const Color start[6] = {StartSampleColors.background, StartSampleColors.text,
                            StartSampleColors.link,       StartSampleColors.visitedLink,
                            StartSampleColors.activeLink, StartSampleColors.hoverLink};
    Color c[6];
    for (std::size_t i = 0; i < 6; ++i) {
        // The index takes tail bytes 0 to 3 and the colors follow from byte 4. A tail of 12 bytes
        // thus sets the index and the first two colors, and the other four keep their start
        // values.
        c[i] = static_cast<Color>(word(p.tail, 4 + 4 * i, static_cast<std::uint32_t>(start[i])));
        checkHtml(c[i], input);
    }
    const SampleColors samples{c[0], c[1], c[2], c[3], c[4], c[5]};

    // The lenient conversion yields a number even for malformed pieces, so composition is tested
    // on every input.
    const std::int32_t lr = lenientToInt(p.red), lg = lenientToInt(p.green),
                       lb = lenientToInt(p.blue);
    checkCompose(lr, lg, lb, input);
    checkHtml(lr, input);

    // The index matters to the CSS mode only, so that one runs every list entry and the
    // neighbours of the list as well as the fuzzed index.
    const auto fuzzedIndex = static_cast<int>(word(p.tail, 0, 0));
    checkGenerate(GenerationMode::Simple, fuzzedIndex, p, samples, input);
    checkGenerate(GenerationMode::Body, fuzzedIndex, p, samples, input);
    checkGenerate(GenerationMode::Css, fuzzedIndex, p, samples, input);
    // The size is cast to int because comparing -1 with an unsigned size would turn it into a huge
    // number and end the loop at once.
    for (int index = -1; index <= static_cast<int>(CssListEntries.size()); ++index)
        checkGenerate(GenerationMode::Css, index, p, samples, input);
    return 0;
}
