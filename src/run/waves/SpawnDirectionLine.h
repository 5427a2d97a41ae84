#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
class Texture;
struct Material;
}  // namespace engine

namespace Ostrel {

// A trail on the ground from a spawn point to the middle of the field, with arrows running along it.
class SpawnDirectionLine : public engine::Component {
public:
    // The line and the particles are made at wake when they are not set.
    engine::Ref<engine::LineRenderer> lineRenderer;
    float lineWidth = 0.1f;
    engine::Color lineColor{1, 0, 0, 0.5f};
    engine::Shared<engine::Material> lineMaterial;
    engine::Shared<engine::Texture> arrowTexture;
    float lineAnimationSpeed = 1;
    engine::Ref<engine::ParticleSystem> arrowParticles;
    // The seconds that an arrow would take over the whole line.
    float arrowSpeed = 2;
    float arrowSize = 0.3f;
    // The height of the line and its arrows.
    float arrowY = 0.2f;

    void SetSpawnPosition(engine::Vec3 position);
    void SetActive(bool active);

private:
    void Wake() override;
    void Update() override;

    void SetUpLine();
    void CreateArrowParticles();
    void Refresh();

    engine::Vec3 spawnPosition{0};
    engine::Vec3 targetPosition{0};
    bool isActive = false;
    engine::Shared<engine::Material> instancedMaterial;
};

}  // namespace Ostrel
