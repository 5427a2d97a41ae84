// A new player's spare cards, spent between two levels, as the units of the second one feel them.
#include "base/BaseTest.h"
#include "base/buildings/BuildingIds.h"
#include "base/pipes/TroopLineTest.h"
#include "combat/troops/ArmySoldierBehavior.h"

using namespace engine;

namespace {

// A tenth more for a card's second level, to the nearest whole point.
void ExpectOneLevelUp(float before, float after) {
    // Needed beside the tolerance below: with 5 points before, a tenth more is 5.5, and an
    // unchanged 5 would still pass as near enough.
    EXPECT_GT(after, before);
    // Rounding to a whole point moves the value by up to 0.5; the last thousandth absorbs float
    // error.
    EXPECT_NEAR(after, before * 1.1f, 0.501f);
}

struct Strength {
    float health = 0;
    float damage = 0;
};

class UpgradedHeroCardTest : public TroopLineTest {
protected:
    // Lays a house and one pipe on an emptied board, starts the fight and reads the first soldier.
    // The numbers are returned by value, so they outlast the level they came from.
    Strength FirstSwordsman() {
        EmptyBoard();
        Lay(kHouseUp, 1, 0);
        Lay(kUpright, 1, 1);
        game->Tap("Fight");
        const ArmySoldierBehavior& soldier = *Level().ActiveArmys()[0]->Get<ArmySoldierBehavior>();
        return {soldier.CurrentHealth(), static_cast<float>(soldier.GetMaxDamage())};
    }
};

TEST_F(UpgradedHeroCardTest, StrengthensItsSoldiersInTheNextLevel) {
    const Strength before = FirstSwordsman();
    for (const char* button :
         {"Pause", "Home", "CardsTab", "DeckSlot1", "UpgradeHero", "HeroPopupClose", "MainTab", "Play"}) {
        Go(button);
    }
    // The new level has to finish its opening before the board can be laid out again.
    game->Wait(kOpeningSeconds);
    const Strength after = FirstSwordsman();
    ExpectOneLevelUp(before.health, after.health);
    ExpectOneLevelUp(before.damage, after.damage);
}

class UpgradedBuildingCardTest : public BaseTest {
protected:
    Strength FirstArrowTower() {
        // With the rider's attack off, the hits on the dummy are the tower's own.
        Level().playerController->playerAttackController->SetEnabled(false);
        // The castle goes up first and gets time to grow before the tower is paid for and raised.
        Raise("CastleSlot", BuildingIds::Castle);
        game->Wait(kGrowth);
        Buildings().AddResources(Kind(BuildingIds::ArrowTower)->GetCostUpgrade(1));
        const BaseBuildingBehaviour& tower = Raise("LeftTowerSlot", BuildingIds::ArrowTower);
        const float health = tower.BaseDamageableEntity()->CurrentHealth();

        game->Tap("Fight");
        const Dummy target = AddDummy(tower.Owner().Position() + kForward * 2.0f);
        // The function returns a value, which rules out ASSERT_TRUE here. Without a hit, at(0)
        // below throws instead of reading past the end.
        EXPECT_TRUE(game->WaitUntil([&] { return !target.hits->empty(); }, 10));
        Remove(target);
        return {health, target.hits->at(0)};
    }
};

TEST_F(UpgradedBuildingCardTest, StrengthensItsBuildingInTheNextLevel) {
    const Strength before = FirstArrowTower();
    for (const char* button : {"Pause", "Home", "CardsTab", "BuildingCardsTab", "OwnedBuildings/BuildingCard(Clone)#2",
                               "UpgradeBuilding", "BuildingPopupClose", "MainTab", "Play"}) {
        Go(button);
    }
    // Tells a card that was never upgraded apart from an upgrade that the tower does not feel.
    ASSERT_EQ(Data().GetBuildingCollectionItem(BuildingIds::ArrowTower)->Level, 2);
    const Strength after = FirstArrowTower();
    ExpectOneLevelUp(before.health, after.health);
    ExpectOneLevelUp(before.damage, after.damage);
}

}  // namespace
