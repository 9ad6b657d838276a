#pragma once

#include <string_view>

#include <QByteArray>

namespace velumo
{

// The color logic takes UTF-8 text; the bytes must outlive the view.
inline std::string_view utf8View(const QByteArray &bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

} // namespace velumo
