#include "content/prefabs/Buildings.h"

#include "base/WallUnit.h"
#include "base/buildings/BarrackBuildingBehaviour.h"
#include "base/buildings/ResourceBuildingBehaviour.h"
#include "base/towers/BuildingGraphics.h"
#include "combat/TowerEntity.h"
#include "content/kit/Kit.h"
#include "content/models/BuildingModels.h"
#include "content/models/ItemModels.h"
#include "content/prefabs/AimRing.h"
#include "content/prefabs/BuildingEffects.h"
#include "content/prefabs/Bullets.h"
#include "content/prefabs/HealthBar.h"
#include "engine/physics/Collider.h"
#include "framework/Layers.h"
#include "framework/Tags.h"

using namespace engine;

namespace content {
namespace {

// A wall is longer the further out its slot is: these are for the slots of safe-zone levels 1, 2 and 3.
constexpr std::array kWallStretches{1.0f, 1.4f, 1.7f};
// Zombies look for a way through at a height of 1.
constexpr float kWallBlockHeight = 1.6f;
constexpr float kWallThickness = 0.5f;
constexpr int kPointsAlongWall = 5;
// As far as the arm of a zombie that is striking the wall.
constexpr float kSpikeReach = 1.2f;
constexpr float kSpikeDamagePerLevel = 6;

template <class Kind>
Kind& AddBuilding(Object& root) {
    Kind& building = root.Add<Kind>();
    building.modelContainer = root.AddChild("ModelContainer");
    return building;
}

template <class Kind>
Kind& AddTower(Object& root) {
    Object& range = root.AddChild("Range");
    range.SetLayer(Layers::Detector);
    range.Add<SphereCollider>().SetTrigger();

    Kind& tower = AddBuilding<Kind>(root);
    tower.canTargetAirUnits = true;
    tower.enemyDetector = range.Add<Corvex::Combat::EnemyDetector>();
    tower.aimRingBehavior = AddAimRing(root, "AimRing");
    // A model that is destroyed or replaced never reports that the rider has left it.
    tower.aimRingBehavior->isAutoDisable = true;
    return tower;
}

// One zombie at a time can hold a point. Its blows land on the point's grandparent, whatever kind of building that is.
Object& AddAttackPoint(Object& group, Vec3 position) {
    Object& point = group.AddChild("AttackPoint", position);
    point.SetTag(Tags::Tower);
    return point;
}

void AddHealth(Object& root, float height) {
    TowerEntity& health = root.Add<TowerEntity>();
    health.healthBarUI = AddHealthBar(root, {.height = height + 0.3f});
    health.wreckPrefab = WreckPrefab();
    // The wreck's mesh is made with the first building that can fall, and not when one first falls in a fight.
    RubbleMesh();
    health.fireSmokePrefab = SmokePrefab();
}

Prefab ProjectileOf(BuildingLook look) {
    switch (look) {
        case BuildingLook::CannonTower:
            return ShellPrefab();
        case BuildingLook::LightningTower:
            return LightningPrefab();
        case BuildingLook::BallistaTower:
            return BoltPrefab();
        default:
            return ArrowPrefab();
    }
}

void BuildModel(Object& root, BuildingLook look, int level) {
    const BuildingModel model = AddBuildingModel(root, look, level);
    AddHealth(root, model.size.y);

    Object& points = root.AddChild("AttackPoints");
    for (const Vec3& side : {kForward, kRight, -kRight, -kForward}) AddAttackPoint(points, side * model.size * 0.35f);
    if (!model.turret) return;

    Object& foot = AddAttackPoint(points, kZero);
    foot.SetLayer(Layers::Building);
    foot.Add<SphereCollider>().SetRadius(1.3f).SetTrigger();

    BuildingGraphics& graphics = root.Add<BuildingGraphics>();
    graphics.rotatingParts = {model.turret};
    graphics.projectileSpawnPoint = model.muzzle;
    graphics.projectilePrefab = ProjectileOf(look);
}

// The span blocks the way, and has points on both faces so that a crowd can hack at it together.
void AddWallWorks(Object& span, float length, int level) {
    span.SetTag(Tags::Wall);
    span.SetLayer(Layers::Wall);
    span.Add<BoxCollider>().SetSize({length, kWallBlockHeight, kWallThickness}).SetCenter(kUp * (kWallBlockHeight / 2));
    for (int i = 0; i < kPointsAlongWall; ++i) {
        const float x = length * ((static_cast<float>(i) + 0.5f) / kPointsAlongWall - 0.5f);
        for (const float face : {1.0f, -1.0f}) AddAttackPoint(span, {x, 0, face * kWallThickness * 0.6f});
    }

    Object& spikes = span.AddChild("Spikes");
    spikes.SetLayer(Layers::Detector);
    spikes.Add<BoxCollider>().SetSize({length, 1, 2 * kSpikeReach}).SetTrigger();
    spikes.Add<WallUnit>().damagePerSecond = kSpikeDamagePerLevel * static_cast<float>(level);
}

void BuildWallModel(Object& root, int level) {
    AddHealth(root, 1);
    BuildingGraphics& graphics = root.Add<BuildingGraphics>();
    graphics.dropDistance = 1.5f;
    graphics.dropDelay = 0.03f;
    for (const float stretch : kWallStretches) {
        Object& span = root.AddChild("Span");
        span.SetActive(graphics.wallObjects.empty());
        const BuildingModel model = AddBuildingModel(span, BuildingLook::Wall, level);
        model.model->SetLocalScale({stretch, 1, 1});
        AddWallWorks(span, model.size.x * stretch, level);
        graphics.wallObjects.Add(span);
        graphics.dropParts.AddAll(model.sections);
    }
}

}  // namespace

Prefab PlainBuildingPrefab() {
    return {"Building", [](Object& root) { AddBuilding<BaseBuildingBehaviour>(root); }};
}

Prefab TowerPrefab() {
    return {"Tower", [](Object& root) { AddTower<TowerBehavior>(root); }};
}

Prefab SpecialTowerPrefab(SpecialTowerType type) {
    return {"SpecialTower", [type](Object& root) {
                auto& tower = AddTower<SpecialTowerBehavior>(root);
                tower.specialTowerType = type;
                tower.canTargetAirUnits = type == SpecialTowerType::Lightning;
            }};
}

Prefab HousePrefab() {
    return {"House", [](Object& root) {
                auto& house = AddBuilding<ResourceBuildingBehaviour>(root);
                house.coinPrefab = {"HouseCoin", [](Object& coin) { AddCoinModel(coin); }};
                house.distanceMultiplier = 0.08f;
                house.spreadRadius = 0.5f;
            }};
}

Prefab BarracksPrefab(Squad squad) {
    return {"Barracks", [squad](Object& root) {
                auto& barracks = AddBuilding<BarrackBuildingBehaviour>(root);
                barracks.allyPrefab = squad.ally;
                barracks.allyStats = squad.stats;
                barracks.maxAlliesPerWave = squad.sizes;
                barracks.spawnInterval = squad.trainingSeconds;
                barracks.spawnPoint = root.AddChild("MusterPoint", {0, 0, -1.4f});
                barracks.spawnRadius = 0.7f;

                // A ring with no backing, so that there is nothing to see while nobody is in training.
                Image& ring = AddImage(AddWorldCanvas(root, "Training", {0.6f, 1.9f, 0}), "Progress",
                                       Place::Center({56, 56}), {.sprite = UiSprites::Ring, .color = UiColors::Yellow});
                ring.fill = Fill::Radial;
                barracks.trainingSlider = ring;
            }};
}

Prefab BuildingModelPrefab(BuildingLook look, int level) {
    if (look == BuildingLook::Wall) return {"WallModel", [level](Object& root) { BuildWallModel(root, level); }};
    return {"BuildingModel", [look, level](Object& root) { BuildModel(root, look, level); }};
}

}  // namespace content
