/*
 * Reads an integer in one scan that yields both a validity flag and a value, so the strict and
 * lenient conversions share every rule and differ in what they do with the flag. scanInt skips
 * leading spaces, picks the base by prefix and hands on the digits to scanHex or scanDecimal,
 * which stop at the first character that breaks the syntax. strictToInt turns an invalid scan into
 * a ConversionError; lenientToInt returns the value regardless.
 */
#include "core/IntSyntax.h"

#include <limits>

namespace velumo
{

namespace
{

struct Scan {
    bool valid;
    // The value when valid, else the value of the digits read before the break.
    std::int32_t value;
};

int hexDigitValue(char c) noexcept
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

Scan scanHex(std::string_view digits) noexcept
{
    std::uint32_t value = 0;
    int significant = 0;
    for (char c : digits) {
        const int d = hexDigitValue(c);
        if (d < 0)
            return {false, static_cast<std::int32_t>(value)};
        // Leading zeros do not count, so $000000001F is 31; a ninth digit from the first nonzero
        // one on stops the scan before the shift would push bits out.
        if (value != 0 || d != 0)
            ++significant;
        if (significant > 8)
            return {false, static_cast<std::int32_t>(value)};
        value = value << 4 | static_cast<std::uint32_t>(d);
    }
    return {!digits.empty(), static_cast<std::int32_t>(value)};
}

Scan scanDecimal(std::string_view text) noexcept
{
    bool negative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    constexpr std::uint32_t positiveLimit = std::numeric_limits<std::int32_t>::max();
    const std::uint32_t limit = negative ? positiveLimit + 1 : positiveLimit;
    // The unsigned partial value is reported without its sign, so it must fit
    // the positive range too; the one magnitude only a negative number reaches
    // drops its last digit like any other digit that leaves the range.
    auto partial = [](std::uint32_t magnitude) {
        return static_cast<std::int32_t>(magnitude > positiveLimit ? magnitude / 10 : magnitude);
    };
    std::uint32_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return {false, partial(magnitude)};
        const auto d = static_cast<std::uint32_t>(c - '0');
        // Tests the range before multiplying, so nothing overflows: at the last digit of
        // 2147483648, 214748364 > (2147483647 - 8) / 10 = 214748363 stops the scan, while after a
        // minus the limit is one higher and the digit passes.
        if (magnitude > (limit - d) / 10)
            return {false, partial(magnitude)};
        magnitude = magnitude * 10 + d;
    }
    if (text.empty())
        return {false, 0};
    // Negating as unsigned wraps, so a magnitude of 2147483648 becomes the lowest int32 without
    // signed overflow.
    const std::int32_t value =
        negative ? static_cast<std::int32_t>(0u - magnitude) : static_cast<std::int32_t>(magnitude);
    return {true, value};
}

Scan scanInt(std::string_view text) noexcept
{
    const auto start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return {false, 0};
    text.remove_prefix(start);
    // A sign hides a hex prefix: "-$10" goes to scanDecimal, which breaks at '$' with the value 0.
    if (text.front() == '$' || text.front() == 'x' || text.front() == 'X')
        return scanHex(text.substr(1));
    if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        return scanHex(text.substr(2));
    return scanDecimal(text);
}

} // namespace

ConversionError::ConversionError(std::string_view text) : text_(text) {}

std::string ConversionError::message() const
{
    return "'" + text_ + "' is not a valid integer value";
}

Converted<std::int32_t> strictToInt(std::string_view text)
{
    const Scan scan = scanInt(text);
    if (!scan.valid)
        return ConversionError(text);
    return scan.value;
}

std::int32_t lenientToInt(std::string_view text) noexcept
{
    return scanInt(text).value;
}

} // namespace velumo
