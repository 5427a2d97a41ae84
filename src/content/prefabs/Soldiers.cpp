/*
 * Turns one table of drills into the soldiers that houses send out. `Soldier` finds the row of a
 * troop type and packs it into an EnemyData, whose prefab builds the body from the same row later
 * on. `MusterSeconds` reads its figure from that table too, so a new kind of soldier needs one new
 * row here and a model to go with it.
 */
#include "content/prefabs/Soldiers.h"

#include <algorithm>

#include "combat/enemies/EnemyData.h"
#include "combat/troops/ArmySoldierAI.h"
#include "combat/troops/ArmySoldierBehavior.h"
#include "content/models/TroopModels.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "framework/Layers.h"
#include "framework/Tags.h"

using namespace engine;

namespace content {
namespace {

// The same for all, so that none is wide enough to touch two gates at once.
constexpr float kBodyRadius = 0.25f;

struct Drill {
    TroopType type;
    const char* name;
    float speed;
    float reach;
    float cooldown;
    // Seconds between two soldiers of one house. The better a soldier, the longer he takes.
    float muster;
};

// Prefabs keep pointers to these rows, so the table must live as long as the program. A lookup
// takes the first row of a type, and a second one would be ignored.
constexpr Drill kDrills[] = {
    {.type = TroopType::Normal, .name = "Swordsman", .speed = 2.6f, .reach = 1.1f, .cooldown = 1.2f, .muster = 4.5f},
    {.type = TroopType::Bonk, .name = "Bruiser", .speed = 2.2f, .reach = 1.2f, .cooldown = 1.8f, .muster = 6.0f},
    {.type = TroopType::Tanker, .name = "Shieldbearer", .speed = 2.0f, .reach = 1.1f, .cooldown = 1.4f, .muster = 6.0f},
    {.type = TroopType::Speed, .name = "Scout", .speed = 4.0f, .reach = 1.1f, .cooldown = 0.9f, .muster = 3.5f},
    {.type = TroopType::Jump, .name = "Lancer", .speed = 2.8f, .reach = 1.7f, .cooldown = 1.4f, .muster = 5.5f},
};

void BuildSoldier(Object& root, const Drill& drill) {
    root.SetTag(Tags::Player);
    root.SetLayer(Layers::Soldier);
    // The model comes first, since its height sizes the collider and its parts are handed to the
    // behaviour below.
    const Figure figure = AddSoldierModel(root, drill.type);
    // Centred at half its height, the capsule stands on the object's origin: a figure of 1.6 gets
    // its centre at 0.8.
    root.Add<CapsuleCollider>().SetRadius(kBodyRadius).SetHeight(figure.height).SetCenter({0, figure.height / 2, 0});
    root.Add<NavAgent>().radius = kBodyRadius;

    ArmySoldierBehavior& body = root.Add<ArmySoldierBehavior>();
    body.animatorRef = figure.animator;
    body.renderer = figure.renderer;
    body.shawdowObj = figure.shadow;

    ArmySoldierAI& brain = root.Add<ArmySoldierAI>();
    brain.moveSpeed = drill.speed;
    brain.attackRange = drill.reach;
}

}  // namespace

Shared<EnemyData> Soldier(TroopType type) {
    // Points into the static table, so the prefab's function can safely keep it after this call. A
    // type without a row yields null.
    const auto* const drill = std::ranges::find(kDrills, type, &Drill::type);
    if (drill == std::end(kDrills)) return nullptr;
    return Share(EnemyData{
        .enemyType = EnemyType::Army,
        .prefab = Prefab(drill->name, [drill](Object& root) { BuildSoldier(root, *drill); }),
        .stats = {.moveSpeed = drill->speed, .attackRange = drill->reach, .attackCooldown = drill->cooldown},
    });
}

float MusterSeconds(TroopType type) {
    return std::ranges::find(kDrills, type, &Drill::type)->muster;
}

}  // namespace content
