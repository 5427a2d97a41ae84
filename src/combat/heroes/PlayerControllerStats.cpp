/*
 * Ties the player's statistics to the health bar and the resource display. Initialise builds the
 * stats manager, subscribes to its change event and starts health regeneration. From then on a
 * raised change redraws both displays and is passed on through OnStatsChanged.
 */
#include <fmt/format.h>

#include "combat/heroes/PlayerController.h"
#include "combat/skills/PlayerStatsManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/screens/UIManager.h"
#include "run/hud/UIGameCtr.h"

using namespace engine;

namespace Corvex {

void PlayerController::Initialise() {
    // Has to run first, because the regeneration routine is started on the manager made here.
    InitializeStatsManager();
    StartHealthAndResourceRegeneration();
}

void PlayerController::InitializeStatsManager() {
    *statsManager = MakeShared<PlayerStatsManager>(baseStatsData);
    // The manager's constructor raises its events before this handler is attached, so
    // HandleStatsChanged first runs on a later change.
    StatsManager()->OnChangeStats.Add(this, &PlayerController::HandleStatsChanged);
}

void PlayerController::StartHealthAndResourceRegeneration() {
    StartRoutine(StatsManager()->RegenerateHealthOverTime());
}

void PlayerController::HandleStatsChanged() {
    UpdateHealthUI();
    UpdateResourceUI();
    OnStatsChanged.Raise();
}

void PlayerController::UpdateHealthUI() {
    if (!healthBar || !healthText) return;
    const PlayerStatsManager& stats = *StatsManager();
    // The bar takes a share of the maximum: 50 of 200 health gives 0.25.
    healthBar->SetValue(stats.CurrentHealth() / stats.maxHealth);
    healthText->SetText(fmt::format("{}/{}", ToInt(stats.CurrentHealth()), ToInt(stats.maxHealth)));
}

void PlayerController::UpdateResourceUI() {
    const Ref<UISystems::UIManager> ui = UISystems::UIManager::instance();
    if (!ui || !ui->UIGameplayCtr) return;
    ui->UIGameplayCtr->UpdateResourcePerSecUI(StatsManager()->resourceMultiplier * StatsManager()->resourcePerSecond);
}

void PlayerController::ToggleHealthBar(bool value) {
    if (const Ref<Slider> bar = Instance()->healthBar) bar->Owner().SetActive(value);
}

}  // namespace Corvex
