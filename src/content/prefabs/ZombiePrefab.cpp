/*
 * Builds a zombie prefab from a ZombieBuild, whose style decides which parts the object gets. The
 * model is added first, because the returned figure supplies the measurements for the collider and
 * the agent as well as the animator, renderer, shadow and muzzle. The behaviour comes next, then
 * the AI with its means of moving.
 */
#include "content/prefabs/ZombiePrefab.h"

#include "combat/enemies/EnemyAI.h"
#include "combat/enemies/EnemyKinds.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "framework/Tags.h"

using namespace engine;

namespace content {
namespace {

// Bullets fly at a zombie's feet, so its collider reaches into the ground to be wide enough there.
void AddCollider(Object& root, const Figure& figure) {
    // Sinking by one radius puts the capsule's widest part level with the ground. With height 1.8
    // and radius 0.4 the capsule is 2.2 tall and centred at 0.7, so it spans -0.4 to 1.8 and has
    // its full width from 0 up.
    const float sunk = figure.radius;
    root.Add<CapsuleCollider>()
        .SetRadius(figure.radius)
        .SetHeight(figure.height + sunk)
        .SetCenter(kUp * ((figure.height - sunk) / 2));
}

// Melee and flying zombies share the normal behaviour; what sets them apart is in `AddBrain`.
BaseEnemyBehavior& AddBehavior(Object& root, const ZombieBuild& build, const Figure& figure) {
    if (build.style == ZombieStyle::Exploding) return root.Add<BoomingEnemyBehavior>();
    if (build.style != ZombieStyle::Shooting) return root.Add<NormalEnemyBehavior>();
    RangedEnemyBehavior& shooter = root.Add<RangedEnemyBehavior>();
    shooter.firePoint = figure.muzzle;
    shooter.bulletPrefab = build.bullet;
    return shooter;
}

void AddBrain(Object& root, const ZombieBuild& build, const Figure& figure) {
    EnemyAI& brain = root.Add<EnemyAI>();
    brain.attackRange = build.reach;
    brain.targetPriority = build.prey;
    // A flier gets no NavAgent, so its speed goes to the AI instead of to an agent.
    if (build.style == ZombieStyle::Flying) {
        brain.enemyType = EnemyMoveType::Flying;
        brain.flyingMoveSpeed = build.speed;
        return;
    }
    NavAgent& agent = root.Add<NavAgent>();
    agent.speed = build.speed;
    agent.radius = figure.radius;
    agent.avoidance = Avoidance::Low;
}

}  // namespace

Prefab ZombiePrefab(std::string name, EnemyTier tier, ZombieBuild build) {
    return {std::move(name), [tier, build](Object& root) {
                root.SetTag(Tags::Enemy);
                root.SetLayer(Layers::Enemy);
                // `addModel` is null by default and is called unchecked, so a build must set it.
                const Figure figure = build.addModel(root);
                AddCollider(root, figure);

                BaseEnemyBehavior& zombie = AddBehavior(root, build, figure);
                zombie.tier = tier;
                zombie.isFlying = build.style == ZombieStyle::Flying;
                zombie.animatorRef = figure.animator;
                zombie.renderer = figure.renderer;
                zombie.shawdowObj = figure.shadow;
                AddBrain(root, build, figure);
            }};
}

}  // namespace content
