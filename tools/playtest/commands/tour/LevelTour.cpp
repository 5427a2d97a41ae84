/*
 * Plays three legs of the picture tour inside a chapter: the first launch with its lessons and
 * first fight, a build phase with its shop, panels and cards, and a chapter that is lost. Each leg
 * drives the game by touch through the Tour and its Driver, waits for the moment it wants and
 * takes the picture; a Failure breaks the leg off when the game does not get there. The steps lean
 * on one another: TourBuilding hands one running game through ShowTroopLine, ShowBuildPanel and
 * ShowCardsAndSkills, and each begins on the screen the one before it left.
 */
#include <fmt/format.h>

#include "base/buildings/BuildingManager.h"
#include "content/scenes/Field.h"
#include "playtest/Driver.h"
#include "playtest/Hand.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Builder.h"
#include "playtest/bot/Conveyor.h"
#include "playtest/bot/Riding.h"
#include "playtest/bot/Sight.h"
#include "playtest/commands/tour/Tour.h"
#include "run/GameManager.h"

namespace playtest {
namespace {

using namespace engine;
using sight::Screen;
namespace field = content::field;

// One with gates on the field.
constexpr int kBuildingChapter = 3;
// The last chapter before they repeat, which nobody wins without building.
constexpr int kHopelessChapter = 9;
// Whatever things cost.
constexpr int kPlenty = 200;
constexpr int kHouseTile = kBoardSize + 1;
constexpr int kMostRerolls = 40;
constexpr int kLessonPictures = 3;
constexpr float kHandPatience = 10;
constexpr float kGlanceSeconds = 0.6f;
constexpr float kScreenSeconds = 2.5f;
constexpr float kBeltSeconds = 60;

// The counts alone are not enough: the fight must be on screen and a zombie in view too, or the
// picture could show an empty field.
bool IsFightWellUnderWay() {
    constexpr int kEachSide = 4;
    const Ref<GameManager> game = GameManager::Instance();
    return IsShowing(Screen::Fighting) && game->ActiveArmys().Count() >= kEachSide &&
           game->GetActiveEnemyCount() >= kEachSide && !sight::ZombiesInView().empty();
}

// Rerolls until one that runs that way is on offer.
void BuyStraight(Tour& tour, Side way, int tile) {
    for (int roll = 0; roll < kMostRerolls; ++roll) {
        for (const Offer& offer : sight::ShopOffers()) {
            if (offer.piece.shape != Piece::Shape::Straight || !offer.piece.ExitFrom(way)) continue;
            tour.driver.Drag(fmt::format("Shop{}Piece", offer.stall), "Tile_" + Board::Address(tile));
            return tour.driver.Wait(kGlanceSeconds);
        }
        // The price is added just before it is spent, so the search does not eat into the gold
        // meant for the piece.
        GameManager::Instance()->AddGold(sight::RerollPrice());
        tour.Press("Reroll");
    }
    throw Failure("the shop offers no fitting straight");
}

// A build phase opens with a house in the first stall.
void ShowTroopLine(Tour& tour) {
    Driver& driver = tour.driver;
    GameManager::Instance()->AddGold(kPlenty);
    // Carry leaves the piece in the hand, so the picture has to come before Release puts it down.
    driver.Carry("Shop0Piece", "Tile_" + Board::Address(kHouseTile));
    tour.Snap("piece_in_hand");
    driver.Release();
    driver.Wait(kGlanceSeconds);

    // The line is faulty, since it runs into the closed side of a pipe.
    const Side door = sight::PipeBoard().tiles[kHouseTile].piece->Door();
    // The optional is dereferenced at once, so the house tile must have a neighbour on whichever
    // side its door faces. Only the tile after that may lie off the board.
    const int doorstep = *Board::Neighbour(kHouseTile, door);
    const std::optional<int> beyond = Board::Neighbour(doorstep, door);
    // With room for two pieces, the first straight carries the line on from the door and the
    // second lies across it on the tile beyond. With room for one, the crosswise piece goes right
    // on the doorstep, so the line is faulty either way.
    if (beyond) BuyStraight(tour, door, doorstep);
    BuyStraight(tour, Turned(door, 1), beyond.value_or(doorstep));
    tour.Snap("faulty_line");

    Plumber(driver).SpendGold();
    // The builder may have used up the gold, so the reroll is paid for afresh, with 200 / 8 = 25
    // to spare.
    GameManager::Instance()->AddGold(sight::RerollPrice() + kPlenty / 8);
    tour.Visit("Reroll", "laid_line");
}

void ShowBuildPanel(Tour& tour) {
    BuildingManager::Instance()->AddResources(kPlenty);
    RideTo(tour.driver, field::kCastleSlot);
    tour.Snap("at_a_slot");
    tour.Visit("Craft", "castle_panel");
    tour.Visit("Building0/Build", "scaffold");
    // Visit has already let a second pass since the tap, so with these 1.9 seconds the picture
    // comes about 2.9 seconds after building was ordered.
    tour.driver.Wait(kScreenSeconds - kGlanceSeconds);
    tour.Snap("zone_growing");
    tour.driver.Wait(kScreenSeconds);

    RideTo(tour.driver, field::kLeftTowerSlot);
    tour.Press("Craft");
    tour.Visit("HousesTab", "houses_panel");
    tour.Visit("BarracksTab", "barracks_panel");
    tour.Visit("TowersTab", "towers_panel");
    tour.Press("Building1/Build");
    tour.Visit("Craft", "upgrade_panel");
    tour.Press("CloseBuildPanel");

    FellATree(tour.driver);
    tour.driver.Wait(kGlanceSeconds / 2);
    tour.Snap("felling");
    RideTo(tour.driver, field::kRiderSpawn);
}

void ShowCardsAndSkills(Tour& tour) {
    Driver& driver = tour.driver;
    driver.Press(sight::BeltCards().at(1));
    // The finger stops 40 off the bin and stays down, so the card is still in the hand for the
    // picture; it is let go only afterwards.
    driver.Slide(driver.Locate("Bin") + Vec2(0, 40), 12);
    driver.Wait(kGlanceSeconds);
    tour.Snap("card_in_hand");
    driver.Release();

    // Bins cards until the skill pick comes up. A card goes only when more than two lie on the
    // belt, and each round waits up to kBeltSeconds for that before giving up.
    while (!IsShowing(Screen::SkillPick)) {
        if (!driver.WaitUntil([] { return sight::BeltCards().size() > 2; }, kBeltSeconds))
            throw Failure("no cards come");
        BinACard(driver);
    }
    driver.Wait(kScreenSeconds);
    tour.Snap("skill_pick");
    PickSkill(driver);
    tour.Visit("Pause", "pause");
}

}  // namespace

void TourFirstLaunch(Tour& tour) {
    Driver& driver = tour.driver;
    driver.Wait(kScreenSeconds);
    // Has to be taken before Launch, which returns only once the title has gone.
    tour.Snap("title");
    tour.Launch();
    for (int lesson = 1; lesson <= kLessonPictures; ++lesson) {
        if (!driver.WaitUntil([] { return ReadHand().has_value(); }, kHandPatience)) throw Failure("no hand shows");
        driver.Wait(kGlanceSeconds);
        // The picture comes before FollowHand, which does what the hand asks and so moves the
        // lesson on.
        tour.Snap(fmt::format("tutorial_{}", lesson));
        FollowHand(driver);
    }

    // The bot plays the whole chapter in one call, so the fight is watched from a handler that
    // runs after each frame. Has makes it a single picture, of the first frame that qualifies.
    const engine::HandlerId watching = driver.afterFrame.Add(nullptr, [&tour] {
        if (!tour.Has("first_fight") && IsFightWellUnderWay()) tour.Snap("first_fight");
    });
    const bool won = Bot(driver, Bot::Effort::Sensible).PlayChapter().won;
    // Removed before the result is looked at, so a lost chapter does not throw with the handler,
    // and its reference to the tour, still in place.
    driver.afterFrame.Remove(watching);
    if (!won) throw Failure("the first chapter was lost");
    driver.Wait(kScreenSeconds);
    tour.Snap("victory");
    tour.Press("Continue");
    driver.Wait(kGlanceSeconds);
    tour.Snap("new_hero");
    tour.Visit("CloseNewHero", "first_menu");
}

void TourBuilding(Tour& tour) {
    tour.PrepareVeteran(kBuildingChapter);
    tour.Launch();
    tour.Press("Play");
    tour.Snap("dealing");
    tour.driver.Wait(2 * kScreenSeconds);
    tour.Snap("empty");
    ShowTroopLine(tour);
    ShowBuildPanel(tour);
    ShowCardsAndSkills(tour);
}

void TourDefeat(Tour& tour) {
    Driver& driver = tour.driver;
    tour.PrepareVeteran(kHopelessChapter);
    tour.Launch();
    tour.Press("Play");
    tour.Press("Fight");
    driver.Wait(kGlanceSeconds);
    tour.Snap("wave_banner");
    RideTo(driver, {0, 0, -field::kSpawnRadius});
    tour.Snap("outside_the_zone");
    RideTo(driver, field::kRiderSpawn);
    // Nothing is ever built: each build phase is answered with Fight until the base falls. The
    // loop looks every 0.6 seconds and has no limit on rounds, so a win has to be caught as a
    // Failure.
    while (!IsShowing(Screen::Defeat)) {
        if (IsShowing(Screen::Victory)) throw Failure("a chapter was won with nothing built");
        if (IsShowing(Screen::Building)) tour.Press("Fight");
        // Taken once, the first time the loop finds the health under 50; without Has, later rounds
        // would replace it with later moments of the siege.
        if (sight::BaseHealth() < 50 && !tour.Has("siege")) tour.Snap("siege");
        driver.Wait(kGlanceSeconds);
    }
    driver.Wait(kScreenSeconds);
    tour.Snap("result");
}

}  // namespace playtest
