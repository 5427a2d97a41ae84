/*
 * Carries one playing effect out of its pool and back. The constructor takes an object, starts its
 * particle system and notifies its ParticleBehaviour if the effect is marked as having one; the
 * setters then adjust that object and return the case for chaining. StopIfDue and IsOver are
 * polled from outside, and OnDisable ends the case. The setters use the particle system directly,
 * so they may be called only until OnDisable has let go of it.
 */
#include "framework/effects/ParticleCase.h"

#include "engine/core/Time.h"
#include "framework/pools/Pool.h"

using namespace engine;

namespace Corvex {

ParticleCase::ParticleCase(const Particle& particle) : pool(particle.particlePool) {
    const Object& object = *pool->GetPooledObject();
    particleSystem = object.Get<ParticleSystem>();
    particleSystem->Play();
    if (particle.specialBehaviour) particleBehaviour = object.Get<ParticleBehaviour>();
    if (particleBehaviour) particleBehaviour->OnParticleActivated();
}

ParticleCase::Handle ParticleCase::SetPosition(Vec3 position) {
    particleSystem->Owner().SetPosition(position);
    return shared_from_this();
}

ParticleCase::Handle ParticleCase::SetScale(Vec3 scale) {
    particleSystem->Owner().SetLocalScale(scale);
    return shared_from_this();
}

ParticleCase::Handle ParticleCase::SetRotation(Quat rotation) {
    particleSystem->Owner().SetRotation(rotation);
    return shared_from_this();
}

ParticleCase::Handle ParticleCase::SetDuration(float duration) {
    disableTime = Time::Now() + duration;
    return shared_from_this();
}

ParticleCase::Handle ParticleCase::SetTarget(Object& followTarget, Vec3 localPosition) {
    particleSystem->Owner().SetParent(followTarget);
    particleSystem->Owner().SetLocalPosition(localPosition);
    return shared_from_this();
}

// Puts the object back under the pool's container, so it no longer follows the target. The flag
// makes IsOver true even while particles are still alive.
void ParticleCase::ForceDisable(ParticleStop stopMode) {
    forceDisable = true;
    if (!particleSystem) return;
    particleSystem->Owner().SetParent(pool->ObjectsContainer());
    particleSystem->Stop(stopMode);
}

// Only the emission ends here. Particles already out live on, and IsOver waits for the last.
void ParticleCase::StopIfDue() {
    if (particleSystem && disableTime != kNever && Time::Now() > disableTime) particleSystem->Stop();
}

bool ParticleCase::IsOver() const {
    return forceDisable || !particleSystem || !particleSystem->IsAlive();
}

void ParticleCase::OnDisable() {
    if (!particleSystem) return;
    particleSystem->Stop();
    pool->ReturnToPool(particleSystem->Owner(), true);
    if (particleBehaviour) particleBehaviour->OnParticleDisabled();
    // The object now belongs to whoever plays the effect next.
    particleSystem = nullptr;
}

}  // namespace Corvex
