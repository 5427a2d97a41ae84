/*
 * Makes the smoke, dust, chips and rubble that go with buildings. Two of the functions return
 * whole prefabs, which see to their own removal: smoke by a timer, a wreck by events of the game.
 * The other two add a particle system to an object that the caller owns, and return it so that the
 * caller can play it. The wreck uses one of these itself, and changes its settings to start
 * unasked.
 */
#include "content/prefabs/BuildingEffects.h"

#include "content/models/BuildingModels.h"
#include "content/models/Palette.h"
#include "engine/render/ParticleSystem.h"
#include "framework/screens/UIManager.h"
#include "run/GameManager.h"

using namespace engine;

namespace content {
namespace {

// Both the longest life of a puff and the delay before its object is destroyed. Sharing one value
// keeps the object from going while its smoke is still in the air.
constexpr float kSmokeSeconds = 1.4f;

}  // namespace

Prefab SmokePrefab() {
    return {"Smoke", [](Object& root) {
                ParticleSystem::AddTo(root.AddChild("Puff", kUp),
                                      {.duration = 0.1f,
                                       .burst = 3,
                                       .emitter = Emitter::Cone,
                                       .radius = 0.4f,
                                       .lifetime = {0.8f, kSmokeSeconds},
                                       .speed = {0.7f, 1.3f},
                                       .size = {0.35f, 0.55f},
                                       .endSize = 1.8f,
                                       .color = {1, 1, 1, 0.8f},
                                       .palette = {palette::kInk, palette::kIron, palette::kFire},
                                       .shape = EffectShape::Disc});
                // The burst comes at the start, so even a puff that draws the full 1.4 seconds has
                // faded when the object goes.
                root.DestroyAfter(kSmokeSeconds);
            }};
}

Prefab WreckPrefab() {
    return {"Wreck", [](Object& root) {
                AddRubbleModel(root);
                // AddDustCloud makes a cloud that waits to be played. Nothing else in this prefab
                // would play it, so it is told to start by itself.
                AddDustCloud(root).settings.playOnWake = true;
                // Whichever of the two events comes first clears the rubble. The root is passed as
                // the listener and is also what gets destroyed. The instance is used directly, so
                // a GameManager must exist before this builder runs.
                GameManager::Instance()->OnBuildPhaseStart.Add(&root, &Object::Destroy);
                UISystems::UIManager::onMenuSet.Add(&root, &Object::Destroy);
            }};
}

// A particle lives for up to 0.7 seconds. A caller that plays the cloud again sooner, say after
// 0.4, has two clouds in the air and needs overlappingPlays to be 2. Gravity is negative here and
// positive for the wood chips, so the two are pulled opposite ways.
ParticleSystem& AddDustCloud(Object& parent, int overlappingPlays) {
    return ParticleSystem::AddTo(parent.AddChild("Dust", kUp * 0.3f), {.playOnWake = false,
                                                                       .burst = 18,
                                                                       .emitter = Emitter::Circle,
                                                                       .radius = 0.7f,
                                                                       .lifetime = {0.4f, 0.7f},
                                                                       .speed = {1.5f, 3},
                                                                       .size = {0.5f, 0.8f},
                                                                       .endSize = 0.3f,
                                                                       .gravity = -2,
                                                                       .drag = 3,
                                                                       .color = palette::kCream,
                                                                       .shape = EffectShape::Disc,
                                                                       .overlappingPlays = overlappingPlays});
}

// A steady stream, unlike the single burst of dust: 16 chips a second that last 0.6 seconds make
// about ten in the air at a time, and about 32 over the 2 seconds of a play.
ParticleSystem& AddWoodChips(Object& parent) {
    return ParticleSystem::AddTo(parent.AddChild("Chips", kUp * 0.8f), {.duration = 2,
                                                                        .playOnWake = false,
                                                                        .rate = 16,
                                                                        .emitter = Emitter::Cone,
                                                                        .radius = 0.5f,
                                                                        .coneAngle = 40,
                                                                        .lifetime = 0.6f,
                                                                        .speed = {2.5f, 4},
                                                                        .size = {0.1f, 0.18f},
                                                                        .spin = {-400, 400},
                                                                        .gravity = 12,
                                                                        .palette = {palette::kWood, palette::kStraw},
                                                                        .shape = EffectShape::Square});
}

}  // namespace content
