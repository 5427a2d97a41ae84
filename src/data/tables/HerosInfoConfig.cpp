/*
 * Derives a hero's troop type and card id from its catalogue id, and its soldier's stats from the
 * base stat, the card level and the pipe level.
 */
#include "data/tables/HerosInfoConfig.h"

#include "combat/enemies/EnemyData.h"
#include "data/DataManager.h"
#include "engine/core/Math.h"
#include "engine/core/NumberText.h"

using namespace engine;

namespace {

constexpr float kPercentPerLevel = 10;

// Without a data manager or an owned card the level is 1, which adds nothing to the base.
int OwnedCardLevel(const HerosInfoData& hero) {
    const auto data = TemplateSystems::DataManager::Instance();
    const auto card = data ? data->GetHeroCardCollection(hero.CardId()) : nullptr;
    return card ? card->Level : 1;
}

// The pipe bonus is taken on the carded value, so the two compound: base 50, card level 3 and pipe
// level 2 give 60, then 72.
int SoldierStat(int base, int pipeLevel, int cardLevel) {
    const float carded = static_cast<float>(SaturatingMultiply(base, cardLevel - 1)) * kPercentPerLevel / 100 + base;
    return RoundToInt(carded + pipeLevel * kPercentPerLevel / 100 * carded);
}

}  // namespace

TroopType HerosInfoData::GetTroopType() const {
    // An id that does not parse as a number counts as 0, TroopType::None.
    return static_cast<TroopType>(ParseInt(Id).value_or(0));
}

std::string HerosInfoData::CardId() const {
    return HeroCardData::IdOf(GetTroopType());
}

// Data must be set, since it is read without a check.
int HerosInfoData::GetDamageLevelUpgrade(int inputlevel, std::optional<int> inputLevelCard) const {
    return SoldierStat(Data->stats.damage.firstValue, inputlevel, inputLevelCard.value_or(OwnedCardLevel(*this)));
}

int HerosInfoData::GetHPLevelUpgrade(int inputlevel, std::optional<int> inputLevelCard) const {
    return SoldierStat(ToInt(Data->stats.hp), inputlevel, inputLevelCard.value_or(OwnedCardLevel(*this)));
}
