/*
 * Fits out a pooled body as a soldier of one hero and rarity, and takes him back out of the game
 * at the end. `Recruit` sets the row and the rarity, then the enemy data, then initialises and
 * registers him, and `Release` undoes the registration before giving up the body. Health and
 * damage are looked up by rarity, and the brain asks for that damage when a blow lands.
 */
#include "combat/troops/ArmySoldierBehavior.h"

#include "combat/enemies/EnemyData.h"
#include "combat/troops/ArmySoldierAI.h"
#include "data/tables/GameConfig.h"
#include "data/tables/HerosInfoConfig.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "framework/pools/ArmyPoolManager.h"
#include "run/GameManager.h"

using namespace engine;
using Corvex::ArmyPoolManager;

Ref<ArmySoldierAI> ArmySoldierBehavior::Recruit(const ::EnemyData& kind, const Orders& orders) {
    // The prefab's name picks the pool. If it yields no body, nothing is registered and the caller
    // gets null.
    const Ref<Object> object = ArmyPoolManager::SpawnArmy(kind.prefab.Name(), orders.position, orders.rotation);
    if (!object) return nullptr;

    ArmySoldierBehavior& soldier = *object->Get<ArmySoldierBehavior>();
    // These two come first: his health depends on them.
    soldier.SetHerosInfoData(orders.hero);
    soldier.SetIndexRatity(orders.rarity);
    // The level is fixed at 1, since his health and damage follow the rarity set above.
    soldier.SetEnemyData(orders.hero->Data, 1);
    soldier.Initialise();
    GameManager::Instance()->RegisterArmy(object);
    return object->Get<ArmySoldierAI>();
}

Ref<ArmySoldierAI> ArmySoldierBehavior::RecruitTwin(Vec3 position, Quat rotation) const {
    // The twin shares the hero's row and takes the same rarity, so the two have equal health and
    // damage.
    return Recruit(*herosInfoData->Data, {herosInfoData, _indexRatity, position, rotation});
}

void ArmySoldierBehavior::SetIndexRatity(int index) {
    _indexRatity = index;
    if (renderer) SetRenderer(GameManager::Instance()->GameConfig()->GetMaterialByRarity(index));
}

// The hero's row is shared, and its level is that of whichever house spawned last, so he goes by his own rarity.
int ArmySoldierBehavior::GetMaxHP() const {
    return herosInfoData->GetHPLevelUpgrade(_indexRatity);
}

int ArmySoldierBehavior::GetMaxDamage() const {
    return herosInfoData->GetDamageLevelUpgrade(_indexRatity);
}

void ArmySoldierBehavior::Initialise() {
    BaseEnemyBehavior::Initialise();
    PlayIdleAnimation();
}

void ArmySoldierBehavior::OnSpawnFromPool() {
    BaseEnemyBehavior::OnSpawnFromPool();
    // Undoes the full size that a jump gave the body in an earlier life.
    Owner().SetLocalScale(kRidingScale);
}

void ArmySoldierBehavior::TakeDamage(float damage, Vec3 projectilePosition, Vec3 projectileDirection, HitType) {
    // The style of the number tells the player's losses from the zombies'.
    BaseEnemyBehavior::TakeDamage(damage, projectilePosition, projectileDirection, HitType::HitResist);
}

void ArmySoldierBehavior::PerformAttackAction() {
    if (Target() && !IsDead()) Brain()->PerformAttack();
}

void ArmySoldierBehavior::Release() {
    GameManager::Instance()->UnregisterArmy(Owner(), this);
    // The pool is found by the prefab's name. Without data or a prefab there is no such name, so
    // the body is destroyed.
    if (EnemyData() && EnemyData()->prefab) {
        ArmyPoolManager::ReturnArmyToPool(Owner(), EnemyData()->prefab.Name());
    } else {
        Owner().Destroy();
    }
}

void ArmySoldierBehavior::PlayRunAnimation(bool running) {
    if (!CanAnimate()) return;
    animatorRef->SetBool(ANIMATOR_BOOL_RUN, running);
    animatorRef->SetFloat(ANIMATOR_BLEND_IDLE, running ? 1 : 0);
}

void ArmySoldierBehavior::PlayAttackAnimation() {
    if (CanAnimate()) animatorRef->SetTrigger(ANIMATOR_TRIGGER_ATTACK);
}
