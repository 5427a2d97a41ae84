#pragma once

#include <memory>
#include <string>

#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Prefab.h"

namespace engine {
class TrailRenderer;
}

namespace Corvex {

class Pool;

// An effect that can be played by name. The root of its prefab carries a ParticleSystem.
struct Particle {
    std::string particleName{};
    engine::Prefab particlePrefab{};
    // Whether the prefab also carries a ParticleBehaviour to notify.
    bool specialBehaviour = false;
    // Made when the effect is registered.
    engine::Shared<Pool> particlePool{};
};

// A part of an effect's prefab that is told when the effect is played and retired.
class ParticleBehaviour : public engine::Component {
public:
    virtual void OnParticleActivated() = 0;
    virtual void OnParticleDisabled() = 0;
};

// Marks an effect with trails. They clear themselves when they are switched off, so there is nothing more to do.
class TrailParticleBehaviour : public ParticleBehaviour {
public:
    engine::List<engine::Ref<engine::TrailRenderer>> trails;

    void OnParticleActivated() override {}
    void OnParticleDisabled() override {}
};

// One playing effect: ParticlesController::PlayParticle("DropSmoke")->SetPosition(spot)->SetScale(Vec3(0.25f)).
class ParticleCase : public std::enable_shared_from_this<ParticleCase> {
public:
    using Handle = engine::Shared<ParticleCase>;

    // Takes an object from the effect's pool and plays it.
    explicit ParticleCase(const Particle& particle);

    Handle SetPosition(engine::Vec3 position);
    Handle SetScale(engine::Vec3 scale);
    Handle SetRotation(engine::Quat rotation);
    // Stops the emission after that many seconds.
    Handle SetDuration(float duration);
    Handle SetTarget(engine::Object& followTarget, engine::Vec3 localPosition);
    // Lets go of the target at once, and has the effect retired at the next check.
    void ForceDisable(engine::ParticleStop stopMode = engine::ParticleStop::StopEmitting);

    // Null once the effect has been retired.
    engine::Ref<engine::ParticleSystem> System() const { return particleSystem; }

    // For the controller.
    void StopIfDue();
    bool IsOver() const;
    void OnDisable();

private:
    static constexpr float kNever = -1;

    engine::Shared<Pool> pool;
    engine::Ref<engine::ParticleSystem> particleSystem;
    engine::Ref<ParticleBehaviour> particleBehaviour;
    float disableTime = kNever;
    bool forceDisable = false;
};

}  // namespace Corvex
