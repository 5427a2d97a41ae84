/*
 * Wounds enemies that stay inside the trigger, each on a clock of its own. OnTriggerStay finds or
 * adds the enemy's Contact and strikes once its second is up. OnTriggerExit drops the contact, so
 * an enemy that comes back is struck at once.
 */
#include "base/WallUnit.h"

#include "combat/enemies/BaseEnemyBehavior.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "framework/Tags.h"
#include "run/GameManager.h"

using namespace engine;

namespace {

constexpr double kHitInterval = 1;

Ref<BaseEnemyBehavior> EnemyOf(const Collider& collider) {
    return collider.Owner().HasTag(Tags::Enemy) ? collider.Owner().Get<BaseEnemyBehavior>() : nullptr;
}

}  // namespace

void WallUnit::OnTriggerStay(Collider& other) {
    // The clock runs on through a pause, which must not be a way to wear zombies down.
    if (damagePerSecond == 0 || GameManager::IsPaused()) return;
    const Ref<BaseEnemyBehavior> enemy = EnemyOf(other);
    if (!enemy) return;

    Contact& contact = ContactWith(*enemy);
    // A new contact starts at -1, so its threshold is -1 + 1 = 0 and the first touch strikes; a
    // strike at 12.3 bars the next until 13.3.
    if (Time::PreciseNow() < contact.lastDamageTime + kHitInterval) return;
    contact.lastDamageTime = Time::PreciseNow();
    enemy->TakeDamage(damagePerSecond, Owner().Position(), kZero, HitType::Hit);
}

void WallUnit::OnTriggerExit(Collider& other) {
    const Ref<BaseEnemyBehavior> enemy = EnemyOf(other);
    // Also sweeps out contacts whose enemy no longer exists.
    enemyLastDamageTime.RemoveAll([&](const Contact& contact) { return !contact.enemy || contact.enemy == enemy; });
}

// The reference points into the list, so it holds only until the list next changes.
WallUnit::Contact& WallUnit::ContactWith(BaseEnemyBehavior& enemy) {
    const int index = enemyLastDamageTime.FindIndex([&](const Contact& contact) { return contact.enemy == &enemy; });
    return index >= 0 ? enemyLastDamageTime[index] : enemyLastDamageTime.emplace_back(Contact{enemy});
}
