#pragma once

#include <array>
#include <string>

#include "meta/equipment/HeroPage.h"

namespace engine {
class ParticleSystem;
}

class TalentCardUI;

// The page where a hero's attack and health are raised for coins.
// Its two browsing buttons are crossed: `prevHeroButton` shows the next hero, and `nextHeroButton` the one before.
class TalentsUI : public HeroPage {
public:
    struct Stats {
        int hp = 0;
        int attack = 0;
        int defense = 0;
    };

    engine::Ref<engine::Label> coinText;
    // Attack, then health.
    std::array<engine::Ref<TalentCardUI>, 2> talentCards;
    engine::Ref<engine::ParticleSystem> upgradeEffect;

    void UpdateUI() override;
    void UpdateHeroDisplay();
    void UpdateTalentCards();
    void OnUpgradeTalent(const std::string& talentType);
    void CompleteTutorial();

    static int GetTalentPrice(int level);
    static int GetTalentBonus(int level, const std::string& type);
    // Both are about the hero shown. The totals leave out the items' percentages.
    bool CanUpgradeTalent() const;
    Stats CalculateTotalStats() const;
};
