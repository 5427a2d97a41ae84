/*
 * Makes the two soldiers of a barracks. The model is built first, because the figure it returns
 * gives the size of the collider and of the agent, and the parts that the behaviour is to drive.
 * The AI is added last, beside that behaviour.
 */
#include "content/prefabs/Allies.h"

#include "combat/troops/AllyAI.h"
#include "combat/troops/ArcherAllyBehavior.h"
#include "content/models/TroopModels.h"
#include "content/prefabs/Bullets.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "framework/Layers.h"
#include "framework/Tags.h"

using namespace engine;

namespace content {
namespace {

template <class Kind>
Kind& AddAlly(Object& root, const Figure& figure) {
    root.SetTag(Tags::Player);
    root.SetLayer(Layers::Ally);
    // The centre is half the height up, so the capsule stands on the root's origin and is not sunk
    // halfway below it.
    root.Add<CapsuleCollider>().SetRadius(figure.radius).SetHeight(figure.height).SetCenter(kUp * (figure.height / 2));
    root.Add<NavAgent>().radius = figure.radius;

    Kind& ally = root.Add<Kind>();
    ally.animatorRef = figure.animator;
    ally.renderer = figure.renderer;
    ally.shadowObj = figure.shadow;
    return ally;
}

}  // namespace

Prefab GuardPrefab() {
    return {"Guard", [](Object& root) {
                AddAlly<Ostrel::BaseAllyBehavior>(root, AddGuardModel(root));
                root.Add<AllyAI>();
            }};
}

Prefab ArcherPrefab() {
    return {"Archer", [](Object& root) {
                const Figure figure = AddArcherModel(root);
                auto& archer = AddAlly<Ostrel::ArcherAllyBehavior>(root, figure);
                // These belong to the archer's behaviour alone, so they are set here and not in
                // AddAlly.
                archer.projectileSpawnPoint = figure.muzzle;
                archer.arrowPrefab = ArrowPrefab();
                root.Add<AllyAI>().isArcher = true;
            }};
}

}  // namespace content
