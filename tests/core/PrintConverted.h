#pragma once

// Test failures show a conversion result as its value or its error message
// rather than as bytes.

#include "core/IntSyntax.h"

#include <gtest/gtest.h>
#include <ostream>

namespace velumo
{

template <class T> void PrintTo(const Converted<T> &converted, std::ostream *os)
{
    if (converted)
        *os << testing::PrintToString(*converted);
    else
        *os << "error: " << converted.error().message();
}

} // namespace velumo
