#pragma once

#include "combat/enemies/BaseEnemyBehavior.h"
#include "engine/core/Math.h"
#include "engine/core/Shared.h"

class ArmySoldierAI;
struct HerosInfoData;

// The body of a pipe soldier: a card hero's health and damage, raised by the rarity of the house he came from.
class ArmySoldierBehavior : public BaseEnemyBehavior {
public:
    // Small enough to fit in a pipe.
    static constexpr float kRidingScale = 0.5f;

    struct Orders {
        engine::Shared<::HerosInfoData> hero;
        int rarity = 0;
        engine::Vec3 position{0};
        engine::Quat rotation = engine::kNoRotation;
    };

    // Takes a soldier from the pool of that kind, readies him and puts him on the live list. Returns his brain, or null
    // when the pool has none to give.
    static engine::Ref<ArmySoldierAI> Recruit(const ::EnemyData& kind, const Orders& orders);
    // Another of this one's hero and rarity.
    engine::Ref<ArmySoldierAI> RecruitTwin(engine::Vec3 position, engine::Quat rotation) const;

    const engine::Shared<::HerosInfoData>& HerosInfoData() const { return herosInfoData; }
    void SetHerosInfoData(engine::Shared<::HerosInfoData> hero) { herosInfoData = std::move(hero); }
    int IndexRatity() const { return _indexRatity; }
    // Also dresses him in that rarity's colours.
    void SetIndexRatity(int index);

    int GetMaxHP() const override;
    int GetMaxDamage() const override;

    void Initialise() override;
    void OnSpawnFromPool() override;
    // A soldier takes the material of his rarity at each recruit, so none is made for him ahead.
    void OnPooled() override {}
    void TakeDamage(float damage, engine::Vec3 projectilePosition, engine::Vec3 projectileDirection,
                    HitType hitType) override;

    void PlayRunAnimation(bool running) override;
    void PlayIdleAnimation() override { PlayRunAnimation(false); }
    void PlayAttackAnimation() override;

private:
    void PerformAttackAction() override;
    void DropReward() override {}
    void Release() override;

    engine::Shared<::HerosInfoData> herosInfoData;
    int _indexRatity = 0;
};
