#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
class ParticleSystem;
}  // namespace engine

class UpgradeWallCardUI;

// The menu's wall panel. It sets its card up each time it is shown, and keeps the wall on the field in step with it.
class UpgradeWall : public engine::Component {
public:
    engine::Ref<UpgradeWallCardUI> wallCard;
    // These two are optional.
    engine::Ref<engine::Label> coinText;
    engine::Ref<engine::ParticleSystem> upgradeEffect;

    // Acts once for each showing.
    void Setup();
    // Sets it up anew.
    void RefreshUI();
    void UpdateCoinDisplay();
    void OnWallUpgraded();
    bool CanUpgradeWall() const;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    engine::Routine SetUpWhenManagersReady();
    void OnManagersReady();
    void SetUpCard();

    bool isSetupCalled = false;
    int shownCoins = 0;
    engine::RoutineHandle waiting;
};
