/*
 * Starts the next wave on a click and then keeps the button locked until EnableFightButton is
 * called.
 */
#include "run/hud/FightButtonController.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "run/waves/WaveSpawner.h"

void FightButtonController::Wake() {
    fightButton = Owner().Get<engine::Button>();
    if (waveSpawner) {
        fightButton->onClick.Add(this, &FightButtonController::OnFightButtonClicked);
    } else {
        LOG_ERROR("WaveSpawner is not assigned on FightButtonController!");
        // Without a spawner no handler is added, so the button is locked too.
        fightButton->SetInteractable(false);
    }
}

void FightButtonController::OnFightButtonClicked() {
    // Locked before the wave starts, so a second click cannot start another.
    fightButton->SetInteractable(false);
    waveSpawner->StartNextWave();
}

void FightButtonController::EnableFightButton() {
    fightButton->SetInteractable(true);
}
