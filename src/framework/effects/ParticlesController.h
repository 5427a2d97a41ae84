#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Static.h"
#include "engine/scene/Component.h"
#include "framework/NameHash.h"
#include "framework/effects/ParticleCase.h"
#include "framework/effects/RingEffectController.h"

namespace Corvex {

// Plays particle effects by name, and takes them back into their pools once they have died out.
class ParticlesController : public engine::Component {
public:
    engine::List<Particle> particles;
    RingEffectController ringEffectController;

    // Makes this the controller that the static operations use. Calling it again changes nothing.
    void Initialise();

    // Both return the hash of the name.
    static int RegisterParticle(Particle particle);
    static int RegisterParticle(std::string particleName, engine::Prefab particlePrefab);

    // Null, with an error in the log, for an effect that is not registered.
    static ParticleCase::Handle PlayParticle(std::string_view particleName);
    static ParticleCase::Handle PlayParticle(int particleHash);
    static void ClearParticles();
    static int ActiveParticlesCount();

    static constexpr int GetHash(std::string_view particleName) { return NameHash(particleName); }

private:
    static ParticleCase::Handle TryPlay(int particleHash);
    engine::Routine RetireFinished();

    static inline engine::Static<engine::Ref<ParticlesController>> particlesController;
    std::map<int, Particle> registerParticles;
    engine::List<ParticleCase::Handle> activeParticles;
    engine::RoutineHandle retirement;
};

}  // namespace Corvex
