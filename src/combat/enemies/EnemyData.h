#pragma once

#include "combat/enemies/EnemyType.h"
#include "data/ElementType.h"
#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "engine/scene/Prefab.h"
#include "framework/Duo.h"

// A kind's figures before they grow with the chapter.
struct EnemyStats {
    float hp = 0;
    // Only for `MoveTowardsTarget`. A brain moves its zombie at the speed of its agent, or at its flying speed.
    float moveSpeed = 0;
    // Blows deal the first value; bullets carry a draw between the two.
    DuoInt damage{};
    // Paid into the level's earnings.
    int gold = 0;
    // How far an exploding zombie's blast reaches.
    float attackRange = 0;
    float attackCooldown = 0;
    int Health = 0;

    float Hp() const { return hp; }
    float MoveSpeed() const { return moveSpeed; }
    DuoInt Damage() const { return damage; }
    int Gold() const { return gold; }
    float AttackRange() const { return attackRange; }
    float AttackCooldown() const { return attackCooldown; }
};

// One kind of zombie, or of soldier.
struct EnemyData {
    ::EnemyType enemyType = ::EnemyType::NormalZombie;
    ::EnemyTier enemyTier = ::EnemyTier::Regular;
    ::ElementType elementType = ::ElementType::None;
    // Its name is the key of the kind's pool.
    engine::Prefab prefab{};
    EnemyStats stats{};

    ::EnemyType EnemyType() const { return enemyType; }
    ::EnemyTier EnemyTier() const { return enemyTier; }
    ::ElementType ElementType() const { return elementType; }
    const engine::Prefab& Prefab() const { return prefab; }
    const EnemyStats& Stats() const { return stats; }
};

// The list of all kinds. A lookup that finds nothing logs it and gives the first entry.
struct EnemiesDatabase {
    engine::List<engine::Shared<EnemyData>> enemies;

    const engine::List<engine::Shared<EnemyData>>& Enemies() const { return enemies; }
    engine::Shared<EnemyData> GetEnemyData(EnemyType type) const;
    engine::Shared<EnemyData> GetEnemyData(EnemyType type, ElementType element) const;
};
