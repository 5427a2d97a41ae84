#include "playtest/bot/Bot.h"

#include <fmt/format.h>

#include "content/scenes/Field.h"
#include "playtest/Driver.h"
#include "playtest/bot/Builder.h"
#include "playtest/bot/Conveyor.h"
#include "playtest/bot/Lessons.h"
#include "playtest/bot/Riding.h"
#include "playtest/bot/Sight.h"

namespace playtest {
namespace {

using sight::Screen;

// Far longer than any chapter is meant to take.
constexpr double kLongestChapter = 15 * 60;
constexpr float kScreenSeconds = 1.5f;
// The last coins of a wave are still in the air as it ends.
constexpr float kCoinSeconds = 0.5f;
constexpr float kCameraSeconds = 0.5f;
constexpr float kIdleSeconds = 0.5f;

bool IsOver() {
    return IsShowing(Screen::Victory) || IsShowing(Screen::Defeat);
}

void Await(Driver& driver, std::string_view what, const std::function<bool()>& holds) {
    if (driver.WaitUntil(holds)) return;
    throw Failure(fmt::format("stuck waiting for {}; touchable are {}", what, ListNames(driver.Targets())));
}

}  // namespace

Bot::Bot(Driver& gameDriver, Effort botEffort, unsigned seed)
    : driver(gameDriver), effort(botEffort), plumber(gameDriver), shopper(gameDriver), novice(gameDriver, seed) {}

Attempt Bot::PlayChapter() {
    EnterLevel();
    const double start = driver.SecondsPlayed();
    Attempt attempt{.chapter = sight::Chapter()};
    while (!IsOver()) {
        if (PutTheGuideAway()) {
            continue;
        } else if (IsShowing(Screen::SkillPick)) {
            if (PickSkill(driver, IsSensible())) ++attempt.picks;
        } else if (IsShowing(Screen::Building)) {
            Prepare();
        } else {
            Fight();
        }
        driver.RequireNoFaults();
        attempt.seconds = driver.SecondsPlayed() - start;
        if (attempt.seconds > kLongestChapter) {
            throw Failure(fmt::format("stuck in wave {} of chapter {}", sight::WavesBegun(), attempt.chapter));
        }
    }
    attempt.won = IsShowing(Screen::Victory);
    attempt.waves = sight::WavesBegun();
    attempt.baseHealth = sight::BaseHealth();
    std::tie(attempt.wall, attempt.fullWall) = sight::BaseHealthPoints();
    return attempt;
}

// The first guide opens by itself once, over the pause screen. Every player reads its two pages and plays on.
bool Bot::PutTheGuideAway() {
    if (!driver.CanTouch("FirstGuide/Next")) return false;
    driver.Tap("FirstGuide/Next");
    Await(driver, "the first guide's last page", [this] { return driver.CanTouch("FirstGuide/Close"); });
    driver.Tap("FirstGuide/Close");
    Await(driver, "the pause screen's Resume", [this] { return driver.CanTouch("Resume"); });
    driver.Tap("Resume");
    driver.Wait(kScreenSeconds);
    return true;
}

// A first launch goes straight into a level.
void Bot::EnterLevel() {
    if (IsOver()) LeaveResult();
    Await(driver, "the menu or a level", [] { return IsShowing(Screen::Menu) || IsShowing(Screen::Building); });
    driver.Wait(kScreenSeconds);
    if (IsShowing(Screen::Building)) return;

    FollowLessons(driver);
    if (IsSensible()) {
        shopper.DoRounds();
    } else if (effort == Effort::Novice) {
        shopper.SpendAsTaught();
    } else {
        shopper.ReturnToMainPage();
    }
    if (IsShowing(Screen::Menu)) driver.Tap("Play");
    Await(driver, "the level", [] { return IsShowing(Screen::Building); });
    driver.Wait(kScreenSeconds);
}

void Bot::LeaveResult() {
    driver.Wait(kScreenSeconds);
    Await(driver, "the result's button", [this] { return driver.CanTouch("Continue"); });
    driver.Tap("Continue");
    Await(driver, "the menu", [this] { return IsShowing(Screen::Menu) || driver.CanTouch("CloseNewHero"); });
    if (!IsShowing(Screen::Menu)) driver.Tap("CloseNewHero");
}

// A lesson may end by starting the wave itself.
void Bot::Prepare() {
    driver.Wait(kCoinSeconds);
    FollowLessons(driver);
    if (!IsShowing(Screen::Building)) return;
    // The guide opens once, early in a build phase, over the level.
    PutTheGuideAway();
    if (!IsIdle()) {
        // The camera follows the rider, and from here it shows the board and the shop.
        RideTo(driver, content::field::kRiderSpawn);
        driver.Wait(kCameraSeconds);
    }
    if (IsSensible()) {
        plumber.SpendGold();
        BuildBase(driver);
    } else if (effort == Effort::Novice) {
        novice.BuyPieces();
        novice.BuildNearest();
    }
    driver.Tap("Fight");
    Await(driver, "the wave to start", [] { return !IsShowing(Screen::Building); });
}

void Bot::Fight() {
    if (!IsSensible()) return driver.Wait(kIdleSeconds);
    if (!BinACard(driver)) Skirmish(driver);
}

}  // namespace playtest
