#include "content/scenes/IdleBattle.h"

#include "content/models/EnemyModels.h"
#include "content/models/ItemModels.h"
#include "content/models/TroopModels.h"
#include "content/scenes/Field.h"
#include "engine/anim/Animator.h"
#include "engine/render/TrailRenderer.h"
#include "run/timed/AFKCombatController.h"

using namespace engine;

namespace content {
namespace {

// The battle runs across the screen, in the strip that the menu leaves free between its ribbon and the castle.
constexpr field::Spot kDefenderSpot{-4.6f, 7.0f};
constexpr field::Spot kHordeSpot{10, 6.8f};
// The menu's camera is further off than the level's.
constexpr float kFigureScale = 1.2f;

void BuildShambler(Object& root) {
    root.SetLocalScale(kFigureScale);
    const Figure zombie = AddWalkerModel(root);
    zombie.animator->SetBool("IsRunning", true);
    zombie.animator->SetFloat("BlendIdle", 1);
}

void BuildBolt(Object& root) {
    AddProjectileModel(root, ProjectileModel::RoyalArrow);
    TrailRenderer& trail = root.Add<TrailRenderer>();
    trail.time = 0.2f;
    trail.startWidth = 0.16f;
    trail.startColor = TrailColorOf(ProjectileModel::RoyalArrow);
    trail.endColor = trail.startColor.WithAlpha(0);
}

}  // namespace

AFKCombatController& AddIdleBattle(Object& world) {
    Object& root = world.AddChild("IdleBattle");
    root.SetActive(false);

    Object& defender = root.AddChild("Defender", kDefenderSpot);
    defender.SetLocalScale(kFigureScale);
    defender.LookAt(kHordeSpot);
    const Figure figure = AddChampionModel(defender, HeroeType::Archer);
    AddWeaponModel(*figure.muzzle, WeaponModel::Crossbow);

    AFKCombatController& battle = root.Add<AFKCombatController>();
    battle.playerTransform = defender;
    battle.playerAnimator = figure.animator;
    // Right over his feet, where the zombies are heading: a shot from there runs down their own line and cannot miss.
    battle.projectileSpawnPoint = defender.AddChild("Muzzle", kUp * 0.6f);
    battle.projectilePrefab = Prefab("IdleBolt", BuildBolt);
    battle.enemyPrefab = Prefab("IdleZombie", BuildShambler);
    battle.spawnPoint = root.AddChild("Horde", kHordeSpot);
    // Faster than he can pick them off at long range, so the front settles half way to him.
    battle.spawnInterval = 0.7f;
    return battle;
}

}  // namespace content
