#pragma once

#include "combat/heroes/WeaponType.h"
#include "data/ElementType.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Corvex::Combat {

class CharacterBehaviour;
class CharacterGraphics;

// What a hero knows of the weapon it carries.
class BaseGunBehavior : public engine::Component {
public:
    engine::Ref<engine::Object> shootPoint;
    engine::Vec3 upgradeParticleOffset{0};
    float upgradeParticleSize = 1;

    virtual void Initialise(CharacterBehaviour& hero, WeaponType type, ElementType element);
    virtual void OnLevelLoaded() { RecalculateDamage(); }
    // Fires if it can. The hero calls it ten times a second.
    virtual void GunUpdate() {}
    // Takes back the bullets in flight.
    virtual void Reload() = 0;
    virtual void OnGunUnloaded() = 0;
    virtual void PlaceGun(CharacterGraphics& graphics) = 0;
    // Reads the figures of its upgrade level.
    virtual void RecalculateDamage() = 0;
    virtual void PlayBounceAnimation();
    void PlayUpgradeParticle();

    // A new level takes effect at the next OnLevelLoaded.
    void UpgradeGun() { ++upgradeLevel; }
    void SetUpgradeLevelGun(int level) { upgradeLevel = level; }
    void SetDamage(int damage) { baseDamage = damage; }
    float GetDamage() const { return factorDamage * static_cast<float>(baseDamage); }

protected:
    engine::Ref<CharacterBehaviour> characterBehaviour;
    WeaponType weaponType = WeaponType::Crossbow;
    ElementType elementType = ElementType::None;
    float factorDamage = 0;
    int upgradeLevel = 0;
    int baseDamage = 0;
};

}  // namespace Corvex::Combat
