#pragma once

#include "combat/CombatUnit.h"
#include "combat/troops/AllyStats.h"
#include "engine/core/Shared.h"

class BaseDamageableEntity;

namespace Ostrel {

// A barracks' fighter, who strikes through its `AllyAI`. It is not pooled: a dead one is destroyed.
class BaseAllyBehavior : public CombatUnit {
public:
    engine::Ref<engine::Object> shadowObj;
    // Optional. It is filled up together with the ally's own health, but never wounded.
    engine::Ref<BaseDamageableEntity> baseDamageableEntity;

    // Null until the barracks has given it some.
    const engine::Shared<AllyStats>& Stats() const { return stats; }
    float MaxHealth() const override { return stats->Health; }
    float AttackCooldown() const override { return stats->AttackCooldown; }
    // Of an arrow.
    float GetCurrentDamage() const;

    // Also restores its health.
    void SetAllyData(engine::Shared<AllyStats> newStats);
    virtual void Initialize();
    void HealAll();

    void PlayRunAnimation(bool running) override;
    void PlayAttackAnimation() override;
    virtual void StopAttackAnimation() { CancelAttack(); }

protected:
    static constexpr char ANIMATOR_TRIGGER_ATTACK[] = "Shoot";
    static constexpr char ANIMATOR_IDLE_TRIGGER[] = "Idle";

    void PerformAttackAction() override;

private:
    engine::Ref<engine::Object> Shadow() const override { return shadowObj; }
    void RetireCollider() override;
    void Release() override;

    engine::Shared<AllyStats> stats;
};

}  // namespace Ostrel
