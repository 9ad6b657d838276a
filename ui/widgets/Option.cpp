/*
 * Counts the option's whole box as its clickable area.
 */
#include "ui/widgets/Option.h"

namespace velumo
{

bool Option::hitButton(const QPoint &pos) const
{
    return rect().contains(pos);
}

} // namespace velumo
