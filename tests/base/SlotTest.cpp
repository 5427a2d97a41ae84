/*
 * Follows building slots through their cycle: paying, working, upgrading, falling, coming back at
 * the next build phase and being cleared for a new level. Raise builds on an empty slot and
 * upgrades an occupied one, so a repeated call means the next level when the zone allows it. Work
 * takes about 2.1 s and the zone's growth about 1.1 s more, and several waits are set against
 * these two times. A reference to a building stays in use across its fall, since the same
 * behaviour is rebuilt.
 */
#include "base/BaseTest.h"
#include "base/CircularHolePlane.h"
#include "base/buildings/BuildingIds.h"
#include "content/tables/Buildings.h"
#include "data/tables/SafeZoneConfig.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/NumberText.h"
#include "engine/physics/Collider.h"
#include "engine/render/VirtualCamera.h"
#include "engine/ui/Label.h"
#include "framework/sound/Audio_Manager.h"

using namespace engine;

namespace {

using SlotTest = BaseTest;

TEST_F(SlotTest, TheCastleIsPaidForAtOnceAndOpensARingOfSlotsWhenTheZoneHasGrown) {
    std::vector<std::pair<int, int>> changes;
    // Added before the silver is set, so the first entry is that call's own report, 45 with a
    // change of 0.
    BuildingManager::OnResourceUpdated.Add(nullptr,
                                           [&](int total, int change) { changes.emplace_back(total, change); });
    Buildings().SetUpSilverTutorial(45);
    EXPECT_EQ(OfferedSlots(), 1);
    // The coming wave's silver is written on the fight button by the castle alone.
    const std::string label = Hud()._fightTextButton->Text();
    EXPECT_EQ(label.find(ToText(Data().GetWaveData(1)->SilverReward)), std::string::npos) << label;
    // Nor does the button promise anything before.
    EXPECT_FALSE(Hud()._fightTextButton->Owner().IsActiveInHierarchy());

    SlotBuildingBehaviour& slot = Slot("CastleSlot");
    slot.BuildTower(Kind("0"));
    game->Wait(1.8f);
    // Still at work after 1.8 s: the slot counts as taken, has no building yet and must not charge
    // a second time.
    slot.BuildTower(Kind("0"));
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{45, 0}, {0, -45}}));
    EXPECT_FALSE(slot.IsEmpty() || slot.BuildingBehaviour() || slot.Collider->IsEnabled());

    game->Wait(0.3f);
    EXPECT_EQ(Buildings().HallTowerBuilding, slot.BuildingBehaviour());
    EXPECT_TRUE(Buildings().IsFullHealth());
    EXPECT_EQ(VirtualCamera::Live(), Zone().virtualCamera);
    // Still the castle's slot alone: the ring waits until the zone has grown.
    EXPECT_EQ(OfferedSlots(), 1);

    EXPECT_EQ(Hud()._fightTextButton->Text(), "+ " + ToText(Data().GetWaveData(1)->SilverReward));
    EXPECT_TRUE(Hud()._fightTextButton->Owner().IsActiveInHierarchy());

    game->Wait(kGrowth);
    EXPECT_EQ(OfferedSlots(), 5);
    EXPECT_EQ(VirtualCamera::Live(), Level().cameraBuild);
    game->Tap("Fight");
    EXPECT_EQ(OfferedSlots(), 0);
}

TEST_F(SlotTest, ACastleFinishedInAFightLabelsTheButtonOfTheNextBuildPhase) {
    Slot("CastleSlot").BuildTower(Kind("0"));
    game->Tap("Fight");
    game->Wait(kWork);
    ASSERT_FALSE(Slot("CastleSlot").IsEmpty());
    EXPECT_FALSE(game->CanTouch("Fight"));

    // Every enemy has to be out before the killing, since one that arrived later would keep the
    // fight going.
    ASSERT_TRUE(game->WaitUntil([] { return Spawner().IsCurrentWaveComplete(); }));
    KillEnemies();
    ASSERT_TRUE(game->WaitUntil([] { return Level().CurrentPhase() == GamePhase::BuildPhase; }));
    EXPECT_TRUE(game->CanTouch("Fight"));
    EXPECT_TRUE(Hud()._fightTextButton->Owner().IsActiveInHierarchy());
    EXPECT_EQ(Hud()._fightTextButton->Text(), "+ " + ToText(Data().GetWaveData(2)->SilverReward));
}

TEST_F(SlotTest, UpgradesWaitForTheZoneRestoreHealthAndEndAtTheLastLevel) {
    SetZoneLevel(1);
    Data().UpdateBuildingLevel(BuildingIds::ArrowTower, 3);
    BaseBuildingBehaviour& tower = Raise("LeftTowerSlot", BuildingIds::ArrowTower);
    EXPECT_EQ(tower.BaseDamageableEntity()->MaxHealth(), 264);  // 220 and a fifth
    const int resources = Buildings().CurrentResources();
    // The second level asks for zone level 2 and the zone is at 1, so nothing is upgraded and
    // nothing is paid.
    Raise("LeftTowerSlot", BuildingIds::ArrowTower);
    EXPECT_EQ(tower.CurrentLevel(), 1);
    EXPECT_EQ(Buildings().CurrentResources(), resources);

    SetZoneLevel(3);
    tower.BaseDamageableEntity()->TakeDamage(50);
    Raise("LeftTowerSlot", BuildingIds::ArrowTower);
    // The new level has one and a half times 264 and starts full, with the 50 lost made good.
    EXPECT_EQ(tower.BaseDamageableEntity()->CurrentHealth(), 396);
    Raise("LeftTowerSlot", BuildingIds::ArrowTower);
    EXPECT_FALSE(tower.CanUpgrade());
    EXPECT_FALSE(Slot("LeftTowerSlot").model->IsActive());
    // The first level's 8 was paid before the silver was noted; 7 and 11 are the prices of the
    // second and third.
    EXPECT_EQ(Buildings().CurrentResources(), resources - 7 - 11);
}

TEST_F(SlotTest, TheMenuCallsOffAllWorkAndTheNextLevelStartsAfresh) {
    SetZoneLevel(2);
    Raise("LeftTowerSlot", BuildingIds::ArrowTower);
    Slot("CastleSlot").BuildTower(Kind("0"));
    game->Wait(kWork);
    // The castle has just been finished, so the zone's growth and this upgrade are both running
    // when the menu opens. The 3 s below are longer than either would take.
    Slot("LeftTowerSlot").BuildTower(Kind(BuildingIds::ArrowTower));
    Slot("RightTowerSlot").BuildTower(Kind(BuildingIds::ArrowTower));

    UIManager::instance()->SetMenu();
    game->Wait(3);
    EXPECT_TRUE(FindAll<BaseBuildingBehaviour>().empty());
    EXPECT_EQ(OfferedSlots(), 0);
    EXPECT_TRUE(Buildings().firehall->IsActive());
    EXPECT_FLOAT_EQ(FindFirst<CircularHolePlane>()->innerRadius, Level().safeZoneConfig->GetSafeZoneRadius(0));
    EXPECT_EQ(VirtualCamera::Live(), Level().cameraMenu);

    Go("Play");
    EXPECT_EQ(OfferedSlots(), 1);
    EXPECT_EQ(Buildings().CurrentResources(), content::kStartingWood);
    EXPECT_EQ(Raise("RightTowerSlot", BuildingIds::ArrowTower).CurrentLevel(), 1);
}

TEST_F(SlotTest, TheCastlesFallLosesTheLevelOnlyInAFight) {
    BaseBuildingBehaviour& castle = Raise("CastleSlot", "0");
    castle.BaseDamageableEntity()->TakeDamage(kLethal);
    EXPECT_EQ(Level().CurrentPhase(), GamePhase::BuildPhase);

    // The next build phase puts the castle back up, so that it can fall again, this time in a
    // fight.
    ClearWave();
    game->Wait(0.5f);
    SpawnWave();
    castle.BaseDamageableEntity()->TakeDamage(kLethal);
    EXPECT_TRUE(UIManager::IsGameover());
}

TEST_F(SlotTest, OnlyTheFallOfTheFirstModelIsHeard) {
    const List<Sound>& sounds = Audio_Manager::instance()->sounds;
    const Sound& crash =
        sounds[sounds.FindIndex([](const Sound& sound) { return sound.name == "sfx_building_destroy"; })];
    const auto knockDown = [&](BaseBuildingBehaviour& tower) {
        // The count is back at 0 once the clip has ended, so what is returned afterwards belongs
        // to this fall alone.
        game->Wait(crash.Clip->Length() + 0.1f);
        tower.BaseDamageableEntity()->TakeDamage(kLethal);
        return crash.instanceCount;
    };
    SetZoneLevel(2);
    BaseBuildingBehaviour& tower = Raise("LeftTowerSlot", BuildingIds::ArrowTower);
    EXPECT_EQ(knockDown(tower), 1);
    Level().EnterBuildPhase();
    EXPECT_EQ(knockDown(tower), 0) << "rebuilt";
    Level().EnterBuildPhase();
    tower.Upgrade();
    EXPECT_EQ(knockDown(tower), 0) << "upgraded";
}

TEST_F(SlotTest, AHousePaysItsLevelFromTheNextBuildPhaseOn) {
    SetZoneLevel(2);
    Raise("FirstHouseSlot", "5");
    Raise("FirstHouseSlot", "5");
    EXPECT_EQ(Buildings().CurrentResources(), 60 - 3 - 2);

    // The house is at level 2 and pays 2, so 55 becomes 57. Nothing came in during the phase in
    // which it was built.
    ClearWave();
    EXPECT_EQ(Buildings().CurrentResources(), 57);
    game->Wait(0.3f);
    EXPECT_TRUE(FindObject("HouseCoin(Clone)"));
    game->Wait(3);
    EXPECT_FALSE(FindObject("HouseCoin(Clone)"));
}

TEST_F(SlotTest, ZombiesBreakAWallInTheirWayAndItIsBackAtTheNextBuildPhase) {
    SetZoneLevel(2);
    BaseBuildingBehaviour& wall = Raise("FrontWallSlot", "8");
    Ostrel::EnemyGroup ogres = Walkers(2);
    ogres.enemyData = content::Zombie(EnemyType::Boss_Chapter_1);
    ogres.spawnDirection = SpawnDirection::Top;
    // Set before SpawnWave, since this is the first wave and the one that it starts.
    Spawner().waves[0].enemyGroups = {ogres};

    SpawnWave();
    // A fallen building has no damageable entity until it is rebuilt, so the entity is fetched
    // anew for each check.
    ASSERT_TRUE(game->WaitUntil([&] { return !wall.BaseDamageableEntity(); }, 40));
    EXPECT_TRUE(Level().baseDamageableEntity->IsFullHealth());
    EXPECT_TRUE(FindObject("Wreck(Clone)"));

    KillEnemies();
    game->WaitUntil([] { return Level().CurrentPhase() == GamePhase::BuildPhase; });
    game->Step();
    EXPECT_EQ(wall.BaseDamageableEntity()->CurrentHealth(), 400);
    EXPECT_FALSE(FindObject("Wreck(Clone)"));
    // The look of its slot, not the first one.
    EXPECT_EQ(wall.Owner().FindDescendant("WallModel(Clone)")->GetInChildren<BoxCollider>()->Owner().SiblingIndex(),
              wall.Owner().FindDescendant("Span")->SiblingIndex() + 1);
}

}  // namespace
