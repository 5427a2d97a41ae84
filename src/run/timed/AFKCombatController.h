#pragma once

#include "engine/scene/Prefab.h"

namespace engine {
class Animator;
}

// The battle that plays by itself behind the main menu: enemies walk up to a figure who shoots the nearest one.
// It is all for show. The enemies are only models, and a single shot fells them.
class AFKCombatController : public engine::Component {
public:
    engine::Ref<engine::Object> playerTransform;
    // Optional.
    engine::Ref<engine::Animator> playerAnimator;
    engine::Ref<engine::Object> projectileSpawnPoint;
    engine::Prefab projectilePrefab;
    float projectileSpeed = 10;
    engine::Prefab enemyPrefab;
    engine::Ref<engine::Object> spawnPoint;
    float spawnInterval = 1;
    float enemyMoveSpeed = 2;

    void Enable();
    void Disable();
    void ClearAllObjects();

    const engine::List<engine::Ref<engine::Object>>& ActiveEnemies() const { return activeEnemies; }

private:
    struct Shot {
        engine::Ref<engine::Object> object;
        engine::Ref<engine::Object> target;
    };

    void OnEnable() override { Enable(); }
    void OnDisable() override { Disable(); }
    void OnDestroy() override { ClearAllObjects(); }
    void Update() override;

    engine::Routine SpawnEnemies();
    engine::Routine Attack();
    engine::Ref<engine::Object> FindNearestEnemy() const;
    void MoveEnemies();
    // Tells whether the shot is spent.
    bool MoveShot(const Shot& shot);
    void Fell(engine::Object& enemy);

    bool isAttacking = false;
    bool isEnabled = false;
    engine::List<engine::Ref<engine::Object>> activeEnemies;
    engine::List<Shot> activeProjectiles;
};
