/*
 * Drives the craft button and the build panel as a player does, by standing the rider on a slot
 * and tapping named controls, then reads the cards or the slot to see what came of it. The zone
 * level set at the start of a test decides which slots are open and which upgrades the castle
 * allows. Prices and health come from the fixture's own figures.
 */
#include "base/BaseTest.h"
#include "base/buildings/BuildingIds.h"
#include "base/menu/UIBuildingItem.h"
#include "base/menu/UICraftBuildingPanel.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace engine;

namespace {

class BuildPanelTest : public BaseTest {
protected:
    // By way of the origin, where the button is not offered, so that the rider enters the slot
    // anew even after standing on it already.
    void OpenAt(std::string_view slot) {
        PutRiderAt(kZero);
        PutRiderAt(Named(slot).Position());
        game->Wait(1);  // for the camera, and with it the button, to come to rest
        OpenPanel();
    }
    void Close() {
        game->Tap("CloseBuildPanel");
        game->Wait(0.4f);
    }
    static UIBuildingItem& Card(int index) { return *Hud().craftBuildingPanel->SpawnedItems()[index]; }
    // The last character of each card's name, in the order shown, so "1236" means four cards; this
    // works while building ids are a single digit.
    static std::string Listed() {
        std::string names;
        for (const auto& card : Hud().craftBuildingPanel->SpawnedItems()) names += card->Owner().Name().back();
        return names;
    }
};

TEST_F(BuildPanelTest, TheCraftButtonIsOfferedOnlyOnAnOpenSlotBetweenWaves) {
    PutRiderAt(Named("LeftTowerSlot").Position());
    EXPECT_FALSE(game->CanTouch("Craft"));
    PutRiderAt(Named("CastleSlot").Position());
    EXPECT_TRUE(game->CanTouch("Craft"));
    PutRiderAt(kZero);
    EXPECT_FALSE(game->CanTouch("Craft"));

    PutRiderAt(Named("CastleSlot").Position());
    // The rider stays on the slot: the fight alone takes the button away, and its end brings it
    // back.
    SpawnWave();
    EXPECT_FALSE(game->CanTouch("Craft"));
    KillEnemies();
    EXPECT_TRUE(game->WaitUntil([&] { return game->CanTouch("Craft"); }, 5));
}

// A player takes the hammer for the building it stands over.
TEST_F(BuildPanelTest, TheCraftButtonStandsOnItsOwnSlotAndOverNoOther) {
    SetZoneLevel(3);
    for (const Ref<SlotBuildingBehaviour>& slot : Buildings().allBuildingSlots) {
        SCOPED_TRACE(slot->Owner().Name());
        PutRiderAt(kZero);
        PutRiderAt(slot->Owner().Position());
        game->Wait(1.5f);
        ASSERT_TRUE(game->CanTouch("Craft"));
        const Rect button = UiRect::Of(*Hud().buttonCrafting).ScreenRect();
        const auto onScreen = [](Vec3 point) { return Vec2(Camera::Main()->WorldToScreenPoint(point)); };
        EXPECT_TRUE(button.Contains(onScreen(slot->Owner().Position())));
        for (const Ref<SlotBuildingBehaviour>& other : Buildings().allBuildingSlots) {
            if (other == slot) continue;
            // A building covers about 1.4 each way.
            const Vec3 place = other->Owner().Position();
            const float reach = Distance(onScreen(place), onScreen(place + kRight * 0.7f));
            const Vec2 centre = onScreen(place);
            // The clamp gives the button's point nearest to the other slot. With a button from x =
            // 100 to 200 and a centre at 250 on the same height that is 200, so the distance is 50
            // and the building must reach less than that. A centre under the button gives 0 and
            // fails.
            EXPECT_GT(Distance(glm::clamp(centre, button.min, button.max), centre), reach) << other->Owner().Name();
        }
    }
}

TEST_F(BuildPanelTest, WallSlotsListOnlyWallsAndOtherSlotsTakeAnyTabsBuilding) {
    SetZoneLevel(2);
    OpenAt("FrontWallSlot");
    EXPECT_EQ(Listed(), "8");
    EXPECT_FALSE(game->CanTouch("TowersTab"));
    Close();

    OpenAt("FirstHouseSlot");
    EXPECT_EQ(Listed(), "1236");
    EXPECT_FALSE(game->CanTouch("Fight"));
    game->Tap("HousesTab");
    EXPECT_EQ(Listed(), "5");
    game->Tap("BarracksTab");
    EXPECT_EQ(Listed(), "47");
    game->Tap("Building7/Build");
    game->Wait(kWork);
    EXPECT_EQ(Slot("FirstHouseSlot").BuildingBehaviour()->BuildingConfig(), Kind("7"));
    EXPECT_TRUE(game->CanTouch("Fight"));
}

TEST_F(BuildPanelTest, ThePanelBuildsOnTheSlotItWasOpenedForAndNeverOutlastsTheBuildPhase) {
    SetZoneLevel(1);
    OpenAt("CastleSlot");
    PutRiderAt(Named("LeftTowerSlot").Position());
    game->Tap("Building0/Build");
    EXPECT_FALSE(Slot("CastleSlot").IsEmpty());
    EXPECT_TRUE(Slot("LeftTowerSlot").IsEmpty());

    game->Wait(kWork + kGrowth + 2);
    game->Tap("Craft");
    // No pause after the craft button, since an open panel keeps the fight button out of reach;
    // the panel is caught while it opens.
    game->Tap("Fight");
    ASSERT_EQ(Level().CurrentPhase(), GamePhase::CombatPhase);
    game->Wait(0.5f);
    EXPECT_FALSE(game->Sees("Construction"));
}

TEST_F(BuildPanelTest, ABuildingThatIsTooDearOrLockedCannotBeChosen) {
    SetZoneLevel(1);
    // Exactly the price of building 2 and short of the 14 for building 3, so the two cards show
    // both sides of the limit.
    Buildings().SetUpSilverTutorial(12);
    Data().GetBuildingCollectionItem(BuildingIds::ArrowTower)->isUnlocked = false;
    Kind(BuildingIds::ArrowTower)->LevelIndexUnlock = 3;
    OpenAt("LeftTowerSlot");

    EXPECT_TRUE(game->Sees("Unlock after chapter 4"));
    EXPECT_FALSE(game->Sees("Unlock After Castle"));
    EXPECT_EQ(Card(0).iconImage->color, Colors::Black);
    EXPECT_FALSE(game->CanTouch("Building1/Build"));

    EXPECT_EQ(Card(1).priceText->color, Card(1).textNormalColor);
    EXPECT_EQ(Card(2).priceText->color, Card(2).textDisabledColor);
    game->Tap("Building3/Build");
    EXPECT_TRUE(Slot("LeftTowerSlot").IsEmpty());
}

TEST_F(BuildPanelTest, TheUpgradeCardComparesLevelsAndSaysWhyItOffersNothing) {
    SetZoneLevel(1);
    // The first level has this range too, so the card shows one number instead of a comparison.
    Kind(BuildingIds::ArrowTower)->levelConfigs[1]->attackRange = 5.5f;
    BaseBuildingBehaviour& tower = Raise("LeftTowerSlot", BuildingIds::ArrowTower);
    OpenAt("LeftTowerSlot");
    EXPECT_EQ(Card(0).levelText->Text(), "LV. 1 >> 2");
    EXPECT_EQ(Card(0).healthText->Text(), "220 >> <color=green>330</color>");
    EXPECT_EQ(Card(0).rangeText->Text(), "5.5");
    EXPECT_TRUE(game->Sees("Unlock After Castle level 2"));
    EXPECT_FALSE(game->CanTouch("Building1/Build"));
    Close();

    // Called directly, the upgrade does not wait for the castle, so the tower reaches its third
    // and last level with the zone still at 1.
    tower.Upgrade();
    tower.Upgrade();
    OpenAt("LeftTowerSlot");
    EXPECT_TRUE(game->Sees("Max Level"));
    EXPECT_FALSE(game->CanTouch("Building1/Build"));
    EXPECT_FALSE(log.Has("Invalid tower level"));
}

}  // namespace
