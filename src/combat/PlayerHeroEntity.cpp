/*
 * Takes hits for the avatar, dropping those that come too soon after the last one that counted,
 * and heals it up to its maximum. Death hides the bar and hands over to the controller, whose
 * respawn calls ResetHealth to refill health and show the bar again.
 */
#include "combat/PlayerHeroEntity.h"

#include "combat/HealthBarUI.h"
#include "combat/avatar/OstrelPlayerController.h"
#include "engine/core/Time.h"
#include "engine/scene/Find.h"
#include "run/hud/UIGameCtr.h"

using namespace engine;

namespace {

constexpr float kWarningTime = 0.4f;

}  // namespace

void PlayerHeroEntity::Start() {
    BaseDamageableEntity::Start();
    if (healthBarUI) healthBarUI->Initialize(this, true);
    playerController = Owner().Get<OstrelPlayerController>();
}

void PlayerHeroEntity::TakeDamage(float damage) {
    // With 0.5 seconds, a hit at 10.0 lets the next one through from 10.5; a dropped hit does not
    // extend the wait.
    if (Time::Now() - lastDamageTime < invulnerabilityTime) return;
    BaseDamageableEntity::TakeDamage(damage);
    lastDamageTime = Time::Now();
    if (const Ref<UIGameCtr> hud = FindFirst<UIGameCtr>()) hud->ShowHealthWarning(kWarningTime);
}

void PlayerHeroEntity::Die() {
    if (IsDead()) return;
    BaseDamageableEntity::Die();
    if (healthBarUI) healthBarUI->Owner().SetActive(false);
    if (!playerController) return;
    playerController->ShowGhost();
    playerController->RespawnPlayer(true);
}

void PlayerHeroEntity::ResetHealth() {
    if (healthBarUI) healthBarUI->Owner().SetActive(true);
    Initialize(maxHealth, false);
}

void PlayerHeroEntity::AddHealth(float amount) {
    if (CurrentHealth() < maxHealth) SetHealth(std::min(maxHealth, CurrentHealth() + amount));
}
