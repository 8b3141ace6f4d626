#pragma once

#include <optional>

namespace kib {

struct LockKeys {
    bool capsLock = false;
    bool numLock = false;
    bool scrollLock = false;
};

// The lock keys' lights as the display server keeps them; none where it cannot be asked.
std::optional<LockKeys> QueryLockKeys();

} // namespace kib
