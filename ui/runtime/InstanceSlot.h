#pragma once

#include <QString>

namespace velumo
{

// How many instances of the program were already running when this one took
// its slot: 0 for the first. Each instance holds a lock file named after its
// slot in folder for as long as it runs (a crashed instance's lock is taken
// over), so the main windows of several instances can cascade instead of
// opening exactly on top of one another. At most MaxInstanceSlots are told
// apart; past that the last slot is shared.
inline constexpr int MaxInstanceSlots = 16;
int claimInstanceSlot(const QString &folder);

// The folder for the lock files: the user's runtime folder, or the temporary one.
QString instanceSlotFolder();

} // namespace velumo
