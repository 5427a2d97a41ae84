/*
 * Runs the avatar through levels, damage and death. Once a second CheckSafeZoneDamage hurts it
 * outside the safe zone, or heals it inside during the build phase. When the hero entity dies it
 * calls ShowGhost and RespawnPlayer here, and after the delay RespawnImmediate moves the avatar,
 * restores its tag and health and swaps the ghost for the rider. EnterLevel uses the same respawn
 * without the delay.
 */
#include "combat/avatar/OstrelPlayerController.h"

#include "base/SafeZoneController.h"
#include "combat/PlayerHeroEntity.h"
#include "combat/avatar/PlayerAttackController.h"
#include "combat/avatar/PlayerMovementController.h"
#include "data/DataManager.h"
#include "framework/Tags.h"
#include "framework/UpdateManager.h"
#include "run/GameManager.h"

using namespace engine;
using TemplateSystems::Controllers::Player::PlayerMovementController;

namespace {

// The avatar's row among the saved heroes.
constexpr char kHeroId[] = "0";

// A scene without a safe zone is safe everywhere.
bool IsSafe(Vec3 point) {
    return !SafeZoneController::Instance() || SafeZoneController::IsPointInSafeZone(point);
}

}  // namespace

void OstrelPlayerController::Start() {
    if (spawnPoint == kZero) spawnPoint = Owner().Position();
    if (!playerHeroEntity) playerHeroEntity = Owner().Get<::PlayerHeroEntity>();
    if (const auto hub = UpdateManager::Instance()) {
        hub->OnUpdateSecond.Add(this, &OstrelPlayerController::CheckSafeZoneDamage);
    }
}

// Both playerHeroEntity and playerAttackController must be set by now; Start fills in only the
// first.
void OstrelPlayerController::InitPlayer() {
    const auto data = TemplateSystems::DataManager::Instance();
    const auto health = static_cast<float>(data->GetHeroHP(kHeroId));
    // At 10 per cent, a hero with 250 health regains 25 a second.
    addHealthAmount = addpercentHealthAmount * health / 100;
    playerHeroEntity->Initialize(health, false);
    playerAttackController->Initialize(static_cast<float>(data->GetHeroAttack(kHeroId)));
}

void OstrelPlayerController::EnterLevel() {
    // The saved health goes in first, since the respawn refills from maxHealth. Movement is
    // released last, once the avatar stands at the spawn point.
    InitPlayer();
    RespawnImmediate();
    Owner().SetRotation(kNoRotation);
    Owner().Get<PlayerMovementController>()->IsReadyToPlay(true);
}

void OstrelPlayerController::LeaveLevel() {
    playerAttackController->ToggleAimRing(false);
    Owner().SetActive(false);
}

void OstrelPlayerController::CheckSafeZoneDamage() {
    if (GameManager::IsPaused() || !playerHeroEntity || playerHeroEntity->IsDead()) return;
    if (!playerHeroEntity->Owner().IsActive()) return;

    if (!IsSafe(Owner().Position())) {
        // The entity's invulnerability applies here too: by default, a tick less than 0.5 seconds
        // after a counted hit costs nothing.
        playerHeroEntity->TakeDamage(damageAmount);
    } else if (const auto game = GameManager::Instance(); game && game->CurrentPhase() == GamePhase::BuildPhase) {
        playerHeroEntity->AddHealth(addHealthAmount);
    }
}

void OstrelPlayerController::ShowGhost() {
    ShowAsGhost(true);
    // The tag stays Ghost until RespawnImmediate sets Player again.
    Owner().SetTag(Tags::Ghost);
}

void OstrelPlayerController::ShowAsGhost(bool ghost) {
    if (playerObject) playerObject->SetActive(!ghost);
    if (horseObject) horseObject->SetActive(!ghost);
    if (ghostObject) ghostObject->SetActive(ghost);
}

void OstrelPlayerController::RespawnPlayer(bool isDelay) {
    if (isDelay) {
        StartRoutine(RespawnWithDelay());
    } else {
        RespawnImmediate();
    }
}

Routine OstrelPlayerController::RespawnWithDelay() {
    co_await Seconds{respawnDelay};
    RespawnImmediate();
}

// Switching the avatar off for the move also ends a respawn that is still pending.
void OstrelPlayerController::RespawnImmediate() {
    Owner().SetActive(false);
    Owner().SetPosition(spawnPoint);
    Owner().SetTag(Tags::Player);
    if (playerHeroEntity) {
        playerHeroEntity->ResetHealth();
        ShowAsGhost(false);
        playerHeroEntity->Owner().SetActive(true);
    }
    Owner().SetActive(true);
}
