#pragma once

// Counts every call of the global allocation functions in the binary that
// links AllocCounter.cpp, so a benchmark can report heap allocations per
// iteration and a check can prove that a call allocates nothing.

#include <cstdint>

namespace velumo::bench
{

// Allocations made so far through any form of global operator new.
std::uint64_t allocationCount() noexcept;

} // namespace velumo::bench
