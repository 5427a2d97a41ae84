/*
 * Runs a fighter's health, damage and animations from one shared set of stats. SetAllyData has to
 * come first, since Initialize, HealAll and GetCurrentDamage follow the stats pointer without a
 * check. The target, the collider and the extra damageable entity may each be absent, and their
 * steps are then skipped.
 */
#include "combat/troops/BaseAllyBehavior.h"

#include "combat/BaseDamageableEntity.h"
#include "combat/UnitBrain.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "run/GameManager.h"

using namespace engine;

namespace Ostrel {

// On a dead ally the new stats are stored, but HealAll returns early, so currentHealth keeps its
// old value until Initialize.
void BaseAllyBehavior::SetAllyData(Shared<AllyStats> newStats) {
    stats = std::move(newStats);
    if (baseDamageableEntity) baseDamageableEntity->Initialize(stats->Health, false);
    HealAll();
}

void BaseAllyBehavior::Initialize() {
    currentHealth = stats->Health;
    SetDead(false);
    isAttacking = false;
    Owner().SetLocalScale(1);
    if (Target()) Owner().LookAt(Target()->Position());
    if (unitCollider) unitCollider->SetTrigger();
    RestoreVisuals();
}

void BaseAllyBehavior::HealAll() {
    if (isDead) return;
    currentHealth = stats->Health;
    onHealthChanged.Raise(currentHealth);
    if (baseDamageableEntity) baseDamageableEntity->HealAll();
}

// Marksmanship is a fraction added to the base: a Damage of 20 with marksmanship 0.25 gives 25.
float BaseAllyBehavior::GetCurrentDamage() const {
    return stats->Damage * (1 + GameManager::Instance()->marksmanship);
}

void BaseAllyBehavior::PerformAttackAction() {
    if (const Ref<UnitBrain> brain = Owner().Get<UnitBrain>()) brain->PerformAttack();
}

void BaseAllyBehavior::PlayRunAnimation(bool running) {
    if (CanAnimate()) animatorRef->SetTrigger(running ? ANIMATOR_BOOL_RUN : ANIMATOR_IDLE_TRIGGER);
}

void BaseAllyBehavior::PlayAttackAnimation() {
    if (CanAnimate()) animatorRef->SetTrigger(ANIMATOR_TRIGGER_ATTACK);
}

void BaseAllyBehavior::RetireCollider() {
    if (unitCollider) unitCollider->SetTrigger(false);
}

void BaseAllyBehavior::Release() {
    Owner().Destroy();
}

}  // namespace Ostrel
