#include "playtest/Monkey.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "playtest/AdvancedSave.h"
#include "playtest/MidChapter.h"
#include "support/LevelTest.h"

using namespace engine;
using playtest::Monkey;
using playtest::Watchdog;

namespace {

class MonkeyTest : public GameTest, public testing::WithParamInterface<bool> {};

TEST_P(MonkeyTest, FiveCarelessMinutesBreakNothing) {
    constexpr float kSeconds = 300;
    const bool advanced = GetParam();
    if (advanced) WriteAdvancedSave(*game, 1, playtest::kLateChapters);
    Monkey monkey(*game, 1);
    monkey.seeksFights = advanced;
    if (advanced) monkey.setUpLevel = [this] { playtest::SetUpMidChapter(*game); };
    monkey.Play(kSeconds);
    const Watchdog& found = monkey.Findings();
    EXPECT_EQ(found.Stuck(), std::nullopt);
    EXPECT_TRUE(found.Debts().empty());
    EXPECT_GT(monkey.ThingsTried(), 5);
    if (!advanced) return;
    // Most of the time goes on the big waves of late chapters, which the base holds for a while: a late chapter has
    // five to seven waves, and the level begins in the middle.
    EXPECT_GT(found.FightSeconds(), kSeconds / 2);
    for (const auto& [chapter, seconds] : found.FightSecondsByChapter()) EXPECT_GE(chapter, 5);
    EXPECT_GE(found.FurthestWave(), 5);
}

INSTANTIATE_TEST_SUITE_P(Saves, MonkeyTest, testing::Bool(),
                         [](const auto& test) { return test.param ? "Advanced" : "Fresh"; });

// A clean run means something only if a broken game is found out.
class WatchdogTest : public LevelTest {
protected:
    std::string Verdict() {
        Monkey monkey(*game, 1);
        monkey.Play(2 * Watchdog::kLongestWave);
        return monkey.Findings().Stuck().value_or("not stuck");
    }
};

TEST_F(WatchdogTest, FindsAScreenWhoseButtonsAreDead) {
    Play(Waves(1));
    Go("Pause");
    for (const auto& button : UIManager::instance()->MENUPAUSE->Owner().GetAllInChildren<Button>())
        button->onClick.Clear();
    EXPECT_TRUE(Verdict().starts_with("no way on from the MENUPAUSE screen"));
}

TEST_F(WatchdogTest, FindsAWaveThatCannotEnd) {
    Play(Waves(1));
    SpawnWave();
    // It stays on the list, but neither fights nor can be fought. Nor can the level be given up.
    Level().ActiveEnemies()[0]->SetActive(false);
    UIManager::instance()
        ->MENUPAUSE->Owner()
        .GetAllInChildren<Button>()
        .Find([](const auto& button) { return button->Owner().Name() == "Home"; })
        ->onClick.Clear();
    EXPECT_TRUE(Verdict().starts_with("wave 1 cannot end"));
}

TEST_F(WatchdogTest, FindsGoldThatWasBelowZeroForOneFrame) {
    Play(Waves(1));
    const Watchdog watchdog(*game);
    Level().InitGold(-1);
    game->Step();
    Level().InitGold(0);
    game->Step();
    EXPECT_EQ(watchdog.Debts(), std::set<std::string>{"gold"});
}

}  // namespace
