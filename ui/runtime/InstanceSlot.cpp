#include "ui/runtime/InstanceSlot.h"

#include <memory>
#include <unistd.h>
#include <vector>

#include <QDir>
#include <QLockFile>

namespace velumo
{

int claimInstanceSlot(const QString &folder)
{
    // Kept until the program ends: the lock is the slot.
    static std::vector<std::unique_ptr<QLockFile>> held;
    for (int slot = 0; slot < MaxInstanceSlots - 1; ++slot) {
        auto lock = std::make_unique<QLockFile>(
            QDir(folder).filePath(QStringLiteral("velumo-%1-%2.lock").arg(getuid()).arg(slot)));
        lock->setStaleLockTime(0); // only a dead owner makes a lock stale
        if (lock->tryLock(0)) {
            held.push_back(std::move(lock));
            return slot;
        }
    }
    return MaxInstanceSlots - 1;
}

QString instanceSlotFolder()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QDir(runtime).exists() ? runtime : QDir::tempPath();
}

} // namespace velumo
