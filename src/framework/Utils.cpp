/*
 * Computes random offsets, weighted picks and level-based numbers without keeping any state of its
 * own. Both position functions share one disc draw, and the integer weights are converted so that
 * the float version does the picking.
 */
#include "framework/Utils.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

using namespace engine;

namespace {

// Distance is drawn evenly, not by area, so points crowd the center: half of them fall within half
// the radius, which is a quarter of the disc.
Vec2 DrawOffset(float radius) {
    const float angle = Random::Range(0.0f, 2 * kPi);
    const float distance = Random::Range(0.0f, radius);
    return Vec2(std::cos(angle), std::sin(angle)) * distance;
}

}  // namespace

Vec3 Utils::GetRandomPositionAroundX(Vec3 center, float radius) {
    return center + kRight * DrawOffset(radius).x;
}

Vec3 Utils::GetRandomPositionAround(Vec3 center, float radius) {
    const Vec2 offset = DrawOffset(radius);
    return center + Vec3(offset.x, offset.x, offset.y);
}

int Utils::RandomByWeight(const std::vector<float>& weights) {
    if (weights.empty()) throw std::invalid_argument("Weights array cannot be null or empty");
    if (std::ranges::any_of(weights, [](float weight) { return weight < 0; })) {
        throw std::invalid_argument("Weights cannot be negative");
    }
    // Walks the running sum until it reaches the draw. With weights {0, 2, 3} the total is 5: a
    // draw of 1.5 stops at index 1, and a draw of 4 passes 2 and stops at index 2.
    const float draw = Random::Range(0.0f, std::accumulate(weights.begin(), weights.end(), 0.0f));
    float runningSum = 0;
    int chosen = 0;
    for (int i = 0; i < std::ssize(weights); ++i) {
        // Without this skip, a draw of exactly 0 would pick a leading entry of weight 0. When all
        // weights are 0, every entry is skipped and index 0 is returned.
        if (weights[i] == 0) continue;
        chosen = i;
        runningSum += weights[i];
        if (runningSum >= draw) break;
    }
    return chosen;
}

int Utils::RandomByWeight(const std::vector<int>& weights) {
    return RandomByWeight(std::vector<float>(weights.begin(), weights.end()));
}

int Utils::RandomInt(int num, int duration) {
    // The upper end is left out and a negative draw loses its sign: (2, 5) draws from -3 to 6 and
    // returns 0 to 6.
    return std::abs(Random::Range(num - duration, num + duration));
}

std::pair<float, HitType> Utils::CalculateElementalDamage(float baseDamage, ElementType, ElementType, float, float) {
    return {baseDamage, HitType::Hit};
}

int Utils::CalculateExpForNextLevel(int level, int baseExp, float growthFactor) {
    if (level < 1) throw std::invalid_argument("Level must be at least 1.");
    // Level 1 needs baseExp itself, and each further level multiplies it: 100 with a factor of 1.5
    // needs 225 at level 3.
    return RoundToInt(baseExp * std::pow(growthFactor, static_cast<float>(level - 1)));
}

int Utils::CalculateEnemyStat(int baseValue, int level, float growthPerLevel) {
    if (level <= 0) return baseValue;
    // Growth is a share of the base value and adds up without compounding: 100 at level 3 with 0.1
    // gives 120.
    return RoundToInt(baseValue + static_cast<float>(baseValue) * (level - 1) * growthPerLevel);
}

float Utils::CalculateEnemyStatExact(float baseValue, int level, float growthPerLevel) {
    return Round(baseValue + (level - 1) * growthPerLevel);
}
