/*
 * Draws a value between the two limits of a pair and prints pairs as "(first, second)". Integers,
 * floats, vectors and colors use the shared random source, while the double pair draws from a
 * stream of its own.
 */
#include "framework/Duo.h"

#include <fmt/format.h>

namespace {

template <class T>
std::string PairText(const T& first, const T& second) {
    return fmt::format("({}, {})", first, second);
}

std::string VectorText(engine::Vec3 v) {
    return fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

}  // namespace

int DuoInt::Random() const {
    // The limits may be given in either order. The integer Range leaves out its upper end, hence
    // the added one: the pair (5, 2) becomes Range(2, 6) and yields 2 to 5. Saturating keeps that
    // addition from overflowing.
    const auto [low, high] = std::minmax(firstValue, secondValue);
    return engine::Random::Range(low, engine::SaturatingAdd(high, 1));
}

std::string DuoInt::ToString() const {
    return PairText(firstValue, secondValue);
}

float DuoFloat::Random() const {
    return engine::Random::Range(firstValue, secondValue);
}

std::string DuoFloat::ToString() const {
    return PairText(firstValue, secondValue);
}

double DuoDouble::Random() {
    // Interpolates from the first limit, so reversed limits work too: (20, 10) with a draw of 0.25
    // gives 17.5.
    return firstValue + (secondValue - firstValue) * random.Value();
}

std::string DuoDouble::ToString() const {
    return PairText(firstValue, secondValue);
}

engine::Vec3 DuoVector3::Random() const {
    engine::Vec3 drawn;
    for (int axis = 0; axis < 3; ++axis) drawn[axis] = engine::Random::Range(firstValue[axis], secondValue[axis]);
    return drawn;
}

std::string DuoVector3::ToString() const {
    return PairText(VectorText(firstValue), VectorText(secondValue));
}

engine::Color DuoColor::RandomBetween() const {
    // One draw serves the whole color, so the result is a blend of the two and not a mix of
    // separately drawn channels.
    return engine::Lerp(firstValue, secondValue, engine::Random::Value());
}

std::string DuoColor::ToString() const {
    return PairText(firstValue.ToHex(), secondValue.ToHex());
}
