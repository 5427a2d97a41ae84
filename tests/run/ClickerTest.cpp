/*
 * Checks the tapping panel of a timed run: its combo streak, its experience bar, its hammer for
 * automatic clicks and its floating texts. The fixture hangs a new clicker on the HUD and
 * initializes it before each test. Tests then tap it or change the player's statistics, let game
 * time pass and read what is shown.
 */
#include "content/screens/Clicker.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "run/timed/ClickerController.h"
#include "run/timed/UIAnimationAutoClicker.h"
#include "run/timed/UIComboSlider.h"
#include "support/TimedRunTest.h"

using namespace engine;

namespace {

class ClickerTest : public TimedRunTest {
protected:
    void SetUp() override {
        PlayQuietly();
        game->Wait(kScreenChange);
        clicker = Instantiate<ClickerController>(content::ClickerPrefab(), {.parent = Hud().Owner()});
        combo = clicker->uiComboSlider;
        clicker->Initialize();
        game->Step();
    }

    Ref<ClickerController> clicker;
    Ref<UIComboSlider> combo;
};

TEST_F(ClickerTest, TheComboRisesWithTapsAndDecaysASecondAfterTheLast) {
    for (int i = 0; i < 10; ++i) game->Tap("Clicker(Clone)/Tap");
    EXPECT_EQ(combo->GetCurrentStreak(), 10);
    EXPECT_TRUE(game->Sees("x2"));
    EXPECT_EQ(Stats().CurrentExperience(), 0);

    game->Wait(0.8f);
    EXPECT_EQ(combo->GetCurrentStreak(), 10);
    // Half a second at ten a second takes it out of the tier, and it then falls at five.
    game->Wait(1.1f);
    // By now 1.9 seconds have passed since the last tap, and the streak has decayed for 0.9 of
    // them: 10 falls to 5 in the first 0.5, and 0.4 more at five a second take 2, which leaves 3.
    EXPECT_NEAR(combo->GetCurrentStreak(), 3, 0.5f);
    EXPECT_TRUE(game->Sees("x1"));

    Timed().PauseGame();
    const float held = combo->GetCurrentStreak();
    game->Wait(1);
    EXPECT_EQ(combo->GetCurrentStreak(), held);
    Timed().ResumeGame();
    // Some 3 points at five a second are gone in 0.6 seconds, and the streak then stops at 0.
    game->Wait(1);
    EXPECT_EQ(combo->GetCurrentStreak(), 0);
}

TEST_F(ClickerTest, TheBarShowsTheWayToTheNextTier) {
    // The share starts anew in each tier: 3 of the 5 points to x2 make 0.6, and 5 itself is x2
    // with an empty bar. A streak of 600 is cut to 500, which shows a full bar.
    const struct {
        float streak;
        const char* text;
        float share;
    } cases[] = {{3, "x1", 0.6f}, {5, "x2", 0}, {60, "x3", 0.2f}, {600, "x6", 1}};
    for (const auto& [streak, text, share] : cases) {
        combo->UpdateCombo(streak);
        EXPECT_EQ(combo->txtCombo->Text(), text);
        EXPECT_FLOAT_EQ(combo->comboSlider->Value(), share);
    }
    EXPECT_EQ(combo->GetCurrentStreak(), 500);
}

TEST_F(ClickerTest, FollowsThePlayersStatistics) {
    Timed().gameConfig->baseExperience = 20;
    Stats().AddExperience(5);
    EXPECT_EQ(clicker->_experienceText->Text(), "5 / 20");
    EXPECT_EQ(clicker->_experienceSlider->Value(), 0.25f);

    const CanvasGroup& hammer = *clicker->uIAnimationAutoClicker->_canvasGroup;
    EXPECT_EQ(hammer.alpha, 0);
    Stats().UpdateStat(Corvex::StatType::AutoClick, 2);
    game->Wait(1.1f);
    EXPECT_EQ(hammer.alpha, 1);
    // The automatic clicks have shown the hammer but must not feed the combo.
    EXPECT_EQ(combo->GetCurrentStreak(), 0);
}

TEST_F(ClickerTest, ShowsAtMostTenTextsAtOnceAndReusesThem) {
    const auto shown = [this] { return std::ranges::count(game->Texts(), "+60"); };
    // The second round fails if texts that have faded do not give their places back.
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 11; ++i) clicker->ShowFloatingText("+60");
        game->Step();
        EXPECT_EQ(shown(), 10);
        game->Wait(1.1f);
        EXPECT_EQ(shown(), 0);
    }
}

}  // namespace
