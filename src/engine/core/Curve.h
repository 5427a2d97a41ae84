#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

// A number that changes along an axis, given by keys in rising order. Beyond its ends it holds their values.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };

    // An empty curve is 0 everywhere.
    Curve() = default;
    // Straight lines from key to key.
    Curve(std::initializer_list<Key> points) : keys(points) {}
    static Curve Constant(float value) { return {{0, value}}; }

    float Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

// A colour that changes along an axis, given by keys in rising order. An empty one is white.
class Gradient {
public:
    struct Key {
        float time;
        Color value;
    };

    Gradient() = default;
    Gradient(std::initializer_list<Key> points) : keys(points) {}

    Color Evaluate(float time) const;
    const std::vector<Key>& Keys() const { return keys; }

private:
    std::vector<Key> keys;
};

}  // namespace engine
