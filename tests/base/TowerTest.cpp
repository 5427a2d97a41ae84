/*
 * Raises towers of several kinds in one slot of a running base level, puts dummies around it and
 * judges it by the damage figures the dummies collect. The slot is reset before a tower is raised,
 * so a test can try several kinds in turn. Time moves only when a test waits or steps the game,
 * which is why the waits are chosen just short of or just past a shot. Skills and armour are
 * changed through the level's stats, and the tower's own health, graphics and range ring are read
 * directly.
 */
#include "base/BaseTest.h"
#include "base/buildings/BuildingIds.h"
#include "base/towers/BuildingGraphics.h"
#include "base/towers/TowerBehavior.h"
#include "combat/bullets/PlayerBullets.h"
#include "combat/skills/StatType.h"
#include "framework/effects/AimRingBehavior.h"

using namespace engine;
using namespace BuildingIds;
using Corvex::StatType;

namespace {

class TowerTest : public BaseTest {
protected:
    // The reset empties the slot first, so a second call in the same test replaces the tower. A
    // reference from an earlier call must not be used after that.
    TowerBehavior& RaiseTower(const std::string& id) {
        Slot("RightTowerSlot").ResetSlot();
        return Raise<TowerBehavior>("RightTowerSlot", id);
    }
    // Distance runs along +z from the slot and aside along +x, so Ahead(0, 3) is a point level
    // with the tower on its right.
    static Vec3 Ahead(float distance, float aside = 0) {
        return Named("RightTowerSlot").Position() + Vec3(aside, 0, distance);
    }
};

TEST_F(TowerTest, ShootsOnceACooldownWithinItsRangeAndRestsThroughAPause) {
    TowerBehavior& tower = RaiseTower(ArrowTower);
    const Dummy far = AddDummy(Ahead(7));
    const Dummy near = AddDummy(Ahead(0, 3));
    game->Wait(3.9f);
    // Four shots fit into 3.9 seconds, the fifth comes during the second that runs after the
    // pause.
    EXPECT_EQ(*near.hits, std::vector<float>(4, 10));
    // The near dummy stands straight along +x, which is a yaw of 90 degrees.
    EXPECT_NEAR(tower.BuildingGraphics()->rotatingParts[0]->EulerAngles().y, 90, 1);

    Level().PauseGame();
    game->Wait(3);
    EXPECT_EQ(near.hits->size(), 4u);
    Level().ResumeGame();
    game->Wait(1);
    EXPECT_EQ(near.hits->size(), 5u);
    EXPECT_TRUE(far.hits->empty());

    // The dummy at 7 is outside the radius of 5.5, so with the near one gone the tower has no
    // target and goes back to turning idly.
    Remove(near);
    EXPECT_TRUE(game->WaitUntil([&] { return tower.BuildingGraphics()->IsRotating(); }, 3));
}

TEST_F(TowerTest, EachKindGainsOnlyFromItsOwnSkillAndTheSpecialOnesSplash) {
    // A stat is a share added to the base: the arrow's 10 becomes 10 * 1.5 = 15. With three skills
    // raised at once, a kind that gained from a foreign one would miss its figure.
    Level().UpdateStat(StatType::Sharpshooter, 0.5f);
    Level().UpdateStat(StatType::Blast, 1);
    Level().UpdateStat(StatType::Thunderstrike, 2);
    const struct {
        const char* id;
        float direct;
        float splash;
    } cases[] = {{ArrowTower, 15, 0}, {CannonTower, 28, 20}, {LightningTower, 54, 18}, {BallistaTower, 36, 0}};

    for (const auto& [id, direct, splash] : cases) {
        SCOPED_TRACE(id);
        RaiseTower(id);
        // The two stand 0.6 apart, so whichever is shot, the other is close enough for the splash.
        const Dummy one = AddDummy(Ahead(3, -0.3f));
        const Dummy other = AddDummy(Ahead(3, 0.3f));
        game->WaitUntil([&] { return !one.hits->empty() || !other.hits->empty(); }, 5);
        // The loop above ends on the first hit, so the splash on the neighbour gets a moment to
        // arrive.
        game->Wait(0.2f);

        List<float> hits = *one.hits;
        hits.AddAll(*other.hits);
        EXPECT_TRUE(hits.Contains(direct));
        // The smallest hit must be the splash, which is below the direct damage in both splashing
        // kinds. Without splash any weaker hit would give itself away here.
        EXPECT_EQ(std::ranges::min(hits), splash > 0 ? splash : direct);
        Remove(one);
        Remove(other);
    }
}

TEST_F(TowerTest, ACannonLeavesFlyersToTheOtherTowers) {
    const Dummy bat = AddDummy(Ahead(3), EnemyType::MageZombie);
    RaiseTower(CannonTower);
    game->Wait(3);
    EXPECT_TRUE(bat.hits->empty());
    RaiseTower(ArrowTower);
    EXPECT_TRUE(game->WaitUntil([&] { return !bat.hits->empty(); }, 3));
}

TEST_F(TowerTest, ExtraArmourProtectsEveryTowerButTheBallista) {
    // Minus a half halves the damage taken: 20 becomes 10, while the ballista still loses the full
    // 20.
    Level().UpdateStat(StatType::ExtraArmor, -0.5f);
    for (const auto& [id, loss] : {std::pair{ArrowTower, 10}, std::pair{BallistaTower, 20}}) {
        BaseDamageableEntity& health = *RaiseTower(id).BaseDamageableEntity();
        health.TakeDamage(20);
        EXPECT_EQ(health.MaxHealth() - health.CurrentHealth(), loss) << id;
    }
}

TEST_F(TowerTest, ARuinedTowerIsSilentAndARebuiltOneLeavesNoOldBulletsBehind) {
    // Inactive bolts count too, since a bolt that is merely switched off would otherwise pass for
    // one that is gone.
    const auto bolts = [] { return FindAll<Corvex::Combat::LightningBulletBehavior>(Inactive::Include).Count(); };
    const int others = bolts();
    TowerBehavior& tower = RaiseTower(LightningTower);
    const Dummy target = AddDummy(Ahead(3));
    game->Wait(1.2f);
    tower.BaseDamageableEntity()->TakeDamage(kLethal);
    // Clearing after the ruin leaves only later hits to be judged.
    target.hits->clear();
    game->Wait(4);
    EXPECT_TRUE(target.hits->empty());

    // The build phase raises the ruined tower again, and it shoots within the second.
    Level().EnterBuildPhase();
    game->Wait(1);
    EXPECT_FALSE(target.hits->empty());
    EXPECT_EQ(bolts(), others + 5);
    Slot("RightTowerSlot").ResetSlot();
    // The count is taken two frames after the reset, once the bolts have gone with their tower.
    game->Step(2);
    EXPECT_EQ(bolts(), others);
}

TEST_F(TowerTest, ShowsItsRangeWhileTheRiderIsBy) {
    const Corvex::AimRingBehavior& ring = *RaiseTower(ArrowTower).aimRingBehavior;
    PutRiderAt(Ahead(-1));
    EXPECT_TRUE(ring.IsShown());
    EXPECT_EQ(ring.Radius(), 5.5f);
    PutRiderAt(kZero);
    EXPECT_FALSE(ring.IsShown());
}

}  // namespace
