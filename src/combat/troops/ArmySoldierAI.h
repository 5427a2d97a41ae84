#pragma once

#include <string>

#include "combat/UnitBrain.h"
#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "framework/NameHash.h"
#include "framework/Tags.h"

class ArmySoldierBehavior;
class IHealth;

// The brain of a pipe soldier. He rides his line, jumps from its end onto the battle line, and then goes for the
// nearest zombie that nobody else holds.
class ArmySoldierAI : public UnitBrain {
public:
    static constexpr int PARTICLE_SMOKE = NameHash("DropSmoke");

    float moveSpeed = 5;
    // Of the jump to the battle line.
    float jumpHeight = 2;
    float jumpDuration = 0.5f;
    engine::List<std::string> enemyTags{Tags::Enemy};

    // He has died or gone back to the pool. Each handler is called once and then dropped.
    engine::Event<ArmySoldierAI&> onOutOfAction;

    engine::Ref<::ArmySoldierBehavior> ArmySoldierBehavior() const { return soldierBehavior; }
    // Changes each time he goes back to the pool, which tells a soldier from the next one to use his body.
    int Life() const { return life; }
    // He came from a house, not from a gate.
    bool IsSpawnByTroop() const { return isSpawnByTroop; }
    void SetIsSpawnByTroop(bool value) { isSpawnByTroop = value; }
    // The points of the line that are still ahead. The last one always stays.
    const engine::List<engine::Vec3>& GetSoldierPath() const { return soldierPath; }
    void SetSoldierPath(engine::List<engine::Vec3> path) { soldierPath = std::move(path); }
    engine::Ref<engine::Object> PointEnd() const { return _pointEnd; }
    void SetPointEnd(engine::Ref<engine::Object> point) { _pointEnd = point; }
    bool IsJumping() const { return isJumping; }

    static float CalculatePathDistance(const engine::List<engine::Vec3>& pathPoints);
    // Carries him through the points, using up his path as he goes. Going back to the pool cuts it off.
    void Ride(const engine::List<engine::Vec3>& pathPoints, engine::Callback onComplete);
    void OnJumpToBattle();
    // Ignored while a jump runs. Only a long jump rises the full height.
    void StartJumpToPosition(engine::Vec3 target, float height, float duration);
    void GrowToFullSize(float duration);
    // Pulses the marker at the line's exit.
    void OnScaleEndPoint();

    void PerformAttack() override;
    void ResetSoldierState() override;
    void HandlePauseState(bool paused) override;

private:
    void Wake() override;
    void Update() override;
    void OnDisable() override;
    void HandleDeath() override;

    void PassWaypoint();
    engine::Routine Jump(engine::Vec3 target, float height, float duration);
    void ChooseTargetAndMove();
    bool IsEnemy(const engine::Object& object) const;
    void LeaveAction();

    engine::Ref<::ArmySoldierBehavior> soldierBehavior;
    engine::Ref<IHealth> currentDamageableTarget;
    engine::List<engine::Vec3> soldierPath;
    engine::Ref<engine::Object> _pointEnd;
    engine::Tween ride;
    engine::Tween growth;
    int life = 0;
    bool isJumping = false;
    bool isSpawnByTroop = false;
};
