#pragma once

#include <string>

#include "engine/core/Event.h"
#include "meta/cards/CardView.h"

namespace engine {
class Button;
}

// The popup in which a hero's or a building's card is raised a level, for copies and coins.
class CardUpgradePopup : public CardView {
public:
    engine::Ref<engine::Image> heroIcon;
    engine::Ref<engine::Label> heroNameText;
    engine::Ref<engine::Label> upgradedDamageText;
    engine::Ref<engine::Label> upgradedHPText;
    engine::Ref<engine::Button> upgradeButton;
    engine::Ref<engine::Label> upgradeCostText;

    virtual void UpgradeCard() = 0;
    void ConfigureUpgradeButton();
    void Close();
    void OnTutorialCardSelected();
    void OnTutorialCardUpgrade();

protected:
    struct Stats {
        float damage = 0;
        float health = 0;
    };

    // `next` holds the stats one card level up.
    void ShowCard(const std::string& name, int level, int quantity, Stats now, Stats next);
    // Takes the copies and the coins and raises the level, unless the player is short of either.
    bool PayForUpgrade(int& level, int& quantity);

    // Runs after each drawing, to keep the card's tile in step.
    engine::Callback actionCl;

private:
    bool CanUpgrade() const;

    int currentResources = 0;
    int requiredResources = 0;
    int upgradeCost = 0;
};
