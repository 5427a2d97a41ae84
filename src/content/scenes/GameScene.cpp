#include "content/scenes/GameScene.h"

#include "content/scenes/PlayerData.h"
#include "content/scenes/SceneParts.h"
#include "engine/scene/Object.h"

namespace content {

// Components wake and start in the order they are built, so the order of this list matters.
void BuildGameScene() {
    SceneParts scene;
    BuildDataManager(scene);
    scene.managers = engine::Object::Create("Managers");
    scene.world = engine::Object::Create("World");
}

}  // namespace content
