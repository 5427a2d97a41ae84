#pragma once

#include "engine/core/Time.h"

// The timing that the arcs of both sides' bullets share.
namespace Flight {

// A bullet points at where it will be this share of its way later, and keeps its heading past `kLastTurn`.
inline constexpr float kLookAhead = 0.1f;
inline constexpr float kLastTurn = 0.99f;

// The share of the way that is flown by now. It passes 1, and a way of no length is over at once.
inline float Progress(double startTime, float speed, float journeyLength) {
    const auto flown = static_cast<float>(engine::Time::PreciseNow() - startTime) * speed;
    return journeyLength > 0 ? flown / journeyLength : 1;
}

}  // namespace Flight
