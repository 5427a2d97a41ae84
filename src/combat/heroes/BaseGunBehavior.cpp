/*
 * Holds what all guns share: the hero, weapon type and element they were given, and the effects
 * shown when they are upgraded.
 */
#include "combat/heroes/BaseGunBehavior.h"

#include "combat/heroes/CharacterBehaviour.h"
#include "combat/heroes/UpgradeEffects.h"
#include "engine/scene/Object.h"

namespace Corvex::Combat {
namespace {

constexpr char PARTICLE_UPGRADE[] = "Gun Upgrade";
constexpr float kBounceFrom = 0.6f;
constexpr float kBounceSeconds = 0.4f;

}  // namespace

// The hero calls this again on a gun it keeps, so level and damage are left as they were.
void BaseGunBehavior::Initialise(CharacterBehaviour& hero, WeaponType type, ElementType element) {
    characterBehaviour = hero;
    weaponType = type;
    elementType = element;
}

void BaseGunBehavior::PlayBounceAnimation() {
    // The gun springs from 0.6 of its size back to full size.
    UpgradeEffects::Bounce(Owner(), kBounceFrom, 1, kBounceSeconds);
}

void BaseGunBehavior::PlayUpgradeParticle() {
    UpgradeEffects::Sparkle(PARTICLE_UPGRADE, Owner().Position() + upgradeParticleOffset, upgradeParticleSize);
}

}  // namespace Corvex::Combat
