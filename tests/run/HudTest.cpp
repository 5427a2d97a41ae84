/*
 * Checks the HUD while a level runs: the gold counter, countdown, health warning, craft button,
 * skill list, reward list and fight button. The fixture starts a two-wave level in its
 * constructor, so the tests find Hud(), Level() and Spawner() ready, with no wave begun. Many
 * checks hang on timing, and their waits are picked to fall just before and just after the moment
 * when something should change.
 */
#include "base/buildings/BuildingManager.h"
#include "base/buildings/SlotBuildingBehaviour.h"
#include "combat/avatar/OstrelPlayerController.h"
#include "data/CardEnums.h"
#include "engine/render/Camera.h"
#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiView.h"
#include "framework/effects/EffectCollectCoin.h"
#include "framework/widgets/UIItemList.h"
#include "run/hud/FightButtonController.h"
#include "run/hud/ListViewManager.h"
#include "run/hud/UILevelComplete.h"
#include "support/LevelTest.h"

namespace {

using namespace engine;

class HudTest : public LevelTest {
protected:
    HudTest() { Play(Waves(2)); }
};

TEST_F(HudTest, ACoinAddsItsGoldWhenItReachesTheCounter) {
    EffectCollectCoin& coins = *EffectCollectCoin::Instance();
    const Object& icon = coins.coinUIIcon->Owner();
    const Vec3 restingPlace = icon.LocalPosition();
    Level().InitGold(0);

    // The first coin leaves at 0 s and the second at 0.1 s. The counter reads 0 at 1.7 s, 7 at
    // 1.85 s and 37 at 1.95 s, so a flight must last between 1.75 and 1.85 seconds. Changing the
    // flight time means changing these waits.
    coins.SpawnCoinsAtPosition({0, 0, 6}, 7);
    game->Wait(0.1f);
    coins.SpawnCoinsAtPosition({1, 0, 6}, 30);
    game->Wait(1.6f);
    EXPECT_EQ(Hud()._textGoldReward->Text(), "0");
    game->Wait(0.15f);
    EXPECT_EQ(Hud()._textGoldReward->Text(), "7");
    game->Wait(0.1f);
    EXPECT_EQ(Hud()._textGoldReward->Text(), "37");
    EXPECT_GT(icon.LocalScale().x, 1);

    // The second coin came during the icon's reaction, and must not leave it swollen or out of place.
    game->Wait(0.25f);
    // Compared exactly, so the icon has to be set back to its resting size and place and not
    // merely come near them.
    EXPECT_EQ(icon.LocalScale(), kOne);
    EXPECT_EQ(icon.LocalPosition(), restingPlace);
    EXPECT_FALSE(FindObject("Coin(Clone)"));
}

TEST_F(HudTest, TheCountdownStandsStillInAPauseAndEndsOnce) {
    int ends = 0;
    Hud().OnTimerEnd.Add(nullptr, [&] { ++ends; });
    Hud().SetupTimer(62);
    game->Wait(1.5f);
    Level().PauseGame();
    game->Wait(5);
    // 62 - 1.5 leaves 60.5 seconds, shown rounded down as 01:00, and the 1.5 survived show as
    // 00:01. Had the five seconds of pause counted, the timer would read 00:55.
    EXPECT_EQ(Hud()._textTimer->Text(), "01:00");
    EXPECT_EQ(Hud().GetSurvivalTime(), "00:01");

    Level().ResumeGame();
    // Replaces the running countdown, whose own end must not be reported. It runs out after half a
    // second, and the rest of the wait would show a second call.
    Hud().SetupTimer(0.5f);
    game->Wait(2);
    EXPECT_EQ(Hud()._textTimer->Text(), "00:00");
    EXPECT_EQ(ends, 1);
}

TEST_F(HudTest, ASecondHitKeepsTheWarningUp) {
    const Object& vignette = Hud()._warnignHealth->Owner();
    Hud().ShowHealthWarning(0.4f);
    game->Wait(0.5f);
    // Comes at 0.5 s, after the first warning's 0.4 seconds are up. At 0.9 s the vignette must be
    // at full strength on the second hit's account, and by 1.2 s it must be gone.
    Hud().ShowHealthWarning(0.4f);
    game->Wait(0.4f);
    EXPECT_TRUE(vignette.IsActive());
    EXPECT_NEAR(Hud()._warnignHealth->alpha, 1, 0.1f);
    game->Wait(0.3f);
    EXPECT_FALSE(vignette.IsActive());
}

TEST_F(HudTest, TheCraftButtonFollowsItsTargetForAsLongAsThatLasts) {
    Object& slot = Object::Create("Slot");
    Hud().ToggleButtonCrafting(true, slot);
    game->Wait(1.5f);
    slot.SetPosition({2, 0, 1});
    game->Step();
    // Worked out while the slot still exists, because the same point is compared again after it is
    // destroyed. The button must then stay at its last place.
    const Vec2 slotOnScreen = Camera::Main()->WorldToScreenPoint(slot.Position());
    EXPECT_LT(Distance(Vec2(Hud().buttonCrafting->Position()), slotOnScreen), 1);

    slot.Destroy();
    game->Step(3);
    EXPECT_LT(Distance(Vec2(Hud().buttonCrafting->Position()), slotOnScreen), 1);
}

// The rider stands on the plot that his hammer builds on, and his health must stay readable wherever on it he is.
TEST_F(HudTest, TheHammerStaysByItsPlotAndOffTheRidersHealth) {
    const Object& plot = BuildingManager::Instance()->slotMain->Owner();
    Object& rider = Level().playerController->Owner();
    int offers = 0;
    // Thirteen places. A step of 0.25 is exact in binary, so the sum reaches 1.5 precisely and the
    // last place is not lost to rounding.
    for (float along = -1.5f; along <= 1.5f; along += 0.25f) {
        rider.SetPosition(plot.Position() + Vec3(0.3f, 0, along));
        // For the camera to catch up.
        game->Wait(0.5f);
        if (!Hud().buttonCrafting->IsActive()) continue;
        ++offers;
        const Camera& camera = *Camera::Main();
        const Rect hammer = Hud().buttonCrafting->Get<UiRect>()->ScreenRect();
        EXPECT_FALSE(hammer.Overlaps(ScreenRectOf(*Hud().riderLabel, camera))) << "rider at " << along;
        // The hammer may move aside for the health label, but by less than its own height from the
        // middle of the plot.
        EXPECT_LT(Distance(hammer.Center(), camera.WorldToScreenPoint(plot.Position())), hammer.Size().y)
            << "rider at " << along;
    }
    // Places without the hammer are skipped above, so without this a hammer that never appeared
    // would pass.
    EXPECT_GT(offers, 3);
}

TEST_F(HudTest, ASkillListShowsOnlyItsLatestEntries) {
    ListViewManager& list = *Hud().ListViewSkills();
    list.UpdateList({{.Id = "skill_swift", .Count = 1}, {.Id = "skill_blast", .Count = 1}});
    list.UpdateList({{.Id = "7", .IdIcon = "skill_toughness", .Count = 3}});
    game->Step(3);
    // The second update replaces the first instead of adding to it, so one row is left out of
    // three. The count is taken a few steps later, when the old rows have had time to go.
    ASSERT_EQ(list.content->Children().Count(), 1);
    EXPECT_TRUE(list.Items()[0]->iconImage->sprite);
    EXPECT_EQ(list.Items()[0]->Owner().FindChild("Stars")->GetAllInChildren<Image>().Count(), 3);
}

TEST_F(HudTest, RewardsAreListedAsCoinsThenEquipmentThenCards) {
    UILevelComplete& screen = *UIManager::instance()->UILevelWin;
    const auto item = Data().equipmentInfoData->Data[0];
    // No coins are won here, yet the currency line is still listed, with quantity 0, ahead of the
    // others.
    screen.SetupRewardCard(0, {item}, {Share(HeroCardData{.Id = "02", .Quantity = 4})});

    std::vector<std::string> lines;
    for (const auto& line : screen._itemList->Items()) {
        lines.push_back(fmt::format("{} {} {}", line->ItemType(), line->Id(), line->Quantity()));
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Currency 2 0", "Equipment " + item->ID + " 0", "Hero 02 4"}));
}

TEST_F(HudTest, AStandAloneFightButtonStartsOneWave) {
    // The spawner is filled in through the callback of Add. The button is put on the object first,
    // since the controller works on the Button beside it.
    const auto addButton = [](Ref<WaveSpawner> spawner) -> Button& {
        Button& button = Object::Create("Button").Add<Button>();
        button.Owner().Add<FightButtonController>([&](FightButtonController& fight) { fight.waveSpawner = spawner; });
        return button;
    };
    EXPECT_FALSE(addButton(nullptr).IsInteractable());

    Button& button = addButton(Spawner());
    button.onClick.Raise();
    EXPECT_EQ(Spawner().CurrentWaveIndex(), 0);
    // The click that starts the wave also switches the button off, so it cannot start another.
    EXPECT_FALSE(button.IsInteractable());
}

}  // namespace
