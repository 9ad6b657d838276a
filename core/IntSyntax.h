#pragma once

// The integer syntax shared by both conversions: leading spaces, then either
// decimal (optional sign, digits 0-9, fitting signed 32 bits) or hexadecimal
// (prefix "$", "x", "X", "0x" or "0X", no sign, at most eight significant
// digits taken as 32-bit two's complement), running to the end of the text.
// Texts are UTF-8.

#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace velumo
{

// Why a text did not follow the integer syntax. The message is
// "'<text>' is not a valid integer value" with the whole text, intact.
class ConversionError
{
public:
    explicit ConversionError(std::string_view text);
    const std::string &text() const noexcept { return text_; }
    std::string message() const;

private:
    std::string text_;
};

// A T, or the conversion error that kept it from being made: the part of
// std::expected we need, which neither standard library we build with has.
template <class T> class Converted
{
public:
    Converted(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Converted(ConversionError error) : state_(std::in_place_index<1>, std::move(error)) {}

    bool hasValue() const noexcept { return state_.index() == 0; }
    explicit operator bool() const noexcept { return hasValue(); }

    // Only when hasValue().
    const T &operator*() const noexcept
    {
        assert(hasValue());
        return *std::get_if<0>(&state_);
    }

    // Only when !hasValue().
    const ConversionError &error() const noexcept
    {
        assert(!hasValue());
        return *std::get_if<1>(&state_);
    }

    friend bool operator==(const Converted &converted, const T &value)
    {
        return converted.hasValue() && *converted == value;
    }

private:
    std::variant<T, ConversionError> state_;
};

// The value when the text follows the syntax, else the error for the whole text.
Converted<std::int32_t> strictToInt(std::string_view text);

// Never fails. The value when the text follows the syntax; otherwise the value
// of the digits read before the first character that broke it, in the form's
// base and with no sign applied (0 when there are none). A digit that would
// take the value out of range (past signed 32 bits in decimal, past eight
// significant digits in hexadecimal) counts as the breaking character, so
// "99999999999" gives 999999999.
std::int32_t lenientToInt(std::string_view text) noexcept;

} // namespace velumo
