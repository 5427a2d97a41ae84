#pragma once

#include <string>

#include "combat/enemies/EnemyDetector.h"
#include "combat/heroes/Character.h"
#include "combat/skills/StatType.h"
#include "engine/core/Static.h"
#include "engine/tween/Tween.h"

namespace engine {
class Label;
class ParticleSystem;
}  // namespace engine

struct HeroCardData;

namespace Corvex::Combat {

class BaseGunBehavior;
class CharacterGraphics;

// A hero that can be tapped.
class IClickable {
public:
    virtual void OnClick(engine::Vec3 point) = 0;

protected:
    ~IClickable() = default;
};

// A hero on the field. It stays where it was put, turns after the closest enemy and, if it is armed, shoots at it.
class CharacterBehaviour : public engine::Component, public IEnemyDetector, public IClickable {
public:
    engine::Ref<Combat::EnemyDetector> enemyDetector;
    engine::Ref<engine::ParticleSystem> rarityZone;
    engine::Ref<engine::ParticleSystem> upgradeParticle;
    // The floating notice: a label somewhere under `noticeRoot`, which is a child of the hero and is what moves.
    engine::Ref<engine::Object> noticeRoot;
    engine::Ref<engine::Label> textNoti;
    engine::Ref<CharacterGraphics> graphics;
    // Null until SetupWeapon.
    engine::Ref<BaseGunBehavior> gunBehaviour;
    // When set, Initialise gives it the looks and the weapon of its kind and has it fight.
    bool fights = false;

    // The object of the hero that was initialised last; null once that is gone.
    static engine::Ref<engine::Object> Transform();

    const engine::Shared<Character>& Data() const { return _characterData; }
    HeroeType CharacterType() const { return _characterData->Type(); }
    engine::Ref<Combat::EnemyDetector> EnemyDetector() const { return enemyDetector; }
    engine::Ref<engine::ParticleSystem> RarityZone() const { return rarityZone; }
    engine::Ref<BaseEnemyBehavior> ClosestEnemyBehaviour() const { return closestEnemyBehaviour; }
    bool IsCloseEnemyFound() const { return static_cast<bool>(closestEnemyBehaviour); }

    void Initialise(const Character& character, engine::Vec3 position);
    void SetGraphics(const Character& info, const engine::Prefab& prefab, bool playParticle, bool playAnimation);
    void SetupWeapon(WeaponType weaponType, ElementType elementType);
    engine::Routine GunUpdateCoroutine();

    void SetDamage(int damage);
    // Both change the hero's rarity along with its weapon's level.
    void UpgradeWeapon();
    void UpgradeWeapon(int upgradeLevel);

    void OnGunShooted();
    void OnStopShoot() {}
    void OnCloseEnemyChanged(engine::Ref<BaseEnemyBehavior> enemyBehavior) override;
    void TryAddClosestEnemy(engine::Ref<BaseEnemyBehavior> enemy) { enemyDetector->TryAddClosestEnemy(enemy); }
    Combat::EnemyDetector::Enemies GetRandomTargets(int count) const { return enemyDetector->GetRandomTargets(count); }

    // Neither a tap nor a hero card does anything to a hero.
    void OnClick(engine::Vec3) override {}
    bool CanUpgradeWithCard(const HeroCardData&) const { return false; }
    void UpgradeHero(const HeroCardData&) {}
    void ClearHoveringCard() {}

    // Announces a skill card over the hero's head, and applies it to this hero alone.
    void ApplySkill(const HeroCardData& card);
    void ApplyPassiveEffects(const HeroCardData& card);
    void UpdateStat(StatType type, float value);
    void ShowNoti(const std::string& message);

private:
    void Update() override;
    void OnDestroy() override;

    void TakeUpArms();
    void ReplaceWeapon(const engine::Prefab& prefab);
    void Reload(bool resetHealth);
    void ShowUpgradeTo(int rarity);
    void Aim();
    void Pulse();

    static inline engine::Static<engine::Ref<CharacterBehaviour>> characterBehaviour;

    engine::Shared<Character> _characterData;
    engine::Prefab graphicsPrefab;
    engine::Prefab gunPrefabGraphics;
    engine::Ref<BaseEnemyBehavior> closestEnemyBehaviour;
    // Where it looks. It glides after the enemy, so that the hero turns smoothly.
    engine::Ref<engine::Object> playerTarget;
    engine::Tween currentSequence;
    engine::Tween pulse;
};

}  // namespace Corvex::Combat
