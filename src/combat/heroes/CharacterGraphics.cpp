/*
 * Drives a hero's looks: its animation, its size, the colour of its rarity and the small movements
 * that answer shots and upgrades. Initialise has to run first, because it stores the hero whose
 * rarity zone gets recoloured. Later calls work on the animator, the figure's own object or the
 * parent of the weapon holders.
 */
#include "combat/heroes/CharacterGraphics.h"

#include "combat/heroes/CharacterBehaviour.h"
#include "combat/heroes/UpgradeEffects.h"
#include "data/DataManager.h"
#include "data/tables/RarityTypeColors.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/tween/ObjectTweens.h"

using namespace engine;

namespace Corvex::Combat {
namespace {

constexpr char PARTICLE_UPGRADE[] = "Upgrade";
constexpr float kParticleHeight = 0.5f;
constexpr float kParticleScale = 5;
constexpr float kBounceFrom = 0.3f;
constexpr float kBounceSeconds = 0.2f;
constexpr float kGruntDepth = 0.1f;
constexpr float kGruntDownSeconds = 0.1f;
constexpr float kGruntUpSeconds = 0.15f;

}  // namespace

Color CharacterGraphics::RarityColorOf(const Character& info) {
    return TemplateSystems::DataManager::Instance()->rarityTypeColorsHeroData->GetColor(info.RarityType());
}

void CharacterGraphics::Initialise(const Character& info, CharacterBehaviour& behaviour) {
    // Must be set before ShowRarity, which reaches the rarity zone through it.
    characterBehaviour = behaviour;
    characterAnimator->Play("Idle");
    currentState = State::Idle;
    Owner().SetLocalScale(SCALE_FACTOR);
    ShowRarity(RarityColorOf(info));
}

void CharacterGraphics::ShowRarity(Color color) {
    circleRarityHero->color = color;
    // Particle systems that are switched off are recoloured too, so they have the right colour
    // once they are turned on.
    for (const auto& system :
         characterBehaviour->RarityZone()->Owner().GetAllInChildren<ParticleSystem>(Inactive::Include)) {
        ParticleSettings& settings = system->settings;
        settings.color = color;
        // Only a system that already changes colour over its lifetime gets the new gradient, which
        // fades from opaque to clear.
        if (settings.colorOverLifetime)
            settings.colorOverLifetime = Gradient{{0, color.WithAlpha(1)}, {1, color.WithAlpha(0)}};
    }
}

void CharacterGraphics::OnShoot() {
    characterAnimator->SetTrigger("Shoot");
    currentState = State::Shoot;
}

void CharacterGraphics::PlayBounceAnimation() {
    UpgradeEffects::Bounce(Owner(), kBounceFrom, SCALE_FACTOR, kBounceSeconds);
}

void CharacterGraphics::PlayUpgradeParticle() {
    UpgradeEffects::Sparkle(PARTICLE_UPGRADE, Owner().Position() + kUp * kParticleHeight, kParticleScale);
}

void CharacterGraphics::Grunt() {
    Object& weapons = *weaponsTransform;
    // A dip that began halfway through another would never come all the way back up.
    Tweens::Complete(weapons);
    // Read after the running dip has been completed, so it is the true resting height. From 1.0
    // the weapons sink to 0.9 in 0.1 seconds and are back at 1.0 after another 0.15.
    const float rest = weapons.Position().y;
    Sequence(weapons)
        .Append(Tweens::MoveY(weapons, rest - kGruntDepth, kGruntDownSeconds).SetEase(Ease::OutSine))
        .Append(Tweens::MoveY(weapons, rest, kGruntUpSeconds).SetEase(Ease::InOutSine));
}

}  // namespace Corvex::Combat
