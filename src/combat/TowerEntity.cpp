/*
 * Gives a building's damage its visible effects: health bar, smoke, wreck and light. Start hides
 * the bar and ties the light to the game's phases, a hit brings the bar up and may add smoke, and
 * a full heal hides the bar again. Smoke is also entered in a list on the BuildingManager.
 */
#include "combat/TowerEntity.h"

#include "base/buildings/BuildingManager.h"
#include "combat/HealthBarUI.h"
#include "run/GameManager.h"

using namespace engine;

namespace {

constexpr float kSmokeBelowShare = 0.6f;

}  // namespace

void TowerEntity::Start() {
    BaseDamageableEntity::Start();
    if (healthBarUI) healthBarUI->Initialize(this, false);
    ShowBar(false);
    if (const Ref<GameManager> game = GameManager::Instance()) {
        game->OnCombatPhaseStart.Add(this, [this] { SwitchLight(true); });
        game->OnBuildPhaseStart.Add(this, [this] { SwitchLight(false); });
    }
}

void TowerEntity::TakeDamage(float damage) {
    BaseDamageableEntity::TakeDamage(damage);
    ShowBar(true);
    onHealthChanged.Raise(CurrentHealth());
    // With a maximum of 200, smoke starts from 120 health down, and each further hit in that range
    // adds another puff.
    if (fireSmokePrefab && CurrentHealth() / maxHealth <= kSmokeBelowShare) AddSmoke();
}

void TowerEntity::Die() {
    // Once dead, a further call leaves no second wreck.
    if (IsDead()) return;
    BaseDamageableEntity::Die();
    if (wreckPrefab) Instantiate(wreckPrefab, {.position = Owner().Position()});
    if (isDieDestroy) Owner().Destroy();
}

void TowerEntity::HealAll() {
    BaseDamageableEntity::HealAll();
    ShowBar(false);
}

void TowerEntity::ShowBar(bool shown) {
    if (healthBarUI) healthBarUI->SetVisibility(shown);
}

void TowerEntity::SwitchLight(bool on) {
    if (lightObject) lightObject->SetActive(on);
}

void TowerEntity::AddSmoke() {
    Object& smoke = Instantiate(fireSmokePrefab, {.parent = Owner(), .position = Owner().Position()});
    if (const auto buildings = BuildingManager::Instance()) {
        // The puffs that have gone are let go of, so that the list holds those in the air and not every blow's.
        buildings->destroyEffectObjects.RemoveAll([](const Ref<Object>& effect) { return !effect; });
        buildings->destroyEffectObjects.Add(smoke);
    }
}
