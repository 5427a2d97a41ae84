/*
 * Draws a two-point line from a spawn point to the centre of the field and sends arrow particles
 * along it. Wake builds the parts and leaves them switched off. After that SetSpawnPosition and
 * SetActive change the state, and Refresh passes it on to the renderer, the particles and the
 * material. Update repeats Refresh while the line is active, so new values for the two animation
 * speeds take effect while it shows.
 */
#include "run/waves/SpawnDirectionLine.h"

#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"

using namespace engine;

namespace Ostrel {
namespace {

constexpr float kArrowsPerSecond = 2;

}  // namespace

void SpawnDirectionLine::Wake() {
    // The target takes its height once, here, while SetSpawnPosition reads arrowY on each call.
    // Changing arrowY in between would tilt the line.
    targetPosition = {0, arrowY, 0};
    SetUpLine();
    if (!arrowParticles) CreateArrowParticles();
    // Has to come last, because SetActive uses the renderer and the particles without checking
    // that they exist.
    SetActive(false);
}

void SpawnDirectionLine::SetUpLine() {
    if (!lineRenderer) lineRenderer = Owner().GetOrAdd<LineRenderer>();
    if (lineMaterial) {
        // The line works on its own instance, so the texture and the values that Refresh sets stay
        // out of the shared lineMaterial.
        instancedMaterial = Material::Make(*lineMaterial);
        if (arrowTexture) instancedMaterial->texture = arrowTexture;
        lineRenderer->material = instancedMaterial;
    }
    lineRenderer->startWidth = lineRenderer->endWidth = lineWidth;
    lineRenderer->startColor = lineRenderer->endColor = lineColor;
    lineRenderer->useWorldSpace = true;
    lineRenderer->SetPositionCount(2);
}

// The speed given here is only a starting value: Refresh replaces it before the first Play.
void SpawnDirectionLine::CreateArrowParticles() {
    arrowParticles = ParticleSystem::AddTo(Owner().AddChild("ArrowParticles"), {.loop = true,
                                                                                .playOnWake = false,
                                                                                .rate = kArrowsPerSecond,
                                                                                .emitter = Emitter::Edge,
                                                                                .speed = arrowSpeed,
                                                                                .size = arrowSize,
                                                                                .shape = EffectShape::Arrow});
}

void SpawnDirectionLine::SetSpawnPosition(Vec3 position) {
    spawnPosition = {position.x, arrowY, position.z};
    LOG_INFO("SpawnDirectionLine: Set spawn position to ({}, {}, {})", position.x, position.y, position.z);
    Refresh();
}

void SpawnDirectionLine::SetActive(bool active) {
    isActive = active;
    lineRenderer->SetEnabled(active);
    if (!active) {
        arrowParticles->Stop();
        return;
    }
    Refresh();
    arrowParticles->Play();
    LOG_INFO("SpawnDirectionLine: Activated - Spawn: ({}, {}, {}), Target: (0, {}, 0)", spawnPosition.x,
             spawnPosition.y, spawnPosition.z, targetPosition.y);
}

void SpawnDirectionLine::Update() {
    if (isActive) Refresh();
}

void SpawnDirectionLine::Refresh() {
    lineRenderer->SetPosition(0, spawnPosition);
    lineRenderer->SetPosition(1, targetPosition);

    const float length = Distance(spawnPosition, targetPosition);
    arrowParticles->Owner().SetPosition(spawnPosition);
    arrowParticles->Owner().LookAt(targetPosition);
    arrowParticles->settings.emitterScale = {length, 1, 1};
    // Since arrowSpeed is a time, it divides the length and must not be zero. A line of 20 units
    // with arrowSpeed 2 gives 10 units a second.
    arrowParticles->settings.speed = length / arrowSpeed;

    if (instancedMaterial) {
        instancedMaterial->SetFloat("_Length", 1);
        instancedMaterial->SetFloat("_Speed", lineAnimationSpeed);
    }
}

}  // namespace Ostrel
