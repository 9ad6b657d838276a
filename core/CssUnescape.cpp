#include "core/CssUnescape.h"

#include "core/CssChars.h"

namespace velumo::cssparse
{

namespace
{

// The code point in UTF-8; what CSS cannot hold becomes U+FFFD.
std::size_t appendUtf8(char32_t point, char *out) noexcept
{
    if (point == 0 || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF)
        point = 0xFFFD;
    if (point < 0x80) {
        out[0] = static_cast<char>(point);
        return 1;
    }
    if (point < 0x800) {
        out[0] = static_cast<char>(0xC0 | (point >> 6));
        out[1] = static_cast<char>(0x80 | (point & 0x3F));
        return 2;
    }
    if (point < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (point >> 12));
        out[1] = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (point & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (point >> 18));
    out[1] = static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (point & 0x3F));
    return 4;
}

} // namespace

std::string_view withoutCommentsAndEscapes(std::string_view text, char *out) noexcept
{
    std::size_t written = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            // A comment left open runs to the end, as in a style sheet.
            const std::size_t end = text.find("*/", i + 2);
            i = end == std::string_view::npos ? text.size() : end + 2;
            out[written++] = ' ';
            continue;
        }
        if (text[i] != '\\' || i + 1 == text.size() || text[i + 1] == '\n') {
            // A backslash at the end or before a line break escapes nothing: it
            // stays, and the reader refuses it.
            out[written++] = text[i++];
            continue;
        }
        // Only a character of a name is taken from its escape: an escaped
        // delimiter (a colon, a parenthesis, ...) is part of a name in CSS, not
        // the delimiter, and stays as written, for the reader to refuse.
        const std::size_t start = i++;
        char32_t point = static_cast<unsigned char>(text[i]);
        if (hexValue(text[i]) < 0) {
            ++i;
        } else {
            // Up to six hex digits of a code point (UTF-8 takes at most four
            // bytes, the escape at least two), then one white space ending it.
            point = 0;
            for (int digits = 0; digits < 6 && i < text.size() && hexValue(text[i]) >= 0; ++digits)
                point = point * 16 + static_cast<char32_t>(hexValue(text[i++]));
            if (i < text.size() && isSpace(text[i]))
                ++i;
        }
        if (point < 0x80 && !isNameChar(static_cast<char>(point))) {
            for (std::size_t k = start; k < i; ++k)
                out[written++] = text[k];
            continue;
        }
        if (hexValue(text[start + 1]) < 0)
            out[written++] = text[start + 1]; // a byte of UTF-8 or an ASCII name character
        else
            written += appendUtf8(point, out + written);
    }
    return {out, written};
}

} // namespace velumo::cssparse
