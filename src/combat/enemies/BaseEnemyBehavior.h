#pragma once

#include "combat/CombatUnit.h"
#include "combat/enemies/EnemyData.h"
#include "framework/pools/IPoolable.h"

namespace engine {
struct Material;
}

class HealthbarBehaviour;
class UIElemental;
class UnitBrain;

// A pooled fighter whose figures come from an `EnemyData`: every zombie, and the pipe soldier too. A spawner takes it
// from its pool, then calls `SetEnemyData` and `Initialise`.
class BaseEnemyBehavior : public CombatUnit, public Corvex::IPoolable {
public:
    EnemyTier tier = EnemyTier::Regular;
    // These three are optional.
    engine::Ref<HealthbarBehaviour> healthbarBehaviour;
    engine::Ref<engine::Object> shawdowObj;
    engine::Ref<UIElemental> _elementUi;
    // Out of reach of towers that only hit the ground.
    bool isFlying = false;

    EnemyTier Tier() const { return tier; }
    bool IsFlying() const { return isFlying; }
    const EnemyStats& Stats() const { return stats; }
    ::ElementType ElementType() const { return elementType; }
    const engine::Shared<::EnemyData>& EnemyData() const { return enemyData; }
    // Only changes the record, which names the pool it returns to.
    void SetEnemyData(engine::Shared<::EnemyData> data) { enemyData = std::move(data); }
    // Takes on a kind's figures at a chapter counted from 1, with full health.
    void SetEnemyData(engine::Shared<::EnemyData> data, int level);
    // The wave, counted from 1, whose budget pays its coin. With 0 it drops none.
    int WaveIndex() const { return waveIndex; }
    void SetWaveIndex(int wave) { waveIndex = wave; }

    float MaxHealth() const override { return static_cast<float>(GetMaxHP()); }
    float AttackCooldown() const override { return stats.attackCooldown; }
    virtual int GetMaxHP() const;
    virtual int GetMaxDamage() const;
    // A draw from the damage pair.
    float GetCurrentDamage() const;
    int Gold() const;

    virtual void Initialise();
    // Also resets the brain.
    void OnSpawnFromPool() override;
    void OnReturnToPool() override;
    // A unit greys in a material of its own when it dies. It is made with the unit, not at its first death in a fight.
    void OnPooled() override;

    void TakeDamage(float damage, engine::Vec3 projectilePosition, engine::Vec3 projectileDirection,
                    HitType hitType) override;
    void OnDeath() override;
    virtual void Heal(float amount);

    void PlayRunAnimation(bool running) override;
    virtual void PlayIdleAnimation();
    void PlayAttackAnimation() override;
    void ToggleSpeedAnimator(bool playing);

    // One physics step of a walk along z alone, for a unit without a brain.
    void MoveTowardsTarget();
    // Null leaves the material as it is.
    void SetRenderer(engine::Shared<engine::Material> material);
    void InitializeHealthBar();
    void InitializeTransform();

protected:
    static constexpr char ANIMATOR_TRIGGER_ATTACK[] = "IsAttack";
    static constexpr char ANIMATOR_BLEND_IDLE[] = "BlendIdle";

    BaseEnemyBehavior() = default;

    void OnDestroy() override;
    engine::Ref<engine::Object> Shadow() const override { return shawdowObj; }
    void RetireCollider() override;
    // Leaves the live list, which pays its gold, and goes back to the enemy pool.
    void Release() override;
    // At death: the coin from its wave's budget.
    virtual void DropReward();

    // Null for a unit without one.
    engine::Ref<UnitBrain> Brain();

private:
    void ResetLooks();
    void ShowDamageText(float damage, HitType hitType) const;
    int GetCoinRewardFromWave() const;

    EnemyStats stats;
    engine::Shared<::EnemyData> enemyData;
    ::ElementType elementType = ::ElementType::None;
    int levelEnemy = 1;
    int waveIndex = 0;
    engine::Ref<UnitBrain> brain;
};
