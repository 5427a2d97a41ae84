/*
 * Checks the wall from three sides: the menu card that sells its levels, the display that picks
 * which wall object to show, and the spikes that hurt whoever touches them. The card tests go
 * through the real menu and storage, so a bought level has to survive a relaunch before the base's
 * health is read. The display is tested on a bare object with a list of its own, and the spikes on
 * a dummy in a base level.
 */
#include "base/BaseTest.h"
#include "base/WallLevelController.h"
#include "base/WallUnit.h"
#include "engine/physics/Collider.h"
#include "framework/Layers.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class WallCardTest : public LevelTest {
protected:
    void SetCoins(int coins) {
        // Coins can only be added, so the difference is added, and it is negative when the player
        // has too many. From 149 to 200 it adds 51.
        DataManager::AddCoins(coins - *DataManager::COINS);
        game->Step(2);
    }
};

TEST_F(WallCardTest, ALevelBoughtInTheMenuIsSavedAndRaisesTheBasesHealth) {
    OpenMenu();
    // One coin short of the price of 150, so the tap must leave the wall at level 1.
    SetCoins(149);
    game->Tap("UpgradeWall");
    EXPECT_TRUE(game->Sees("Level 1") && game->Sees("+300"));

    SetCoins(200);
    game->Tap("UpgradeWall");
    // The first tap takes 150 of the 200 coins, and the second finds 50 left, too few for the next
    // level.
    game->Tap("UpgradeWall");
    EXPECT_TRUE(game->Sees("Level 2"));
    EXPECT_EQ(Store::GetInt("COINS"), 50);

    // After a relaunch the level can only come from storage.
    game->Relaunch();
    game->Wait(kScreenChange);
    Go("Play");
    EXPECT_EQ(Level().baseDamageableEntity->CurrentHealth(), 1800);
}

TEST_F(WallCardTest, TheCardGoesOnceTheLastLevelIsBought) {
    // Level 14 is stored before the menu opens, so a single purchase reaches the last level.
    Store::SetInt(DataManager::WALL_LEVEL_KEY, 14);
    OpenMenu();
    SetCoins(100000);
    game->Tap("UpgradeWall");
    EXPECT_FALSE(game->CanTouch("UpgradeWall"));
    EXPECT_EQ(Level().WallLevelDisplay()->GetCurrentDisplayedLevel(), 15);
}

using WallDisplayTest = EngineTest;

TEST_F(WallDisplayTest, FallsBackToTheLastWallAboveItsListAndToTheFirstInAGap) {
    auto& display = Object::Create("Walls").Add<WallLevelController>();
    // The list skips 3 and ends at 4, which gives one gap and a level beyond the end.
    for (const int level : {1, 2, 4}) display.wallLevelObjects.Add({level, display.Owner().AddChild("Wall")});

    // Asked for 6, the display shows the last wall, 4. Asked for 3, it goes to the first wall, 1,
    // and not to the nearest lower one, 2.
    for (const auto& [asked, shown] : {std::pair{2, 2}, std::pair{6, 4}, std::pair{3, 1}}) {
        display.ShowWallLevel(asked);
        EXPECT_EQ(display.GetCurrentDisplayedLevel(), shown);
        for (const auto& entry : display.wallLevelObjects)
            EXPECT_EQ(entry.wallObject->IsActive(), entry.level == shown);
    }
    EXPECT_EQ(log.Count("No wall object found"), 1);
}

using WallUnitTest = BaseTest;

TEST_F(WallUnitTest, PricksOnContactAndEverySecondButNotDuringAPause) {
    const Vec3 place{0, 0, 12};
    Object& spikes = Object::Create("Spikes");
    spikes.SetPosition(place);
    spikes.SetLayer(Layers::Detector);
    spikes.Add<BoxCollider>().SetTrigger();
    spikes.Add<WallUnit>();
    const Dummy dummy = AddDummy(place);
    game->Wait(2.3f);
    // One hit on contact, then one after each full second: three by 2.3 seconds.
    EXPECT_EQ(*dummy.hits, std::vector<float>(3, 10));

    // Stepping out and back takes 0.2 seconds, so the fourth hit comes from the new contact and
    // not from the timer, which would next have struck at 3 seconds.
    for (const Vec3& step : {place + kRight * 5.0f, place}) {
        dummy.zombie->Owner().SetPosition(step);
        game->Wait(0.1f);
    }
    EXPECT_EQ(dummy.hits->size(), 4u);

    Level().PauseGame();
    game->Wait(3);
    EXPECT_EQ(dummy.hits->size(), 4u);
}

}  // namespace
