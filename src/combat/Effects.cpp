/*
 * Forwards a hit's particles and sound to the framework, and does nothing when no effect or audio
 * manager comes back.
 */
#include "combat/Effects.h"

#include "framework/effects/ParticlesController.h"
#include "framework/sound/Audio_Manager.h"

void PlayParticleAt(int particleHash, engine::Vec3 position) {
    if (const auto effect = Corvex::ParticlesController::PlayParticle(particleHash)) effect->SetPosition(position);
}

void PlaySound(std::string_view soundName) {
    if (const auto audio = Audio_Manager::instance()) audio->play(soundName);
}
