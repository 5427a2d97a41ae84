#include "engine/core/Static.h"

namespace engine {
namespace {

ProcessState* usedLast = nullptr;

}  // namespace

void ProcessState::MarkUsed() {
    if (std::exchange(used, true)) return;
    usedBefore = std::exchange(usedLast, this);
}

void ProcessState::ResetAll() {
    // A destructor may use other state again, which simply joins the list once more.
    while (ProcessState* state = usedLast) {
        usedLast = state->usedBefore;
        state->used = false;
        state->Reset();
    }
}

}  // namespace engine
