/*
 * Waits for the managers each time the panel is enabled, then fills the card and the coin count
 * and shows the wall on the field. After that it compares the coins each frame and sets the card
 * up again when they differ. A purchase comes back from the card through OnWallUpgraded.
 */
#include "base/UpgradeWall.h"

#include "base/UpgradeWallCardUI.h"
#include "base/WallLevelController.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "run/GameManager.h"

using namespace engine;
using TemplateSystems::DataManager;

namespace {

bool AreManagersReady() {
    return GameManager::Instance() && DataManager::Instance();
}

void ShowWallOnField() {
    if (const auto display = GameManager::Instance()->WallLevelDisplay()) display->ShowCurrentWallLevel();
}

}  // namespace

void UpgradeWall::OnEnable() {
    waiting = StartRoutine(SetUpWhenManagersReady());
}

// Screens fade and stay enabled, and coins are won and spent elsewhere meanwhile.
void UpgradeWall::Update() {
    // The flag holds this off until the managers are there. SetUpCard stores the new total, so one
    // change causes one setup.
    if (isSetupCalled && shownCoins != *DataManager::COINS) SetUpCard();
}

void UpgradeWall::OnDisable() {
    // A panel hidden while it still waits must not be set up later. Clearing the flag lets the
    // next showing set up again.
    waiting.Stop();
    isSetupCalled = false;
}

Routine UpgradeWall::SetUpWhenManagersReady() {
    co_await Until(&AreManagersReady);
    OnManagersReady();
}

void UpgradeWall::OnManagersReady() {
    if (AreManagersReady()) Setup();
}

void UpgradeWall::Setup() {
    if (isSetupCalled) return;
    // RefreshUI comes here without the wait, so the managers are checked again.
    if (!AreManagersReady()) {
        LOG_WARNING("UpgradeWall: Managers not ready, skipping setup");
        return;
    }
    SetUpCard();
    ShowWallOnField();
    isSetupCalled = true;
}

void UpgradeWall::SetUpCard() {
    UpdateCoinDisplay();
    wallCard->Setup([this] { OnWallUpgraded(); });
}

void UpgradeWall::RefreshUI() {
    isSetupCalled = false;
    Setup();
}

void UpgradeWall::UpdateCoinDisplay() {
    shownCoins = *DataManager::COINS;
    if (coinText) coinText->SetText(ToText(shownCoins));
}

void UpgradeWall::OnWallUpgraded() {
    // Storing the total here keeps Update from setting up the card a second time for the same
    // purchase.
    UpdateCoinDisplay();
    if (upgradeEffect) upgradeEffect->Play();
    ShowWallOnField();
}

bool UpgradeWall::CanUpgradeWall() const {
    return DataManager::Instance()->CanUpgradeWall();
}
