/*
 * Sells attack and health levels for the hero shown. UpdateUI gives each card the hero's level and
 * a handler bound to OnUpgradeTalent, which takes the coins, raises the level in the hero's own
 * data, saves and redraws the page, so that the card then offers the following level. The hero's
 * data is read without a check, so a hero must be set before these methods run.
 */
#include "meta/talents/TalentsUI.h"

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "meta/talents/TalentCardUI.h"
#include "run/tutorial/Tutorial.h"

using namespace engine;
using TemplateSystems::DataManager;

namespace {

// Null for a name that is no talent's.
int* LevelOf(TalentData& talents, const std::string& type) {
    if (type == "Attack") return &talents.LevelAttack;
    if (type == "HP") return &talents.LevelHP;
    return type == "Defense" ? &talents.LevelDefense : nullptr;
}

}  // namespace

void TalentsUI::UpdateUI() {
    UpdateHeroDisplay();
    UpdateTalentCards();
}

void TalentsUI::UpdateHeroDisplay() {
    ShowHero();
    coinText->SetText(ToText(*DataManager::COINS));
    prevHeroButton->onClick.Set(this, &TalentsUI::NextHero);
    nextHeroButton->onClick.Set(this, &TalentsUI::PrevHero);
}

void TalentsUI::UpdateTalentCards() {
    const auto buy = std::bind_front(&TalentsUI::OnUpgradeTalent, this);
    talentCards[0]->Setup("Attack", equipmentHeroDataCur->Talents.LevelAttack, buy);
    talentCards[1]->Setup("HP", equipmentHeroDataCur->Talents.LevelHP, buy);
}

void TalentsUI::OnUpgradeTalent(const std::string& talentType) {
    // The tutorial step counts as done at the click, even when the purchase is then refused for
    // want of coins.
    CompleteTutorial();
    int* level = LevelOf(equipmentHeroDataCur->Talents, talentType);
    if (!level) return;
    const int price = GetTalentPrice(*level + 1);
    if (!DataManager::CanAfford(price)) {
        LOG_WARNING("Not enough coins to upgrade talent: {}", talentType);
        return;
    }
    // The coins and the level both change before SaveData, so that one save holds the two. `level`
    // points into the hero's own data, so raising it needs no writing back.
    DataManager::AddCoins(-price);
    ++*level;
    DataManager::Instance()->SaveData();
    UpdateUI();
    if (upgradeEffect) upgradeEffect->Play();
}

void TalentsUI::CompleteTutorial() {
    Tutorial::CompleteIfCurrent(TutorialStepID::Learn_Talent);
}

int TalentsUI::GetTalentPrice(int level) {
    return DataManager::Instance()->GetTalentPrice(level);
}

int TalentsUI::GetTalentBonus(int level, const std::string& type) {
    return DataManager::Instance()->GetTalentBonus(level, type);
}

bool TalentsUI::CanUpgradeTalent() const {
    return DataManager::Instance()->CanUpgradeTalent(equipmentHeroDataCur->Talents);
}

TalentsUI::Stats TalentsUI::CalculateTotalStats() const {
    const TalentData& talents = equipmentHeroDataCur->Talents;
    const auto [hp, damage] = equipmentHeroDataCur->CalculateTotalStats(currentHeroId);
    // Defense comes from the talent alone, as the hero's own totals give only health and damage.
    return {.hp = SaturatingAdd(hp, GetTalentBonus(talents.LevelHP, "HP")),
            .attack = SaturatingAdd(damage, GetTalentBonus(talents.LevelAttack, "Attack")),
            .defense = GetTalentBonus(talents.LevelDefense, "Defense")};
}
