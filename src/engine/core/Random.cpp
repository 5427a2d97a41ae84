/*
 * A seeded generator whose draws all come from Bits, and the one shared stream that the Random
 * functions use. Each draw advances the state, so the order of calls decides the results.
 */
#include "engine/core/Random.h"

#include "engine/core/Static.h"

namespace engine {
namespace {

// Starts from seed 1 until Seed is called, and again after ProcessState::ResetAll.
Static<RandomStream> gameStream;

}  // namespace

// SplitMix64: a counter scrambled by two multiplications.
std::uint32_t RandomStream::Bits() {
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

float RandomStream::Value() {
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and never rounds up to 1.
    return (Bits() >> 8) * 0x1p-24f;
}

float RandomStream::Range(float min, float max) {
    return min + (max - min) * Value();
}

int RandomStream::Range(int min, int maxExclusive) {
    const double span = static_cast<double>(maxExclusive) - min;
    // Truncated before min is added, because the cast rounds towards zero: from -3 to 3, an offset
    // of 0.6 must give -3, not -2.
    return static_cast<int>(min + std::trunc(span * (Bits() * 0x1p-32)));
}

Vec2 RandomStream::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

Vec3 RandomStream::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (SqrLength(point) <= 1) return point;
    }
}

Vec3 RandomStream::OnUnitSphere() {
    while (true) {
        const Vec3 point = Normalized(InsideUnitSphere());
        if (point != kZero) return point;
    }
}

void Random::Seed(std::uint64_t seed) {
    *gameStream = RandomStream(seed);
}

RandomStream& Random::Stream() {
    return *gameStream;
}

}  // namespace engine
