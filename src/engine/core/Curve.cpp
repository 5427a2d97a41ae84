#include "engine/core/Curve.h"

#include "engine/core/Math.h"

namespace engine {
namespace {

template <class Key>
auto Sample(const std::vector<Key>& keys, float time, bool smooth) -> decltype(Key::value) {
    if (keys.empty()) return {};
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    const Key& previous = *(next - 1);
    const float t = InverseLerp(previous.time, next->time, time);
    return Lerp(previous.value, next->value, smooth ? SmoothStep(0, 1, t) : t);
}

}  // namespace

Curve Curve::Smooth(std::initializer_list<Key> points) {
    Curve curve(points);
    curve.smooth = true;
    return curve;
}

float Curve::Evaluate(float time) const {
    return Sample(keys, time, smooth);
}

Color Gradient::Evaluate(float time) const {
    return Sample(keys, time, false);
}

}  // namespace engine
