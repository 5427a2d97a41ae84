/*
 * Reduces each batch of 15 frame times to a median and lets it switch smoothing off or, against a
 * stricter limit, on again.
 */
#include "engine/render/SmoothingBudget.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kSlowSmoothFrame = 1 / 55.0f;
// Leaves room for the frame to double, and some to spare.
constexpr float kQuickHardFrame = 0.4f * kSlowSmoothFrame;

}  // namespace

void SmoothingBudget::Record(float seconds) {
    recent.push_back(seconds);
    if (recent.size() < kFramesToAVerdict) return;
    std::ranges::sort(recent);
    Decide(recent[recent.size() / 2]);
    recent.clear();
}

void SmoothingBudget::Decide(float typicalSeconds) {
    if (smoothing) {
        smoothing = typicalSeconds <= kSlowSmoothFrame;
        // Set on each verdict made while smoothing, so the wait is full when it stops: 20
        // verdicts, or 300 frames.
        verdictsToWait = kVerdictsBeforeRetry;
    } else if (verdictsToWait > 0) {
        --verdictsToWait;
    } else {
        smoothing = typicalSeconds < kQuickHardFrame;
    }
}

}  // namespace engine
