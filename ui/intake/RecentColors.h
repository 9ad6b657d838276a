#pragma once

#include "core/Color.h"

#include <cstddef>
#include <vector>

namespace velumo
{

// The last distinct colors taken in or given to the sample page, newest
// first, for this run only.
class RecentColors
{
public:
    static constexpr std::size_t Capacity = 10;

    // Puts the color first; an older copy of it leaves, and so does the
    // oldest color past the capacity.
    void add(Rgb color);

    const std::vector<Rgb> &colors() const { return colors_; }

private:
    std::vector<Rgb> colors_;
};

} // namespace velumo
