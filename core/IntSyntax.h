#pragma once

// The integer syntax shared by both conversions: leading spaces, then either
// decimal (optional sign, digits 0-9, fitting signed 32 bits) or hexadecimal
// (prefix "$", "x", "X", "0x" or "0X", no sign, at most eight significant
// digits taken as 32-bit two's complement), running to the end of the text.
// Texts are UTF-8.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velumo
{

// Raised when a text does not follow the integer syntax. The message is
// "'<text>' is not a valid integer value" with the whole text, intact.
class ConversionError : public std::runtime_error
{
public:
    explicit ConversionError(std::string_view text);
    const std::string &text() const noexcept { return text_; }
    // The whole message; what() stops at a NUL byte the text may hold.
    std::string message() const;

private:
    std::string text_;
};

// The value when the text follows the syntax; raises ConversionError otherwise.
std::int32_t strictToInt(std::string_view text);

// Never fails. The value when the text follows the syntax; otherwise the value
// of the digits read before the first character that broke it, in the form's
// base and with no sign applied (0 when there are none). A digit that would
// take the value out of range (past signed 32 bits in decimal, past eight
// significant digits in hexadecimal) counts as the breaking character, so
// "99999999999" gives 999999999.
std::int32_t lenientToInt(std::string_view text) noexcept;

} // namespace velumo
