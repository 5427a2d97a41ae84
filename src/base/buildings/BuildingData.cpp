/*
 * Looks up the levels of a building and works out its health and damage. Levels count from 1 while
 * the list counts from 0, hence the level - 1 throughout. A stat grows in two steps: first by the
 * card's level, then by the fractions of all building levels reached so far.
 */
#include "base/buildings/BuildingData.h"

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

using namespace engine;

namespace {

constexpr float kPercentPerCardLevel = 10;

int OwnedCardLevel(const BuildingData& building) {
    const auto data = TemplateSystems::DataManager::Instance();
    const auto card = data ? data->GetBuildingCollectionItem(building.ID) : nullptr;
    // Without player data or without the card, level 1 applies, which adds nothing.
    return card ? card->Level : 1;
}

float SumUpTo(const BuildingData& building, int level, float BuildingLevelData::*column) {
    float sum = 0;
    // Includes the given level itself and stops at the last entry: fractions 0, 0.2 and 0.3 give
    // 0.2 at level 2, and 0.5 at level 3 or beyond.
    for (int i = 0; i < std::min(level, building.levelConfigs.Count()); ++i) sum += (*building.levelConfigs[i]).*column;
    return sum;
}

float UpgradedStat(float base, int cardLevel, float levelFraction) {
    // Each card level past the first adds 10% of the base. The level fraction then applies to the
    // raised value: base 100 with card level 3 is 120, and a fraction of 0.5 makes it 180, not
    // 170.
    const float carded = base + base * static_cast<float>(cardLevel - 1) * kPercentPerCardLevel / 100;
    return Round(carded + levelFraction * carded);
}

}  // namespace

int BuildingData::GetCostUpgrade(int level) const {
    // A missing level is no error here, so the cost can be asked without a check, unlike
    // GetLevelData.
    return levelConfigs.HasIndex(level - 1) ? levelConfigs[level - 1]->upgradeCost : 0;
}

Shared<BuildingLevelData> BuildingData::GetLevelData(int level) const {
    if (levelConfigs.HasIndex(level - 1)) return levelConfigs[level - 1];
    LOG_ERROR("Invalid tower level: {}. Valid range is 1 to {}", level, levelConfigs.Count());
    return nullptr;
}

Shared<BuildingLevelData> BuildingData::GetLevelDataUpgrade(int level, std::optional<int> levelCard) const {
    const Shared<BuildingLevelData> stored = GetLevelData(level);
    if (!stored) return nullptr;
    const int card = levelCard.value_or(OwnedCardLevel(*this));
    // Works on a copy, so the stored level is not altered by one player's card.
    BuildingLevelData upgraded = *stored;
    upgraded.health = GetHealthUpgrade(level, card);
    upgraded.attackDamage = GetDamageUpgrade(level, card);
    return Share(upgraded);
}

float BuildingData::GetTotalPercentAddHealth(int level) const {
    return SumUpTo(*this, level, &BuildingLevelData::percentAddHealth);
}

float BuildingData::GetTotalPercentAddDamage(int level) const {
    return SumUpTo(*this, level, &BuildingLevelData::percentAddDamage);
}

float BuildingData::GetHealthUpgrade(int level, int levelCard) const {
    return UpgradedStat(HealthBase, levelCard, GetTotalPercentAddHealth(level));
}

float BuildingData::GetDamageUpgrade(int level, int levelCard) const {
    return UpgradedStat(AttackDamageBase, levelCard, GetTotalPercentAddDamage(level));
}

List<Shared<BuildingData>> BuildingConfig::InitializeData() const {
    return Data.Where([](const Shared<BuildingData>& building) { return building->LevelIndexUnlock == 0; });
}
