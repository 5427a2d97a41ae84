/*
 * Shows an upgrade in two independent ways, a scale tween on an object and a particle effect
 * placed at a point.
 */
#include "combat/heroes/UpgradeEffects.h"

#include "engine/scene/Object.h"
#include "framework/effects/ParticlesController.h"
#include "framework/tween/TweenExtensions.h"

using namespace engine;

namespace Corvex::Combat::UpgradeEffects {

void Bounce(Object& object, float fromScale, float toScale, float seconds) {
    // The tween is given only its end value, so the starting scale must be set before it.
    object.SetLocalScale(fromScale);
    QuarnTween::DOScale(object, toScale, seconds)->SetEasing(QuarnTween::Ease::Type::BackOut);
}

void Sparkle(std::string_view particleName, Vec3 position, float scale) {
    const ParticleCase::Handle effect = ParticlesController::PlayParticle(particleName);
    // An empty handle means there is no effect to place.
    if (effect) effect->SetPosition(position)->SetScale(Vec3(scale))->SetRotation(Euler(0, 180, 0));
}

}  // namespace Corvex::Combat::UpgradeEffects
