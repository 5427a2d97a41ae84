#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class MeshRenderer;
class SpriteRenderer;
}  // namespace engine

namespace Corvex {
class Character;
}

namespace Corvex::Combat {

class CharacterBehaviour;

// A hero's figure, with a place for each kind of weapon and a circle in the colour of its rarity.
class CharacterGraphics : public engine::Component {
public:
    enum class State { Idle, Shoot };

    static constexpr float SCALE_FACTOR = 0.8f;

    engine::Ref<engine::Animator> characterAnimator;
    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::SpriteRenderer> circleRarityHero;
    // The parent of the four holders.
    engine::Ref<engine::Object> weaponsTransform;
    engine::Ref<engine::Object> minigunHolderTransform;
    engine::Ref<engine::Object> shootGunHolderTransform;
    engine::Ref<engine::Object> rocketHolderTransform;
    engine::Ref<engine::Object> teslaHolderTransform;

    engine::Ref<engine::MeshRenderer> MeshRenderer() const { return meshRenderer; }
    engine::Ref<engine::Object> MinigunHolderTransform() const { return minigunHolderTransform; }
    engine::Ref<engine::Object> ShootGunHolderTransform() const { return shootGunHolderTransform; }
    engine::Ref<engine::Object> RocketHolderTransform() const { return rocketHolderTransform; }
    engine::Ref<engine::Object> TeslaHolderTransform() const { return teslaHolderTransform; }
    State CurrentState() const { return currentState; }

    static engine::Color RarityColorOf(const Character& info);

    virtual void Initialise(const Character& info, CharacterBehaviour& behaviour);
    void OnShoot();
    void OnStopShoot() {}
    void PlayBounceAnimation();
    void PlayUpgradeParticle();
    // Dips the weapon, as under a blow.
    void Grunt();

private:
    void ShowRarity(engine::Color color);

    engine::Ref<CharacterBehaviour> characterBehaviour;
    State currentState = State::Idle;
};

}  // namespace Corvex::Combat
