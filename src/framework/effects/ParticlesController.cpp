/*
 * Keeps a registry of effects by name hash and a list of those playing. Initialise comes first: it
 * stores the controller that the static calls go through and starts the retiring routine. Playing
 * wraps a pooled object in a ParticleCase and adds it to the list. Every few frames the routine
 * stops effects whose time is up and returns the finished ones to their pools.
 */
#include "framework/effects/ParticlesController.h"

#include "engine/core/Log.h"
#include "framework/pools/Pool.h"

using namespace engine;

namespace Corvex {
namespace {
constexpr int kFramesBetweenChecks = 5;
}  // namespace

void ParticlesController::Initialise() {
    *particlesController = this;
    // Needs particlesController to be set already, because RegisterParticle reaches the registry
    // through it.
    for (const Particle& particle : particles) RegisterParticle(particle);
    ringEffectController.Initialise();
    if (!retirement.IsRunning()) retirement = StartRoutine(RetireFinished());
}

int ParticlesController::RegisterParticle(Particle particle) {
    const int hash = GetHash(particle.particleName);
    auto& registered = (*particlesController)->registerParticles;
    if (registered.contains(hash)) return hash;
    particle.particlePool = MakeGrowingPool(particle.particlePrefab, 0);
    registered.emplace(hash, std::move(particle));
    return hash;
}

int ParticlesController::RegisterParticle(std::string particleName, Prefab particlePrefab) {
    return RegisterParticle({.particleName = std::move(particleName), .particlePrefab = std::move(particlePrefab)});
}

ParticleCase::Handle ParticlesController::PlayParticle(std::string_view particleName) {
    const ParticleCase::Handle played = TryPlay(GetHash(particleName));
    if (!played) LOG_ERROR("[Particles System]: Particle with type {} is missing!", particleName);
    return played;
}

ParticleCase::Handle ParticlesController::PlayParticle(int particleHash) {
    const ParticleCase::Handle played = TryPlay(particleHash);
    if (!played) LOG_ERROR("[Particles System]: Particle with hash {} is missing!", particleHash);
    return played;
}

void ParticlesController::ClearParticles() {
    if (!*particlesController) return;
    // The list is emptied before the effects are retired, so an OnParticleDisabled that plays
    // another effect adds to the fresh list and not to the one being walked.
    for (const auto& effect : std::exchange((*particlesController)->activeParticles, {})) effect->OnDisable();
}

int ParticlesController::ActiveParticlesCount() {
    return *particlesController ? (*particlesController)->activeParticles.Count() : 0;
}

ParticleCase::Handle ParticlesController::TryPlay(int particleHash) {
    if (!*particlesController) return nullptr;
    ParticlesController& controller = **particlesController;
    const auto found = controller.registerParticles.find(particleHash);
    if (found == controller.registerParticles.end()) return nullptr;
    const ParticleCase::Handle played = MakeShared<ParticleCase>(found->second);
    controller.activeParticles.Add(played);
    return played;
}

Routine ParticlesController::RetireFinished() {
    while (true) {
        for (int frame = 0; frame < kFramesBetweenChecks; ++frame) co_await NextFrame{};
        // Backwards, so that a removal disturbs only places already checked: taking out entry 2 of
        // five can move only 3 and 4.
        for (int i = activeParticles.Count() - 1; i >= 0; --i) {
            // A copy of the handle, since RemoveAt drops the list's own and OnDisable is still to
            // be called.
            const ParticleCase::Handle effect = activeParticles[i];
            effect->StopIfDue();
            if (!effect->IsOver()) continue;
            activeParticles.RemoveAt(i);
            effect->OnDisable();
        }
    }
}

}  // namespace Corvex
