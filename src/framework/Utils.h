#pragma once

#include <utility>
#include <vector>

#include "combat/enemies/HitType.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

enum class ElementType;

// Random positions, weighted choice and growth formulas. A bad argument throws std::invalid_argument.
class Utils {
public:
    // A point on the x axis through `center`, more often near it than far.
    static engine::Vec3 GetRandomPositionAroundX(engine::Vec3 center, float radius);
    // A point on a slanted disc: its y offset equals its x offset.
    static engine::Vec3 GetRandomPositionAround(engine::Vec3 center, float radius);

    // An index drawn in proportion to its weight. A weight of 0 is never drawn while another is positive.
    static int RandomByWeight(const std::vector<float>& weights);
    static int RandomByWeight(const std::vector<int>& weights);
    template <class T>
    static T GetRandomFromList(const engine::List<T>& list) {
        return engine::Random::Pick(list);
    }
    static int RandomInt(int num, int duration);

    // Elements are for show: every blow lands as a plain hit.
    static std::pair<float, HitType> CalculateElementalDamage(float baseDamage, ElementType attackerElement,
                                                              ElementType defenderElement, float resistanceFactor = 1,
                                                              float weaknessFactor = 1);
    static int CalculateExpForNextLevel(int level, int baseExp, float growthFactor);
    static int CalculateEnemyStat(int baseValue, int level, float growthPerLevel);
    static float CalculateEnemyStatExact(float baseValue, int level, float growthPerLevel);
};
