#pragma once

#include <map>

#include "engine/core/List.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "run/waves/LevelConfigSO.h"

namespace engine {
class Camera;
}

// Shows how many enemies will come from each side: a label at the spawn point, or at the edge of the screen in its
// direction, and a line on the ground.
class SpawnDirectionUI : public engine::Component {
public:
    struct DirectionUIConfig {
        SpawnDirection direction = SpawnDirection::Top;
        engine::Vec2 screenOffset{0};
        engine::Vec2 anchorPosition{0};
        engine::Vec3 spawnPosition{0};
        engine::Ref<engine::Object> target{};
    };

    // Holds a label, and may hold a child named "Arrow" that points up.
    engine::Prefab spawnInfoPrefab;
    // The labels treat its rectangle as the screen, so an inset keeps them clear of the rest of the HUD.
    engine::Ref<engine::Object> spawnInfoParent;
    engine::Prefab arrowPrefab;
    engine::Prefab spawnLinesPrefab;
    float edgeOffset = 50;
    float minArrowSize = 50;
    float maxArrowSize = 200;
    float moveSpeed = 10;
    float rotateSpeed = 10;
    float visibleYOffset = 10;

    void ShowSpawnInfo(const engine::List<Ostrel::EnemyGroup>& enemyGroups);
    void ClearSpawnInfo();
    // Leaves the lines and the separate arrows.
    void ClearSpawnInfoExpertLine();

    // A separate arrow from a spawn point towards the tower nearest to it.
    engine::Object& CreateDirectionArrow(const DirectionUIConfig& config);
    void UpdateArrowPosition(DirectionUIConfig& config, engine::Object& arrow) const;

    // Where a ray leaves a rectangle.
    static engine::Vec2 EdgePoint(const engine::Rect& area, engine::Vec2 origin, engine::Vec2 direction);

private:
    using BySide = std::map<SpawnDirection, engine::Ref<engine::Object>>;

    void Wake() override;
    void Start() override;
    void Update() override;

    void CreateLabel(const DirectionUIConfig& config, int enemyCount);
    void CreateLine(const DirectionUIConfig& config);
    void SteerLabel(const DirectionUIConfig& config, engine::Object& label) const;

    engine::List<DirectionUIConfig> directionConfigs;
    BySide activeUIElements;
    BySide activeArrows;
    BySide activeLines;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Object> player;
};
