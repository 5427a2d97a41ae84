/*
 * Both kinds of curve share one binary search over their keys, then blend the two neighbours.
 */
#include "engine/core/Curve.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

template <class Key>
auto Sample(const std::vector<Key>& keys, float time) -> decltype(Key::value) {
    if (keys.empty()) return {};
    // The first key strictly later than `time`, so the span between the neighbours is never zero,
    // even where keys share a time. Keys at 0 and 2 asked for 0.5 give t = 0.25.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& previous = *(next - 1);
    const float t = InverseLerp(previous.time, next->time, time);
    return Lerp(previous.value, next->value, t);
}

}  // namespace

float Curve::Evaluate(float time) const {
    return Sample(keys, time);
}

Color Gradient::Evaluate(float time) const {
    return Sample(keys, time);
}

}  // namespace engine
