#pragma once

#include <cstdlib>

// The endurance tests come in a quick form for every check, and a long one that scripts/soak.sh asks for.
inline bool IsSoaking() {
    return std::getenv("DUSKHOLD_SOAK") != nullptr;
}

inline int QuickOrLong(int quick, int full) {
    return IsSoaking() ? full : quick;
}
