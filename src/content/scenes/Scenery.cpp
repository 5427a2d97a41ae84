/*
 * Puts the landscapes and the trees under one object and registers them with the controller that
 * switches environments. The trees are also listed with the game manager, which must exist by
 * then, as must the world.
 */
#include "content/scenes/Scenery.h"

#include "base/EnvironmentController.h"
#include "base/TreeInteractiveBehaviour.h"
#include "content/kit/Kit.h"
#include "content/models/SceneryModels.h"
#include "content/scenes/Dusk.h"
#include "content/scenes/Field.h"
#include "content/scenes/SceneParts.h"
#include "content/tables/Buildings.h"
#include "engine/core/NumberText.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "framework/Layers.h"
#include "framework/Tags.h"
#include "run/GameManager.h"

using namespace engine;

namespace content {
namespace {

constexpr float kAxeReach = 0.8f;
// The meadow turns teal, the desert rose and the snow lilac.
constexpr std::array<Color, kEnvironmentCount> kDuskTints{
    {{0.8f, 0.8f, 1.1f, 1}, {0.84f, 0.77f, 0.98f, 1}, {0.7f, 0.7f, 0.86f, 1}}};
// Clear of the health bar of the rider, who stands at the trunk.
constexpr float kYieldHeight = 3.6f;

// The index picks the tree's name, its spot and its model alike, so it must be a valid index into
// field::kTrees.
TreeInteractiveBehaviour& AddTree(Object& parent, int index) {
    Object& object = parent.AddChild("Tree" + ToText(index), field::kTrees[index]);
    auto& tree = object.Add<TreeInteractiveBehaviour>();
    tree.amount = kWoodPerTree;
    tree.renderer = AddTreeModel(object, index);
    tree.live_materials = {LiveTreeMaterial()};
    tree.dead_materials = {DeadTreeMaterial()};

    const WorldCanvas& info = AddWorldCanvas(object, "Yield", kUp * kYieldHeight);
    tree.txtAmount = AddIconText(info, "Wood", Place::Fill(), {.icon = "wood", .size = TextSize::Title}).label;
    tree.info = info.Owner();
    tree.info->SetActive(false);

    object.SetTag(Tags::Tree);
    object.SetLayer(Layers::Interactive);
    // The sphere's centre is raised by 0.5, so at ground level the trigger reaches less far than
    // its radius: the square root of 0.8² - 0.5², about 0.62.
    object.Add<SphereCollider>().SetRadius(kAxeReach).SetCenter(kUp * 0.5f).SetTrigger();
    return tree;
}

}  // namespace

void BuildScenery(SceneParts& scene) {
    Object& scenery = scene.world->AddChild("Scenery");
    auto& controller = scenery.Add<Ostrel::EnvironmentController>();
    for (int i = 0; i < kEnvironmentCount; ++i) {
        MeshRenderer& landscape = AddEnvironmentModel(scenery, i);
        // Only the dusk colour is given here; the others keep the defaults of DayColors. Tints are
        // matched to landscapes by index, so a new environment needs its own entry in kDuskTints.
        TintByTimeOfDay(landscape, *scene.game, {.dusk = kDuskTints[i]});
        controller.environments.Add(landscape.Owner());
    }
    // Comes after the loop, so that the full list is there when the first landscape is chosen.
    controller.OnChangeEnvironment(0);

    for (int i = 0; i < std::ssize(field::kTrees); ++i) {
        TreeInteractiveBehaviour& tree = AddTree(scenery, i);
        controller.trees.Add(tree);
        scene.game->_trees.Add(tree.Owner());
    }
}

}  // namespace content
