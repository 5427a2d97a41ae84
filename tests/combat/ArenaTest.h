/*
 * Bakes a walkable field and hands derived tests static helpers that put zombies, tagged objects
 * and buildings on it. The constructor creates the disabled GameManager that tests reach through
 * game, bakes the navigation and lets a second pass before a test places anything. Dummy builds a
 * zombie that can be hit, and GiveBrain can then add the NavAgent and EnemyAI it lacks.
 */
#pragma once

#include "combat/TowerEntity.h"
#include "combat/enemies/EnemyAI.h"
#include "combat/enemies/EnemyKinds.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "framework/Tags.h"
#include "run/GameManager.h"
#include "support/FrameworkTest.h"

// An open field with a level owner that never starts, and bare zombies and targets to put on it.
class ArenaTest : public FrameworkTest {
protected:
    using Object = engine::Object;
    using Vec3 = engine::Vec3;

    static constexpr EnemyStats kStats{.hp = 100, .damage = {10, 10}, .gold = 3, .attackRange = 2, .attackCooldown = 1};

    ArenaTest() {
        game = Object::Create("Game").Add<GameManager>([](GameManager& manager) { manager.SetEnabled(false); });
        engine::Navigation::Bake({.walkable = {{-20, 20, -20, 40}}});
        // Cooldowns count from the launch.
        Wait(1);
    }

    template <class Kind>
    static Kind& AddBody(Object& root) {
        root.SetTag(Tags::Enemy);
        root.SetLayer(Layers::Enemy);
        // Centred at 0.45 with a height of 1.5, the capsule runs from 0.3 below the root to 1.2
        // above it, so shots along the ground meet it.
        root.Add<engine::CapsuleCollider>().SetRadius(0.3f).SetHeight(1.5f).SetCenter({0, 0.45f, 0});
        return root.Add<Kind>();
    }

    // A zombie without a brain.
    template <class Kind = NormalEnemyBehavior>
    static Kind& Dummy(Vec3 position, EnemyStats stats = kStats) {
        Object& root = Object::Create("Zombie");
        root.SetPosition(position);
        Kind& zombie = AddBody<Kind>(root);
        zombie.SetEnemyData(engine::Share(EnemyData{.stats = stats}), 1);
        return zombie;
    }

    static EnemyAI& GiveBrain(BaseEnemyBehavior& zombie, engine::List<Ostrel::TargetType> priority,
                              EnemyMoveType movement = EnemyMoveType::Ground) {
        zombie.Owner().Add<engine::NavAgent>();
        // Priority and movement are set inside the callback of Add, once the NavAgent is already
        // on the zombie.
        return zombie.Owner().Add<EnemyAI>([&](EnemyAI& brain) {
            brain.targetPriority = priority;
            brain.enemyType = movement;
        });
    }

    static Object& Tagged(const char* tag, Vec3 position) {
        // The tag doubles as the name, so a test that must tell two such objects apart renames
        // one.
        Object& object = Object::Create(tag);
        object.SetPosition(position);
        object.SetTag(tag);
        return object;
    }

    // A building of 100 health whose tag sits two levels below it, as a tower's does.
    static TowerEntity& Structure(const char* tag, Vec3 position) {
        Object& root = Object::Create("Structure");
        root.SetPosition(position);
        root.AddChild("Holder").AddChild("Model").SetTag(tag);
        return root.Add<TowerEntity>();
    }

    static void Hit(IHealth& unit, float damage) { unit.TakeDamage(damage, {}, {}, HitType::Hit); }

    engine::Ref<GameManager> game;
};
