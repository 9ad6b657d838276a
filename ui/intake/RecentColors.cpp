/*
 * Keeps a newest-first list without duplicates, where adding a known color moves it to the front.
 */
#include "ui/intake/RecentColors.h"

#include <algorithm>

namespace velumo
{

void RecentColors::add(Rgb color)
{
    std::erase(colors_, color);
    colors_.insert(colors_.begin(), color);
    if (colors_.size() > Capacity)
        colors_.resize(Capacity);
}

} // namespace velumo
