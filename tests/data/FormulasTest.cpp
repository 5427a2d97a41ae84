/*
 * Pins down the arithmetic behind health, damage, prices and lookups with tables small enough to
 * work out by hand. The fixture's constructor loads those tables, so each test starts from the
 * same rows and then changes levels, items or cards through data. Several cases ask for a row
 * beyond the table, where the answer differs by lookup: zero, kMaxInt or the last row.
 */
#include "combat/enemies/EnemyData.h"
#include "data/tables/SafeZoneConfig.h"
#include "support/SavedGameTest.h"

using namespace engine;
using namespace TemplateSystems;

namespace {

class FormulasTest : public SavedGameTest {
protected:
    FormulasTest() {
        LoadData([](DataManager& manager) {
            // Id 0 appears twice; the first row wins, which is why the base health below is 100
            // and not 1.
            manager.herosInfoData = TableOf<HerosInfoConfig>(
                {{.Id = "0", .HP = 100, .Damage = 50}, {.Id = "1", .LevelUnlock = -1}, {.Id = "0", .HP = 1}});
            manager.talentsInfoData =
                TableOf<TalentsInfoConfig>({{.Level = 1, .Gold = 100, .HP = 10}, {.Level = 2, .Gold = 200, .HP = 15}});
            manager.equipmentInfoData = TableOf<EquipmentInfoConfig>({
                {.ID = "110001", .Name = "Ring", .BonusDamage = 5, .BonusMaxHP = 5},
                {.ID = "110201", .Name = "Ring", .Rarity = TypeRarity::Epic, .BonusMaxHP = 2.5f},
                {.ID = "110501", .Name = "Ring", .Rarity = TypeRarity::Legenrary, .BonusMaxHP = 50},
                {.ID = "140001", .Name = "Hat", .BonusMaxHP = 90},
            });
            manager.wallUpgradeConfig = TableOf<WallUpgradeConfig>({{1, 500, 80}, {2, 700, 90}});
            manager.heroCardUpgradeCostConfig = TableOf<HeroCardUpgradeCostConfig>({{1, 2, 11}, {2, 4, 22}});
            manager.upgradeCostInfoConfigData = TableOf<UpgradeCostInfoConfig>({{1, 5}, {2, 7}});
            manager.waveDataConfig = TableOf<WaveDataConfig>({{1, 10}, {2, 20}});
        });
    }

    // Creates the record of hero 0 on first use, since a new game has none. Later calls return the
    // same record, so changes add up within a test.
    EquipmentHeroData& Avatar() {
        if (!data->HeroEquipmentData().Contains("0")) data->HeroEquipmentData().Set("0", Share(EquipmentHeroData{}));
        return *data->HeroEquipmentData().Get("0");
    }
};

TEST_F(FormulasTest, HeroHealthAddsTalentsItemsAndTheTiersReached) {
    EXPECT_EQ(data->GetHeroHP("0"), 100);
    Avatar().Talents.LevelHP = 2;
    Avatar().Equipment.Set("Ring", Share(EquipmentItemData{.Id = "110201", .HP = 20}));
    Avatar().Equipment.Set("Hat", nullptr);
    // Base 100, talents 10 + 15 and the ring's 20 make 145. An Epic ring earns the Common and Epic
    // bonuses, 5 + 2.5 percent, or 10.875 more, which rounds to 156. The Legenrary row's 50 is not
    // reached.
    EXPECT_EQ(data->GetHeroHP("0"), 156);
    // A single GetHeroHP call meets the empty slot twice, hence two messages; GetTotalHP runs only
    // afterwards.
    EXPECT_EQ(log.Count("Equipment item is null or has an empty ID! Key: Hat"), 2);
    EXPECT_EQ(Avatar().GetTotalHP("0"), 120);
}

TEST_F(FormulasTest, ItemBonusesRoundHalfToEven) {
    Avatar().Equipment.Set("Ring", Share(EquipmentItemData{.Id = "110001"}));
    // Five percent of 50 is 2.5 and goes down to 2; five percent of 70 is 3.5 and goes up to 4.
    // Plain rounding up of halves would give 3 in the first case.
    EXPECT_EQ(data->GetHeroAttack("0"), 50 + 2);
    Avatar().Equipment.Get("Ring")->Damage = 20;
    EXPECT_EQ(data->GetHeroAttack("0"), 70 + 4);
}

TEST_F(FormulasTest, SoldiersGrowWithTheirCardAndTheirHouse) {
    const auto hero = data->GetInfoDataHero("1");
    hero->Data = MakeShared<EnemyData>();
    // Damage is worked out from the 10, not the 99. Two house levels, or a card at level 3, each
    // bring it to 12.
    hero->Data->stats.damage = {10, 99};
    hero->Data->stats.hp = 100.9f;
    EXPECT_EQ(hero->GetDamageLevelUpgrade(2), 12);
    EXPECT_EQ(hero->GetDamageLevelUpgrade(0, 3), 12);
    data->GetHeroCardCollection("01")->Level = 3;
    // The card level is read from the saved card here. 100.9 is cut to 100, then 1.5 for the house
    // and 1.2 for the card give 180.
    EXPECT_EQ(hero->GetHPLevelUpgrade(5), 180);
}

TEST_F(FormulasTest, PricesComeFromTheRightRow) {
    // The price for leaving level 1 stands in row 2. Hero cards mix both ways: the count comes
    // from row 1, the price from row 2.
    EXPECT_EQ(data->GetPriceInfo(1), 7);
    EXPECT_EQ(data->GetPriceInfo(2), 0);
    EXPECT_EQ(data->GetUpgradeCardHeroCount(1), 2);
    EXPECT_EQ(data->GetUpgradeCardHeroPrice(1), 22);
    EXPECT_EQ(data->GetUpgradeCardHeroPrice(2), kMaxInt);
    EXPECT_EQ(data->GetTalentPrice(3), kMaxInt);
    EXPECT_EQ(data->GetWaveData(7)->SilverReward, 20);

    // Without a record for hero 0 there is no talent to upgrade, whatever the coins.
    EXPECT_FALSE(data->CanUpgradeTalent());
    Avatar();
    EXPECT_TRUE(data->CanUpgradeTalent());

    // The increase is the difference between rows: 700 - 500. Level 2 is the last row, so no
    // upgrade follows it.
    EXPECT_EQ(data->GetWallHPIncrease(), 200);
    EXPECT_TRUE(data->CanUpgradeWall());
    data->SaveWallLevel(2);
    EXPECT_FALSE(data->CanUpgradeWall());
    data->SaveWallLevel(3);
    EXPECT_EQ(data->GetCurrentWallHP(), 6000);
}

TEST_F(FormulasTest, AnIdNamesItsSlot) {
    using enum TypeEquipment;
    // The first two digits pick the slot, so the cases sit at the edges of the ranges. Anything
    // outside 11 to 15, or not a number, falls back to SubWeapon.
    const std::pair<const char*, TypeEquipment> cases[] = {
        {"109999", SubWeapon}, {"110000", Ring},   {"120005", Necklace},  {"139999", Shirt},
        {"140000", Hat},       {"150011", Gloves}, {"160000", SubWeapon}, {"junk", SubWeapon},
    };
    for (const auto& [id, slot] : cases) EXPECT_EQ(DataManager::GetEquipmentType(id), slot) << id;
}

TEST_F(FormulasTest, AZoneLevelPastTheTableGetsTheHighest) {
    Corvex::SafeZoneConfig zones;
    EXPECT_EQ(zones.GetSafeZoneRadius(1), 0);
    // The rows are set after a lookup on the empty table, so that first answer must not stick.
    // Level 4 is listed first to show that the highest level counts, not the last row, and of the
    // two rows for level 1 the earlier wins.
    zones.zoneData = {{4, 12}, {1, 5}, {1, 6}};
    EXPECT_EQ(zones.GetSafeZoneRadius(1), 5);
    EXPECT_EQ(zones.GetSafeZoneRadius(9), 12);
    EXPECT_TRUE(log.Has("Duplicate zone level found: 1"));
    EXPECT_TRUE(log.Has("No specific data for zone level: 9, using highest available level: 4"));
}

}  // namespace
