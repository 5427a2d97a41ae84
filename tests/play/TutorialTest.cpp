/*
 * Plays the tutorial the way a newcomer would, by following the hand on the screen, and checks
 * what each lesson locks, says, saves and frees again. PlayUntil launches the game and repeats
 * MakeMove until a condition holds, and most tests use it or FollowHand to reach the lesson they
 * are about. SkipAllBut shortens the way by marking the other steps as done in the save, so it has
 * to run before the launch. Progress is read from the live managers and from Tutorial::IsDone,
 * which tells whether a step has been completed.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <filesystem>
#include <map>
#include <set>

#include "base/buildings/BuildingManager.h"
#include "base/buildings/SlotBuildingBehaviour.h"
#include "base/pipes/ArmySpawner.h"
#include "base/pipes/PipeLine.h"
#include "base/pipes/PipeLineManager.h"
#include "base/pipes/PipeShopController.h"
#include "base/pipes/TilePipe.h"
#include "combat/BaseDamageableEntity.h"
#include "combat/avatar/OstrelPlayerController.h"
#include "data/DataManager.h"
#include "data/HeroCardData.h"
#include "data/tables/GameConfig.h"
#include "engine/core/EnumName.h"
#include "engine/store/Store.h"
#include "engine/store/TemporaryFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "framework/screens/UIManager.h"
#include "playtest/Hand.h"
#include "run/GameManager.h"
#include "run/hud/NewcomerGuide.h"
#include "run/hud/UIGameCtr.h"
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
// Seconds of play, as the driver counts them. PlayUntil adds it to the time already played, so
// each call gets the full allowance.
constexpr double kLongestPlay = 900;

class TutorialTest : public GameTest {
protected:
    static GameManager& Level() { return *GameManager::Instance(); }
    static Object& Rider() { return Level().playerController->Owner(); }
    static int Pieces() { return PipeLineManager::Instance()->GetAllPipes().Count(); }
    // Needs the hand on the screen as well, so it turns true later than Runs does. Runs is the one
    // to use while the cut-out is still closing in, or when the hand may be away.
    static bool Shows(TutorialStepID step) { return Tutorial::IsCurrent(step) && ReadHand(); }
    static bool Runs(TutorialStepID step) {
        return Tutorial::IsCurrent(step) && TutorialManager::instance()->IsStepActive();
    }

    static bool IsFirstGuideOpen() {
        // Each link is tested for null because this is also asked while the game is still loading,
        // before there is a pause screen to look in.
        const auto ui = UIManager::instance();
        const Ref<Object> guide = ui && ui->MENUPAUSE ? ui->MENUPAUSE->Owner().FindDescendant("FirstGuide") : nullptr;
        return guide && guide->IsActiveInHierarchy();
    }

    // One move of a player who does what the hand shows, and otherwise only presses on, past the guide too.
    void MakeMove() {
        // A move made by the hand ends the turn. A busy tutorial without a hand ends it too, since
        // a tap on something else then would not be what the lesson asks for.
        if (FollowHand(*game) || playtest::IsTutorialBusy()) return;
        // The first guide fades in over the pause screen, whose Resume is free a moment before the guide's buttons.
        if (IsFirstGuideOpen() && !game->CanTouch("FirstGuide/Next") && !game->CanTouch("FirstGuide/Close")) return;
        // The order is a priority, and one button at most is tapped in a move. The guide lies over
        // the pause screen, so its buttons come before Resume, and MainTab comes last as the way
        // back to Play from another tab.
        for (const char* button : {"FirstGuide/Next", "FirstGuide/Close", "Resume", "Fight", "Continue", "CloseNewHero",
                                   "Play", "MainTab"}) {
            if (game->CanTouch(button)) return game->Tap(button);
        }
    }

    // The condition is checked before each move, so a caller may also use it to record what the
    // game looks like just before the next touch. Tests call this again in the middle of a game
    // and expect play to go on from where it stands. Running out of time throws with the texts on
    // the screen, which tell where the player got stuck.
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
        // Becoming current and showing the hand are waited for apart, so that MakeMove makes no
        // further move once the step has come.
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
        SetFirstHerosCopies(20);
        DataManager::AddCoins(5000);
    }

    // The cards page reads them again from the save whenever it opens.
    static void SetFirstHerosCopies(int copies) {
        DataManager& data = *DataManager::Instance();
        // Changing the record in memory is not enough, so the whole collection is written back as
        // well.
        data.CardsCollectionData()[0]->Quantity = copies;
        data.SaveHeroCollection(data.CardsCollectionData());
    }

    // Through the hints between the steps.
    void FollowHandTo(TutorialStepID step) {
        for (int move = 0; move < 5; ++move) {
            // Each round gives the wanted hand three seconds to appear before following whatever
            // other hand is up. Five rounds without it fail the test.
            if (game->WaitUntil([step] { return Shows(step); }, 3)) return;
            FollowHand(*game, 2);
        }
        ADD_FAILURE() << "no hand for " << EnumName(step);
    }

    void Go(std::string_view button) {
        // A failed assertion leaves only this helper, not the test that called it, so the button's
        // name is put into the message.
        ASSERT_TRUE(game->WaitUntil([&] { return game->CanTouch(button); })) << button;
        game->Wait(1);
        game->Tap(button);
        game->Wait(1);
    }

    bool IsFreeToBuild() const {
        // The three together tell a free build phase from a lesson: during the first lessons Pause
        // is not on the screen at all, and a pipe step lets neither the reroll nor another
        // purchase through.
        return game->CanTouch("Pause") && game->CanTouch("Reroll") && game->CanTouch("Shop0Piece");
    }

    // Tries the locks one after another: the shop and the board with a purchase, the joystick with
    // a short push, and the main building slot by its model. It changes the game, as it buys a
    // piece and lays it on Tile_3_0, so that tile must be empty and the silver must suffice.
    void ExpectNothingLocked() {
        EXPECT_TRUE(Tutorial::IsDone(Tutorial_Begin) && Tutorial::IsDone(Pick_Pipe_1)) << "the bin is locked";
        game->Wait(1.5f);
        const int pieces = Pieces();
        game->Drag("Shop0Piece", "Tile_3_0");
        EXPECT_EQ(Pieces(), pieces + 1);
        const Vec3 before = Rider().Position();
        game->Stick({1, 0}, 0.3f);
        // Asks for a real distance, so that a rider who merely settles in place does not count as
        // steered.
        EXPECT_GT(Rider().Position().x, before.x + 0.3f);
        EXPECT_TRUE(BuildingManager::Instance()->slotMain->model->IsActive());
    }
};

TEST_F(TutorialTest, TheHandLeadsThroughEveryLessonAndQuittingAtAnyStepLocksNothing) {
    const TemporaryFolder saves;
    std::map<TutorialStepID, std::filesystem::path> saveAt;
    // The condition doubles as a recorder. PlayUntil asks it before each move, so a step's save is
    // copied while the step is still open, and contains keeps the first copy when the same step is
    // met again.
    PlayUntil([&] {
        const auto manager = TutorialManager::instance();
        if (manager && manager->IsStepActive() && !saveAt.contains(*manager->CurrentStepID())) {
            const TutorialStepID step = *manager->CurrentStepID();
            // The assignment yields the path it has just stored, so the map entry and the target
            // of the copy are one and the same folder.
            std::filesystem::copy(game->SaveFolder(), saveAt[step] = saves.Path() / EnumName(step));
        }
        return Tutorial::IsDone(Start_Attack3) && Tutorial::IsDone(Learn_Talent);
    });
    for (const TutorialStepID step : EnumValues<TutorialStepID>()) {
        // Works in both directions: a step that is never shown must be neither done nor copied,
        // and a new enumerator fails here until it is either taught or listed in kNeverShown.
        EXPECT_EQ(Tutorial::IsDone(step), !kNeverShown.contains(step)) << EnumName(step);
        EXPECT_EQ(saveAt.contains(step), !kNeverShown.contains(step)) << EnumName(step);
    }

    for (const auto& [step, folder] : saveAt) {
        SCOPED_TRACE("after quitting at " + EnumName(step));
        // Replaces the running game with one that starts from the copied save, as if the player
        // had quit at that step and come back.
        game.emplace(playtest::Driver::Options{.saveFolder = folder});
        PlayUntil([&] { return IsFreeToBuild(); });
        ExpectNothingLocked();
    }
    // Before its save is deleted.
    game.reset();
}

// Whether the word stands on its own in the text, and the text is more than the word: the caption of a button names
// itself.
bool Names(std::string_view text, std::string_view word) {
    // In "Players press Play" the first find, at 0, is refused because an "e" follows it. The
    // search goes on from 1 and finds the word again at 14, where the text ends, so the result is
    // true.
    if (text == word) return false;
    for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
        const size_t end = at + word.size();
        // Letters alone join a word to its surroundings. Digits, spaces, punctuation and the two
        // ends of the text all count as borders.
        if ((at == 0 || !std::isalpha(text[at - 1])) && (end == text.size() || !std::isalpha(text[end]))) return true;
    }
    return false;
}

// Whether every house on the board sends soldiers, as its spawner shows.
bool EveryHouseSendsSoldiers() {
    int houses = 0;
    for (const Ref<TemplateSystems::PipeLine>& piece : PipeLineManager::Instance()->GetAllPipes()) {
        // A house that is not placed on the board has no line to feed, so it is not counted
        // against the others.
        if (!piece->IsSpawner() || !piece->IsPlaced()) continue;
        ++houses;
        if (!piece->Owner().Get<Corvex::Combat::ArmySpawner>()->IsRunning()) return false;
    }
    // A board without a house sends no one, so it must not pass merely because no house failed.
    return houses > 0;
}

// No words point at a control that is not on the screen, nor call a line ready that is not, or red that is not. The
// first guide comes in the first chapter, where the cards pile up.
TEST_F(TutorialTest, TheWordsOfTheLessonsMatchWhatIsOnTheScreen) {
    // The first of each pair is the word as the player reads it, the second the object that has to
    // be on the screen. They differ where the text describes a control rather than naming it, as
    // with the hammer.
    const std::pair<const char*, const char*> controls[] = {
        {"Reroll", "Reroll"}, {"Fight", "Fight"},  {"Play", "Play"},
        {"Pause", "Pause"},   {"hammer", "Craft"}, {"How to play", "PausePopup/Body/Guide"}};
    std::set<std::string> mismatches;
    std::optional<int> chapterOfGuide;
    // Runs after each frame, not after each move, so words that come and go between two touches
    // are caught too. It starts before the launch, hence the test for the managers, and the set
    // keeps a mismatch once however many frames it lasts.
    game->afterFrame.Add(nullptr, [&] {
        if (!UIManager::instance() || !GameManager::Instance()) return;
        for (const std::string& text : game->Texts()) {
            for (const auto& [word, control] : controls) {
                if (Names(text, word) && !game->Find(control)) mismatches.insert(text + " without " + control);
            }
            // Claims about the line are judged while the player can still change it. Texts seen in
            // a fight or in the menu are left out.
            const bool isInABuildPhase = UIManager::IsGame() && Level().CurrentPhase() == GamePhase::BuildPhase;
            if (isInABuildPhase && text.find("line is ready") != std::string::npos && !EveryHouseSendsSoldiers())
                mismatches.insert(text + " on a line that sends no one");
            if (isInABuildPhase && text.find("red line") != std::string::npos && EveryHouseSendsSoldiers())
                mismatches.insert(text + " on a sound line");
            // Keeps the chapter of the first sighting. Later frames with the same text do not
            // overwrite it.
            if (text == "Good to know" && !chapterOfGuide) chapterOfGuide = Level().CurrentLevelIndex();
        }
    });
    PlayUntil([&] { return Tutorial::IsDone(Start_Attack3) && NewcomerGuide::WasShown() && !IsFirstGuideOpen(); });
    // The callback refers to local variables of this test, while the game belongs to the fixture
    // and outlives them.
    game->afterFrame.Clear();
    EXPECT_EQ(mismatches, std::set<std::string>{});
    // An empty optional is not equal to 0, so this also fails when the guide never came.
    EXPECT_EQ(chapterOfGuide, 0);
}

TEST_F(TutorialTest, APipeStepLetsOnlyItsOwnMoveThrough) {
    PlayTo(Tutorial_Begin);
    const Vec3 spawn = Rider().Position();
    // Where the hand starts its drag. It is kept because the hand is about to be hidden, and then
    // could not be asked.
    const Vec2 house = ReadHand()->from;
    // Wrong moves of several kinds are tried in a row. Pieces, silver, phase and rider are
    // compared only afterwards, so whichever slips through shows up below.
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
    // Three frames are still too short for a press to count as holding on, and the further 0.2
    // seconds are enough.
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
        // Stops as soon as the step is current, before the hand has appeared, because the early
        // tap is what is being tested.
        for (int move = 0; move < 8 && !Tutorial::IsCurrent(step); ++move) FollowHand(*game, 10);
        ASSERT_TRUE(Runs(step));
        // Proves that the tap comes early enough. Once the cut-out has closed in, the test would
        // pass without having tried anything.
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
    // Takes the rider away from the board during the fight, so that the merges have to be taught
    // with him at a distance.
    game->Stick({1, 0}, 1.4f);
    ASSERT_TRUE(game->WaitUntil([] { return Tutorial::IsCurrent(Merge_Pipe_1); }));
    // Opens the skill choice on top of the merge lesson. The hand must give way to it, and the
    // lesson must go on after a card is picked.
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
    // The way back from a lost fight leads through the menu, where this step would otherwise claim
    // the player before Play is tapped.
    TutorialManager::SaveTutorial(static_cast<int>(Card_Menu));
    PlayTo(Start_Attack);
    FollowHand(*game);
    // Far more than the base can bear, so the fight is lost at once.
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
    // Building the house has to have cost wood, which shows that the step was carried out and not
    // passed over.
    EXPECT_LT(BuildingManager::Instance()->CurrentResources(), wood);
    game->Wait(1);
    game->Drag("Shop0Piece", "Tile_0_1");
    EXPECT_EQ(Pieces(), 1) << "before the fight the player is free to lay any line";
    FollowHand(*game, 1);
    game->Wait(1);
    EXPECT_FALSE(game->Find("Pause")) << "until the next level starts";
}

// Before the second chapter's first fight the player is free to lay any line. Only a sound one is called ready.
TEST_F(TutorialTest, TheLastStepBeforeAFightPointsAtFightOnlyWhileTheLineSendsSoldiers) {
    // The first index of a tile grows to the right and the second grows upwards, whatever the
    // names suggest: the house at 0,1 opens to the right onto the straight at 1,1, which leads on
    // to the corner at 2,1.
    struct Piece {
        const char* id;
        int rotation, row, column;
    };
    // A house opens to the right at rotation 1; a straight runs across at 1; a corner joins left and up at 1.
    const Piece house{"1", 1, 0, 1}, across{"6", 1, 1, 1}, corner{"7", 1, 2, 1};
    // The last two boards differ in one piece. The corner at 2,1 opens upwards to 2,2: on bare
    // ground that end is sound, but a straight lying across there turns its closed side to it, and
    // the line goes red.
    const struct {
        const char* name;
        std::vector<Piece> pieces;
        const char* words;
    } boards[] = {
        {"no house", {{"6", 1, 3, 3}}, "Soldiers come out of a house"},
        {"a house alone", {house}, "A house alone sends no soldiers"},
        {"an end against a piece", {house, across, corner, {"6", 1, 2, 2}}, "A red line sends no soldiers"},
        {"a sound line", {house, across, corner}, "Your troop line is ready."},
    };
    SkipAllBut(Tap_Build, Start_Attack3);
    PlayTo(Start_Attack2);
    PipeLineManager& board = *PipeLineManager::Instance();
    for (const auto& [name, pieces, words] : boards) {
        SCOPED_TRACE(name);
        // The boards are laid one after another in the same level, so what the last one left has
        // to go first.
        for (const Ref<TemplateSystems::TilePipe>& tile : board.GetAllTiles()) {
            if (tile->HasPipe()) board.RemovePipe(*tile);
        }
        for (const Piece& piece : pieces) {
            board._pipeShopController->GivePipe(piece.id, piece.rotation, *board.GetTileAt(piece.row, piece.column));
        }
        // Asked for once all the pieces lie, so that the paths are worked out for the whole board.
        board.CheckAndConnectPaths();
        game->Wait(0.5f);
        EXPECT_EQ(EveryHouseSendsSoldiers(), std::string_view(name) == "a sound line");
        EXPECT_TRUE(game->Sees(words));
        const std::optional<playtest::HandGesture> hand = ReadHand();
        const Rect fight = UIManager::instance()->UIGameplayCtr->FightButton()->GetRect().ScreenRect();
        // A hand without a second point shows a tap and not a drag. No hand at all makes the left
        // side false, which is right for a board that sends no one.
        EXPECT_EQ(hand && !hand->to && fight.Contains(hand->from), EveryHouseSendsSoldiers());
    }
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
    // Leaves exactly no coins, whatever the save began with.
    DataManager::AddCoins(-DataManager::GetCoins());
    FollowHand(*game);
    EXPECT_TRUE(Runs(Pick_Card));
    Go("TalentsTab");
    // Leaving the page has to release the player even though the step is still not done.
    EXPECT_FALSE(playtest::IsTutorialBusy());

    GiveSpareCards();
    for (const TutorialStepID step : {Pick_Card, Upgrade_Card}) FollowHandTo(step);
    FollowHand(*game);
    EXPECT_TRUE(Tutorial::IsDone(Upgrade_Card));
}

// A tap on a hero of the deck opens the popup, which is the end of the first step, whether or not he can be upgraded.
TEST_F(TutorialTest, AnUpgradeThatCannotBeMadeLeavesThePlayerFreeAndIsTaughtOnceItCan) {
    struct Shortage {
        const char* name;
        int coins;
        int copies;
    };
    // Coins and copies are counted down from what the upgrade needs. INT_MAX stands for all of the
    // price, as it is cut to the price below.
    const Shortage shortages[] = {{"no coins", INT_MAX, 0}, {"too few coins", 1, 0}, {"too few copies", 0, 1}};
    for (const Shortage& shortage : shortages) {
        SCOPED_TRACE(shortage.name);
        // Each shortage needs a new game, since the pass before it has completed the very steps
        // under test.
        game.emplace(playtest::Driver::Options{});
        SkipAllBut(Card_Menu, Learn_Talent);
        game->Launch();
        ASSERT_TRUE(game->WaitUntil([] { return Shows(Card_Menu); }));
        DataManager& data = *DataManager::Instance();
        const int level = data.CardsCollectionData()[0]->Level;
        SetFirstHerosCopies(data.GetUpgradeCardHeroCount(level) - shortage.copies);
        const int price = data.GetUpgradeCardHeroPrice(level);
        // Adds the difference between the wanted and the present coins. With a price of 300 and
        // 100 coins in hand, "no coins" adds 300 - 300 - 100 = -100 and leaves 0, "too few coins"
        // adds 199 and leaves 299, and "too few copies" adds 200 and leaves the full 300.
        DataManager::AddCoins(price - std::min(shortage.coins, price) - DataManager::GetCoins());
        FollowHand(*game);
        Go("DeckSlot1");
        EXPECT_TRUE(Tutorial::IsDone(Pick_Card));

        ASSERT_TRUE(game->WaitUntil([] { return !playtest::IsTutorialBusy(); }, 3)) << "the popup is locked";
        // Closing, opening and closing again shows that the popup works in both directions while
        // the upgrade is out of reach.
        for (const char* button : {"HeroPopupClose", "DeckSlot1", "HeroPopupClose"}) Go(button);
        GiveSpareCards();
        for (int move = 0; move < 3 && !Tutorial::IsDone(Upgrade_Card); ++move) FollowHand(*game, 3);
        EXPECT_TRUE(Tutorial::IsDone(Upgrade_Card));
        // One level exactly, so that following the hand has not paid for a second upgrade.
        EXPECT_EQ(data.CardsCollectionData()[0]->Level, level + 1);
    }
}

TEST_F(TutorialTest, ACardLessonBrokenOffIsTakenUpAfterARelaunch) {
    // Card_Menu counts as done and Pick_Card does not, which is the save of a player who quit
    // between the two.
    SkipAllBut(Pick_Card, Learn_Talent);
    game->Launch();
    ASSERT_TRUE(game->WaitUntil([] { return static_cast<bool>(TutorialManager::instance()); }));
    GiveSpareCards();
    FollowHandTo(Pick_Card);
}

}  // namespace
