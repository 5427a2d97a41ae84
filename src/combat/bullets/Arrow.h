#pragma once

#include "engine/core/Math.h"

namespace engine {
class Prefab;
}
class BaseEnemyBehavior;

// Looses one arrow, as towers and archers do. The prefab carries a `PlayerBulletBehavior`.
void LooseArrow(const engine::Prefab& prefab, engine::Vec3 from, BaseEnemyBehavior& target, float damage);
