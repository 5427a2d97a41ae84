#pragma once

#include <string>

#include "combat/enemies/EnemyType.h"
#include "combat/enemies/TargetType.h"
#include "content/models/Figure.h"
#include "engine/scene/Prefab.h"

namespace content {

enum class ZombieStyle { Melee, Flying, Exploding, Shooting };

// How a kind of zombie looks, moves and fights. Its health, damage and pay are in its `EnemyData`.
struct ZombieBuild {
    Figure (*addModel)(engine::Object& parent) = nullptr;
    ZombieStyle style = ZombieStyle::Melee;
    float speed = 1;
    // From its middle to the target's. Beyond 2 it no longer keeps other zombies off its target.
    float reach = 1;
    // It goes for the nearest of these.
    engine::List<Ostrel::TargetType> prey{};
    // For those that shoot.
    engine::Prefab bullet{};
};

engine::Prefab ZombiePrefab(std::string name, EnemyTier tier, ZombieBuild build);

}  // namespace content
