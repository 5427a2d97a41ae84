#include <fmt/format.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "base/buildings/BuildingManager.h"
#include "base/buildings/SlotBuildingBehaviour.h"
#include "base/pipes/PipeLineManager.h"
#include "combat/BaseDamageableEntity.h"
#include "combat/avatar/OstrelPlayerController.h"
#include "data/DataManager.h"
#include "data/tables/GameConfig.h"
#include "engine/core/EnumName.h"
#include "engine/store/Store.h"
#include "engine/store/TemporaryFolder.h"
#include "engine/ui/Image.h"
#include "framework/screens/UIManager.h"
#include "playtest/Hand.h"
#include "run/GameManager.h"
#include "run/tutorial/Tutorial.h"
#include "run/tutorial/TutorialManager.h"
#include "support/GameTest.h"

namespace {

using namespace engine;
using enum TutorialStepID;
using playtest::FollowHand;
using playtest::ReadHand;
using TemplateSystems::DataManager;
using TemplateSystems::PipeLineManager;
using UISystems::UIManager;

// No step begins with these: one is a spare, and the tabs of the other two are never locked.
const std::set<TutorialStepID> kNeverShown{None, Equipment_Menu, Talent_Menu};
constexpr double kLongestPlay = 900;

class TutorialTest : public GameTest {
protected:
    static GameManager& Level() { return *GameManager::Instance(); }
    static Object& Rider() { return Level().playerController->Owner(); }
    static int Pieces() { return PipeLineManager::Instance()->GetAllPipes().Count(); }
    static bool Shows(TutorialStepID step) { return Tutorial::IsCurrent(step) && ReadHand(); }
    static bool Runs(TutorialStepID step) {
        return Tutorial::IsCurrent(step) && TutorialManager::instance()->IsStepActive();
    }

    // One move of a player who does what the hand shows, and otherwise only presses on, past the guide too.
    void MakeMove() {
        if (FollowHand(*game) || playtest::IsTutorialBusy()) return;
        for (const char* button : {"FirstGuide/Next", "FirstGuide/Close", "Resume", "Fight", "Continue", "CloseNewHero",
                                   "Play", "MainTab"}) {
            if (game->CanTouch(button)) return game->Tap(button);
        }
    }

    void PlayUntil(const std::function<bool()>& holds) {
        const double end = game->SecondsPlayed() + kLongestPlay;
        game->Launch();
        while (!holds()) {
            if (game->SecondsPlayed() > end)
                throw playtest::Failure(fmt::format("stuck at {}", fmt::join(game->Texts(), " | ")));
            MakeMove();
            game->Wait(0.7f);
        }
    }

    void PlayTo(TutorialStepID step) {
        PlayUntil([&] { return Tutorial::IsCurrent(step); });
        ASSERT_TRUE(game->WaitUntil([&] { return Shows(step); }, 10));
    }

    // For a player who has won the first chapter, and stands in the menu.
    void SkipAllBut(TutorialStepID first, TutorialStepID last) {
        Store::SetInt("First", 1);
        Store::SetInt(DataManager::LEVEL_KEY, 1);
        for (const TutorialStepID step : EnumValues<TutorialStepID>()) {
            if (step < first || step > last) TutorialManager::SaveTutorial(static_cast<int>(step));
        }
    }

    // Enough to upgrade the first hero of the deck.
    static void GiveSpareCards() {
        DataManager::Instance()->CardsCollectionData()[0]->Quantity = 20;
        DataManager::AddCoins(5000);
    }

    // Through the hints between the steps.
    void FollowHandTo(TutorialStepID step) {
        for (int move = 0; move < 5; ++move) {
            if (game->WaitUntil([step] { return Shows(step); }, 3)) return;
            FollowHand(*game, 2);
        }
        ADD_FAILURE() << "no hand for " << EnumName(step);
    }

    void Go(std::string_view button) {
        ASSERT_TRUE(game->WaitUntil([&] { return game->CanTouch(button); })) << button;
        game->Wait(1);
        game->Tap(button);
        game->Wait(1);
    }

    bool IsFreeToBuild() const {
        return game->CanTouch("Pause") && game->CanTouch("Reroll") && game->CanTouch("Shop0Piece");
    }

    void ExpectNothingLocked() {
        EXPECT_TRUE(Tutorial::IsDone(Tutorial_Begin) && Tutorial::IsDone(Pick_Pipe_1)) << "the bin is locked";
        game->Wait(1.5f);
        const int pieces = Pieces();
        game->Drag("Shop0Piece", "Tile_3_0");
        EXPECT_EQ(Pieces(), pieces + 1);
        const Vec3 before = Rider().Position();
        game->Stick({1, 0}, 0.3f);
        EXPECT_GT(Rider().Position().x, before.x + 0.3f);
        EXPECT_TRUE(BuildingManager::Instance()->slotMain->model->IsActive());
    }
};

TEST_F(TutorialTest, TheHandLeadsThroughEveryLessonAndQuittingAtAnyStepLocksNothing) {
    const TemporaryFolder saves;
    std::map<TutorialStepID, std::filesystem::path> saveAt;
    PlayUntil([&] {
        const auto manager = TutorialManager::instance();
        if (manager && manager->IsStepActive() && !saveAt.contains(*manager->CurrentStepID())) {
            const TutorialStepID step = *manager->CurrentStepID();
            std::filesystem::copy(game->SaveFolder(), saveAt[step] = saves.Path() / EnumName(step));
        }
        return Tutorial::IsDone(Start_Attack3) && Tutorial::IsDone(Learn_Talent);
    });
    for (const TutorialStepID step : EnumValues<TutorialStepID>()) {
        EXPECT_EQ(Tutorial::IsDone(step), !kNeverShown.contains(step)) << EnumName(step);
        EXPECT_EQ(saveAt.contains(step), !kNeverShown.contains(step)) << EnumName(step);
    }

    for (const auto& [step, folder] : saveAt) {
        SCOPED_TRACE("after quitting at " + EnumName(step));
        game.emplace(playtest::Driver::Options{.saveFolder = folder});
        PlayUntil([&] { return IsFreeToBuild(); });
        ExpectNothingLocked();
    }
    // Before its save is deleted.
    game.reset();
}

TEST_F(TutorialTest, APipeStepLetsOnlyItsOwnMoveThrough) {
    PlayTo(Tutorial_Begin);
    const Vec3 spawn = Rider().Position();
    const Vec2 house = ReadHand()->from;
    for (const char* button : {"Reroll", "Fight"}) game->Tap(button);
    game->Drag("Shop0Piece", "Tile_0_1");
    game->Drag("Shop2Piece", "Tile_2_2");
    // From bare ground inside the cut-out.
    game->DragBetween(game->Locate("Tile_1_0"), Vec2(0));
    game->Wait(0.5f);
    EXPECT_TRUE(Shows(Tutorial_Begin));
    EXPECT_EQ(Pieces(), 0);
    EXPECT_EQ(Level().PlayerCurrency(), Level().GameConfig()->silverStart);
    EXPECT_EQ(Level().CurrentPhase(), GamePhase::BuildPhase);
    EXPECT_LT(Distance(Rider().Position(), spawn), 0.01f);
    EXPECT_FALSE(game->Find("Pause"));

    // The hand gives way to a finger that stays down, and only to that.
    game->Press(house);
    game->Step(3);
    EXPECT_TRUE(ReadHand());
    game->Wait(0.2f);
    EXPECT_FALSE(ReadHand());
    game->Release();
    EXPECT_TRUE(ReadHand());

    PlayTo(Start_Attack);
    EXPECT_EQ(PipeLineManager::Instance()->GetPipePaths().Count(), 1);
    FollowHand(*game);
    game->Wait(1);
    EXPECT_FALSE(game->Find("Pause")) << "until the next level starts";
}

// The words and the light come at once, and the hand only once the cut-out has closed in. A player who taps what is lit
// straight away must not be ignored.
TEST_F(TutorialTest, AButtonThatAStepLightsTakesTheFirstTap) {
    game->Launch();
    for (const auto& [step, button] : {std::pair{Reroll, "Reroll"}, std::pair{Start_Attack, "Fight"}}) {
        SCOPED_TRACE(button);
        for (int move = 0; move < 8 && !Tutorial::IsCurrent(step); ++move) FollowHand(*game, 10);
        ASSERT_TRUE(Runs(step));
        ASSERT_TRUE(TutorialManager::instance()->_lockObj->Owner().IsActive()) << "the cut-out has closed in already";
        game->Tap(button);
        game->Step(2);
        EXPECT_TRUE(Tutorial::IsDone(step));
    }
    EXPECT_EQ(Level().CurrentPhase(), GamePhase::CombatPhase);
}

TEST_F(TutorialTest, TheMergesSurviveASkillPickAndARiderFarFromTheBoard) {
    PlayTo(Start_Attack);
    FollowHand(*game);
    game->Stick({1, 0}, 1.4f);
    ASSERT_TRUE(game->WaitUntil([] { return Tutorial::IsCurrent(Merge_Pipe_1); }));
    UIManager::instance()->SetMenuGame();
    game->Wait(2);
    EXPECT_FALSE(ReadHand());
    Go("SkillCard0");
    for (const TutorialStepID step : {Merge_Pipe_1, Merge_Pipe_2, Merge_Troop}) {
        FollowHand(*game, 5);
        EXPECT_TRUE(Tutorial::IsDone(step)) << EnumName(step);
    }
}

TEST_F(TutorialTest, APlayerWhoLosesTheFirstFightIsTaughtTheMergesInTheNextLevel) {
    TutorialManager::SaveTutorial(static_cast<int>(Card_Menu));
    PlayTo(Start_Attack);
    FollowHand(*game);
    Level().baseDamageableEntity->TakeDamage(1e9f);
    for (const char* button : {"Continue", "Play"}) Go(button);
    EXPECT_TRUE(game->Find("Pause"));
    ASSERT_TRUE(Runs(Merge_Pipe_1));
    for (const TutorialStepID step : {Merge_Pipe_1, Merge_Pipe_2, Merge_Troop}) {
        FollowHand(*game, 5);
        EXPECT_TRUE(Tutorial::IsDone(step)) << EnumName(step);
    }
    EXPECT_TRUE(game->WaitUntil([] { return Shows(Start_Attack_2); }, 10));
}

TEST_F(TutorialTest, ARideLetsTheJoystickThroughAndNothingElse) {
    SkipAllBut(Tap_Build, Start_Attack3);
    PlayTo(Build_House);
    const int wood = BuildingManager::Instance()->CurrentResources();
    for (const char* button : {"Reroll", "Fight"}) game->Tap(button);
    game->Drag("Shop0Piece", "Tile_0_1");
    EXPECT_EQ(Pieces(), 0);
    EXPECT_EQ(Level().PlayerCurrency(), Level().GameConfig()->silverStart);
    EXPECT_FALSE(game->CanTouch("Craft")) << "the castle's upgrade would take the house's wood";

    PlayTo(Start_Attack2);
    EXPECT_LT(BuildingManager::Instance()->CurrentResources(), wood);
    game->Wait(1);
    game->Drag("Shop0Piece", "Tile_0_1");
    EXPECT_EQ(Pieces(), 1) << "before the fight the player is free to lay any line";
    FollowHand(*game, 1);
    game->Wait(1);
    EXPECT_FALSE(game->Find("Pause")) << "until the next level starts";
}

TEST_F(TutorialTest, ASaveThatHasLostOneStepDoesNotFreezeTheBoard) {
    SkipAllBut(Tutorial_Begin, Tutorial_Begin);
    PlayUntil([] { return Tutorial::IsDone(Tutorial_Begin); });
    ExpectNothingLocked();
}

TEST_F(TutorialTest, ClosingAStepFreesTheScreenWithoutSavingIt) {
    game->Launch();
    // While the cut-out is still closing in, and so the lock is on.
    ASSERT_TRUE(game->WaitUntil([] { return Tutorial::IsCurrent(Tutorial_Begin); }));
    UIManager::instance()->CloseTutorial(Tutorial_Begin);
    game->Wait(1.2f);
    EXPECT_TRUE(game->CanTouch("Reroll"));
    EXPECT_FALSE(Tutorial::IsDone(Tutorial_Begin));

    // The conveyor asks for it again.
    PlayTo(Pick_Pipe_1);
}

TEST_F(TutorialTest, AStepThatCannotBePaidForWaitsForTheCoinsAndLeavesThePlayerFree) {
    SkipAllBut(Card_Menu, Learn_Talent);
    game->Launch();
    ASSERT_TRUE(game->WaitUntil([] { return Shows(Card_Menu); }));
    DataManager::AddCoins(-DataManager::GetCoins());
    FollowHand(*game);
    EXPECT_TRUE(Runs(Pick_Card));
    Go("TalentsTab");
    EXPECT_FALSE(playtest::IsTutorialBusy());

    GiveSpareCards();
    for (const TutorialStepID step : {Pick_Card, Upgrade_Card}) FollowHandTo(step);
    FollowHand(*game);
    EXPECT_TRUE(Tutorial::IsDone(Upgrade_Card));
}

TEST_F(TutorialTest, ACardLessonBrokenOffIsTakenUpAfterARelaunch) {
    SkipAllBut(Pick_Card, Learn_Talent);
    game->Launch();
    ASSERT_TRUE(game->WaitUntil([] { return static_cast<bool>(TutorialManager::instance()); }));
    GiveSpareCards();
    FollowHandTo(Pick_Card);
}

}  // namespace
