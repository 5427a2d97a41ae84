#pragma once

#include <optional>

#include "combat/UnitBrain.h"
#include "combat/enemies/TargetType.h"
#include "engine/core/List.h"
#include "engine/scene/Layer.h"
#include "framework/Layers.h"

namespace engine {
struct NavPath;
}

class BaseEnemyBehavior;
class IDamageable;

enum class EnemyMoveType { Ground, Flying };

// The brain of a zombie. It goes for the nearest target that nobody else holds and that it can get to, and for the wall
// in its way when there is none.
class EnemyAI : public UnitBrain {
public:
    EnemyMoveType enemyType = EnemyMoveType::Ground;
    float flyingMoveSpeed = 5;
    // Most wanted first.
    engine::List<Ostrel::TargetType> targetPriority;
    // When set, the first entry that offers a target decides. Otherwise the nearest of all entries wins.
    bool useStrictPriorityOrder = false;
    // The longest path it will walk, and how far it looks for a wall in its way.
    float pathCheckDistance = 30;
    engine::LayerMask wallLayer{Layers::Wall};
    float raycastHeight = 1;

    bool IsTargetingWall() const { return isTargetingWall; }

    void PerformAttack() override;
    void ResetSoldierState() override;
    void StopMovementAndIdle();

    bool HasPathToTarget(engine::Vec3 position) const;
    static float CalculatePathLength(const engine::NavPath& path);
    bool IsPathBlockedByWalls(const engine::NavPath& path, engine::Vec3 position) const;
    engine::Ref<engine::Object> FindNearestBlockingWall(engine::Vec3 primary) const;

private:
    void Wake() override;
    void Start() override;
    void Update() override;
    void HandleDeath() override;

    bool IsOnGround() const { return enemyType == EnemyMoveType::Ground; }
    void MoveStraightToTarget();

    void ChooseTargetAndMove();
    engine::Ref<engine::Object> FindByPriority();
    engine::Ref<engine::Object> FindNearestOfAll();
    engine::Ref<engine::Object> FindWallInTheWay();
    std::optional<engine::Vec3> PrimaryTargetPosition();
    template <class Visit>
    void ForEachNoticed(Visit visit) const;
    auto PrepareFor();
    static bool IsNoticed(const engine::Object& candidate, engine::Vec3 position);
    // For the candidate of that creation order, standing there.
    bool CanTake(std::uint64_t candidateOrder, engine::Vec3 position);
    bool IsWallBetween(engine::Vec3 from, engine::Vec3 to) const;
    engine::Ref<IDamageable> StructureUnderAttack() const;

    engine::Ref<BaseEnemyBehavior> enemyBehavior;
    // Only for a wall in its way.
    engine::Ref<IDamageable> currentDamageableTarget;
    bool isTargetingWall = false;
};
