/*
 * Sets up the services that the rest of the scene calls on, mostly as separate children of the
 * managers object. The start-up object is made first and stands apart from them. The effects come
 * last and are passed on to the game manager, from which BuildTimedRun later copies them, so this
 * has to run before that builder.
 */
#include "content/scenes/Services.h"

#include "content/prefabs/FloatingTexts.h"
#include "content/prefabs/ParticleEffects.h"
#include "content/scenes/SceneParts.h"
#include "content/scenes/StartUp.h"
#include "content/sounds/SoundTables.h"
#include "framework/Layers.h"
#include "framework/UpdateManager.h"
#include "framework/effects/ParticlesController.h"
#include "framework/input/InputManager.h"
#include "framework/input/InputSignals.h"
#include "framework/input/ObjectInputHandler.h"
#include "framework/pools/PoolManager.h"
#include "framework/sound/Audio_Manager.h"
#include "framework/sound/HapticFeedbackController.h"
#include "framework/sound/Vibration_Manager.h"
#include "run/GameManager.h"

using namespace engine;

namespace content {
namespace {

// Enough to feel every blow of a skirmish; in a horde, numbers no longer bury the zombies they stand for.
constexpr int kDamageNumbersShown = 10;

// Copies the rows in table order, one sound for each. An empty table gives an empty list.
List<Sound> ToSounds(const std::vector<SoundRow>& rows) {
    List<Sound> sounds;
    for (const SoundRow& row : rows) {
        sounds.Add({.name = row.name, .Clip = row.clip, .volume = row.volume, .pitch = row.pitch, .loop = row.loop});
    }
    return sounds;
}

void AddSound(Object& object) {
    // The lists are filled in a setup step passed to Add, so the audio manager already has its
    // music and sounds when it wakes.
    object.Add<Audio_Manager>([](Audio_Manager& audio) {
        audio.musics = ToSounds(MusicTable());
        audio.sounds = ToSounds(SoundTable());
    });
    object.Add<HapticFeedbackController>();
    object.Add<Vibration_Manager>();
}

void AddInput(Object& object) {
    object.Add<TemplateSystems::InputSignals>();
    object.Add<TemplateSystems::Managers::InputManager>().isReadyForTouch = true;
    // Pipes alone, or the ranges and triggers that lie over the board would take the touch.
    object.Add<ObjectInputHandler>().raycastLayerMaskClick = {Layers::Pipe};
}

void AddEffects(Object& object, Ref<GameManager> game) {
    auto& particles = object.Add<Corvex::ParticlesController>();
    particles.particles = ParticleEffects();
    particles.ringEffectController = RingEffect();
    auto& floatingTexts = object.Add<Corvex::FloatingTextController>();
    floatingTexts.floatingTextCases = FloatingTexts();
    floatingTexts.maxShown = kDamageNumbersShown;
    // Without a game manager the effects are still built and configured, but nothing here hands
    // them on. Keep any setup that both cases need above this line.
    if (!game) return;
    game->particlesController = particles;
    game->floatingTextController = floatingTexts;
}

}  // namespace

void BuildServices(SceneParts& scene) {
    BuildStartUp();
    Object& pools = scene.managers->AddChild("Pools");
    // The pool manager's own object is also its container, so pooled objects are kept apart from
    // the other managers.
    pools.Add<Corvex::PoolManager>().objectsContainer = pools;
    scene.managers->AddChild("UpdateManager").Add<UpdateManager>();
    AddSound(scene.managers->AddChild("Sound"));
    AddInput(scene.managers->AddChild("Input"));
    AddEffects(scene.managers->AddChild("Effects"), scene.game);
}

}  // namespace content
