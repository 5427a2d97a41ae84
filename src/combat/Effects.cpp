#include "combat/Effects.h"

#include "framework/effects/ParticlesController.h"
#include "framework/sound/Audio_Manager.h"

void PlayParticleAt(std::string_view particleName, engine::Vec3 position) {
    if (const auto effect = Corvex::ParticlesController::PlayParticle(particleName)) effect->SetPosition(position);
}

void PlaySound(std::string_view soundName) {
    if (const auto audio = Audio_Manager::instance()) audio->play(soundName);
}
