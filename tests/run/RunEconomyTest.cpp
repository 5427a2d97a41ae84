/*
 * Checks the gold, the unit lists and the skill factors of a GameManager that stands alone in an
 * empty application. The component is switched off as it is added, so the tests drive it by direct
 * calls, and each test gets a fresh one.
 */
#include "combat/skills/StatType.h"
#include "run/GameManager.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using Corvex::StatType;

class RunEconomyTest : public EngineTest {
protected:
    GameManager& level =
        Object::Create("Level").Add<GameManager>([](GameManager& asleep) { asleep.SetEnabled(false); });
};

TEST_F(RunEconomyTest, GoldIsSpentOnlyWhenItIsThereAndEachChangeIsAnnounced) {
    std::vector<std::pair<int, int>> announced;
    GameManager::OnResourceUpdated.Add(nullptr, [&](int gold, int enemies) { announced.emplace_back(gold, enemies); });
    Object& zombie = Object::Create("Zombie");

    level.InitGold(20);
    level.RegisterEnemy(zombie);
    level.RegisterEnemy(zombie);
    level.RegisterEnemy(nullptr);
    EXPECT_FALSE(level.TrySpendGold(21));
    EXPECT_TRUE(level.TrySpendGold(20));
    level.AddGold(kMaxInt);
    level.AddGold(1);
    // InitGold gives {20, 0}. The refused purchase and the registrations announce nothing, and the
    // repeated and null enemies are not counted, so spending 20 gives {0, 1}. Gold stops at
    // kMaxInt: the last coin changes nothing but is still announced.
    EXPECT_EQ(announced, (std::vector<std::pair<int, int>>{{20, 0}, {0, 1}, {kMaxInt, 1}, {kMaxInt, 1}}));
}

TEST_F(RunEconomyTest, ClearingDestroysUnitsThatHaveNoPool) {
    const Ref<Object> zombie = Object::Create("Zombie");
    const Ref<Object> soldier = Object::Create("Soldier");
    level.RegisterEnemy(zombie);
    level.RegisterArmy(soldier);
    level.ClearAllEnemies();
    Step();
    EXPECT_FALSE(zombie || soldier);
    EXPECT_TRUE(level.ActiveEnemies().empty() && level.ActiveArmys().empty());
}

TEST_F(RunEconomyTest, ASkillReplacesItsOwnFactor) {
    for (int stat = 0; stat < 10; ++stat) {
        // The 99 has to vanish without trace: a factor that was added to or multiplied would not
        // end up at stat + 1.
        level.UpdateStat(static_cast<StatType>(stat), 99);
        level.UpdateStat(static_cast<StatType>(stat), static_cast<float>(stat + 1));
    }
    // This stat has no factor here, so the update is logged and reading it gives 0.
    level.UpdateStat(StatType::ProjectileSpeed, 5);

    EXPECT_EQ((std::vector{level.swift, level.shinyArmor, level.combatTraining, level.toughness, level.marksmanship,
                           level.sharpshooter, level.thunderstrike, level.extraLoot, level.extraArmor, level.blast}),
              (std::vector<float>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(level.GetStatValue(StatType::ProjectileSpeed), 0);
    EXPECT_TRUE(log.Has("Stat type not found: ProjectileSpeed"));
}

}  // namespace
