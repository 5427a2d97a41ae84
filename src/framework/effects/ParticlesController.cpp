#include "framework/effects/ParticlesController.h"

#include "engine/core/Log.h"
#include "framework/pools/Pool.h"

using namespace engine;

namespace Corvex {
namespace {
constexpr int kFramesBetweenChecks = 5;
// Copies of one effect that may play at once. The oldest makes way for another, so that a busy fight does not make
// copies that the pool then keeps for good.
constexpr int kMostOfAnEffect = 8;
}  // namespace

void ParticlesController::Initialise() {
    *particlesController = this;
    for (const Particle& particle : particles) RegisterParticle(particle);
    ringEffectController.Initialise();
    if (!retirement.IsRunning()) retirement = StartRoutine(RetireFinished());
}

int ParticlesController::RegisterParticle(Particle particle) {
    const int hash = GetHash(particle.particleName);
    auto& registered = (*particlesController)->registerParticles;
    if (registered.contains(hash)) return hash;
    particle.particlePool = MakeGrowingPool(particle.particlePrefab, kMostOfAnEffect);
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

void ParticlesController::Fill() {
    if (!*particlesController) return;
    for (const auto& [hash, particle] : (*particlesController)->registerParticles) particle.particlePool->Initialize();
}

void ParticlesController::ClearParticles() {
    if (!*particlesController) return;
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
    controller.MakeRoom(*found->second.particlePool);
    const ParticleCase::Handle played = MakeShared<ParticleCase>(found->second);
    controller.activeParticles.Add(played);
    return played;
}

void ParticlesController::MakeRoom(const Pool& pool) {
    int playing = 0;
    for (const ParticleCase::Handle& effect : activeParticles) playing += effect->IsFrom(pool);
    for (int i = 0; playing >= kMostOfAnEffect; ++i) {
        const ParticleCase::Handle effect = activeParticles[i];
        if (!effect->IsFrom(pool)) continue;
        activeParticles.RemoveAt(i--);
        effect->OnDisable();
        --playing;
    }
}

Routine ParticlesController::RetireFinished() {
    while (true) {
        for (int frame = 0; frame < kFramesBetweenChecks; ++frame) co_await NextFrame{};
        for (int i = activeParticles.Count() - 1; i >= 0; --i) {
            const ParticleCase::Handle effect = activeParticles[i];
            effect->StopIfDue();
            if (!effect->IsOver()) continue;
            activeParticles.RemoveAt(i);
            effect->OnDisable();
        }
    }
}

}  // namespace Corvex
