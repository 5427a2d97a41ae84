#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/List.h"
#include "engine/core/Math.h"

namespace engine {

// A stream of chance that is the same on every machine for the same seed.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : state(seed) {}

    std::uint32_t Bits();
    // From 0 up to, but not including, 1.
    float Value();
    float Range(float min, float max);
    // From `min` up to, but not including, `maxExclusive`; `min` when they are equal.
    int Range(int min, int maxExclusive);
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t state;
};

// The game's one generator. Nothing that runs only when a frame is drawn may use it.
namespace Random {

void Seed(std::uint64_t seed);
RandomStream& Stream();

inline float Value() {
    return Stream().Value();
}
inline float Range(float min, float max) {
    return Stream().Range(min, max);
}
inline int Range(int min, int maxExclusive) {
    return Stream().Range(min, maxExclusive);
}
inline Vec2 InsideUnitCircle() {
    return Stream().InsideUnitCircle();
}
inline Vec3 InsideUnitSphere() {
    return Stream().InsideUnitSphere();
}
inline Vec3 OnUnitSphere() {
    return Stream().OnUnitSphere();
}

template <class T>
T Pick(const List<T>& items) {
    return items[Range(0, items.Count())];
}

template <class T>
void Shuffle(List<T>& items) {
    for (int i = items.Count() - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
}

}  // namespace Random
}  // namespace engine
