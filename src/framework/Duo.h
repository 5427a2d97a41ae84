#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

// Pairs of limits between which a value is drawn, both ends included.

struct DuoInt {
    int firstValue = 0;
    int secondValue = 0;

    int Random() const;
    std::string ToString() const;
};

struct DuoFloat {
    float firstValue = 0;
    float secondValue = 0;

    float Random() const;
    std::string ToString() const;
};

struct DuoDouble {
    double firstValue = 0;
    double secondValue = 0;
    engine::RandomStream random{};

    double Random();
    std::string ToString() const;
};

struct DuoVector3 {
    engine::Vec3 firstValue{0};
    engine::Vec3 secondValue{0};

    // Each axis is drawn on its own.
    engine::Vec3 Random() const;
    std::string ToString() const;
};

struct DuoColor {
    engine::Color firstValue{};
    engine::Color secondValue{};

    engine::Color RandomBetween() const;
    std::string ToString() const;
};
