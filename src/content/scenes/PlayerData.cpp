/*
 * Hands a data manager its tables and creates the one that the game scene uses. BuildDataManager
 * passes SetTables to Add as a setup step, so the tables are in place before the component wakes.
 * The manager then goes into the shared scene parts, where later builders find it.
 */
#include "content/scenes/PlayerData.h"

#include "combat/skills/SkillDatabase.h"
#include "content/scenes/SceneParts.h"
#include "content/tables/Buildings.h"
#include "content/tables/Equipment.h"
#include "content/tables/Heroes.h"
#include "content/tables/Progression.h"
#include "content/tables/Rarities.h"
#include "content/tables/Skills.h"
#include "data/DataManager.h"
#include "engine/scene/Object.h"

using TemplateSystems::DataManager;

namespace content {

void SetTables(DataManager& data) {
    data.herosInfoData = HeroTable();
    data.equipmentInfoData = EquipmentTable();
    data.rarityTypeColorsData = EquipmentColorTable();
    data.rarityTypeColorsHeroData = CardColorTable();
    data.upgradeCostInfoConfigData = EquipmentLevelCostTable();
    data.rankUpBonusInfoConfigData = EquipmentTierTable();
    data.talentsInfoData = TalentTable();
    // This config and the two skill databases further down are default-built, with no table
    // function to fill them. Code that follows these pointers finds an object and not null.
    data.rarityHeroCardConfig = engine::MakeShared<HeroCardRarityConfig>();
    data.heroCardUpgradeCostConfig = CardCostTable();
    data.skillPassiveDatabaseConfig = PassiveSkillTable();
    data.skillSpecialDatabaseConfig = engine::MakeShared<Corvex::SkillDatabase>();
    data.skillHeroDatabaseConfig = engine::MakeShared<Corvex::SkillDatabase>();
    data.waveDataConfig = WaveRewardTable();
    data.buildingConfig = BuildingTable();
    data.wallUpgradeConfig = WallTable();
}

void BuildDataManager(SceneParts& scene) {
    // It outlives the scene, and so needs a top object of its own.
    scene.data = engine::Object::Create("DataManager").Add<DataManager>(SetTables);
}

}  // namespace content
