#include "playtest/bot/Builder.h"

#include <fmt/format.h>

#include <algorithm>

#include "playtest/Driver.h"
#include "playtest/bot/Riding.h"
#include "playtest/bot/Sight.h"

namespace playtest {
namespace {

using namespace engine;

// A player gets on with the game, and leaves the rest for after the wave.
constexpr double kSecondsOfWork = 14;
constexpr float kPanelSeconds = 0.4f;
constexpr float kChopSeconds = 3;
constexpr float kCastleSeconds = 4.5f;

struct Kind {
    const char* id;
    // Null where the slot takes only one kind.
    const char* tab = nullptr;
};

constexpr Kind kCastle{"0"};
constexpr Kind kArrows{"1", "TowersTab"};
constexpr Kind kCannon{"2", "TowersTab"};
constexpr Kind kLightning{"3", "TowersTab"};
constexpr Kind kBallista{"6", "TowersTab"};
constexpr Kind kHouse{"5", "HousesTab"};
constexpr Kind kGuards{"4", "BarracksTab"};
constexpr Kind kArchers{"7", "BarracksTab"};
constexpr Kind kWall{"8"};

struct Wish {
    const char* slot;
    Kind kind;
    int level;
};

// Houses come early, while they still have waves in which to pay.
constexpr Wish kWishes[] = {
    {"CastleSlot", kCastle, 1},        {"FirstHouseSlot", kHouse, 1},       {"LeftTowerSlot", kArrows, 1},
    {"RightTowerSlot", kLightning, 1}, {"FirstBarracksSlot", kGuards, 1},   {"CastleSlot", kCastle, 2},
    {"FirstHouseSlot", kHouse, 2},     {"SecondHouseSlot", kHouse, 1},      {"LeftTowerSlot", kArrows, 2},
    {"FarLeftTowerSlot", kCannon, 1},  {"FarRightTowerSlot", kBallista, 1}, {"RightTowerSlot", kLightning, 2},
    {"FrontWallSlot", kWall, 1},       {"CastleSlot", kCastle, 3},          {"SecondBarracksSlot", kArchers, 1},
    {"LeftTowerSlot", kArrows, 3},     {"RearTowerSlot", kArrows, 1},       {"FarLeftTowerSlot", kCannon, 2},
    {"RightTowerSlot", kLightning, 3}, {"FarRightTowerSlot", kBallista, 2}, {"FirstBarracksSlot", kGuards, 2},
};

const Wish* NextWish() {
    const Wish* wish = std::ranges::find_if(kWishes, [](const Wish& candidate) {
        const sight::Plot plot = sight::BuildingPlot(candidate.slot);
        return plot.isOffered && plot.level < candidate.level;
    });
    return wish == std::end(kWishes) ? nullptr : wish;
}

// No counter shows the wood in hand, so the only way to know is to look at the card. False when its price is red.
bool TryToBuild(Driver& driver, const Wish& wish) {
    const sight::Plot plot = sight::BuildingPlot(wish.slot);
    // The tutorial may have put something else there.
    const std::string buildingId = plot.level > 0 ? plot.buildingId : wish.kind.id;
    RideTo(driver, plot.position);
    // A panel that was closed here stays shut until the rider has left and come back.
    if (!driver.CanTouch("Craft")) return false;
    driver.Tap("Craft");
    driver.Wait(kPanelSeconds);
    if (plot.level == 0 && wish.kind.tab) driver.Tap(wish.kind.tab);

    const std::string button = fmt::format("Building{}/Build", buildingId);
    const bool isAffordable = driver.CanTouch(button);
    driver.Tap(isAffordable ? button : "CloseBuildPanel");
    // The castle's work opens further slots and levels, and the camera leaves to show them.
    driver.Wait(isAffordable && buildingId == kCastle.id ? kCastleSeconds : kPanelSeconds);
    return isAffordable;
}

}  // namespace

bool FellATree(Driver& driver) {
    const std::vector<Vec3> trees = sight::LivingTrees();
    if (trees.empty()) return false;
    RideTo(driver, Nearest(trees, sight::RiderPosition()));
    if (!driver.WaitUntil([&] { return sight::LivingTrees().size() < trees.size(); }, kChopSeconds)) {
        throw Failure("a tree does not fall");
    }
    return true;
}

void BuildBase(Driver& driver) {
    const double end = driver.SecondsPlayed() + kSecondsOfWork;
    while (driver.SecondsPlayed() < end) {
        const Wish* wish = NextWish();
        if (!wish) return;
        if (TryToBuild(driver, *wish)) continue;
        if (!FellATree(driver)) return;
        // One tree seldom makes up the difference, and the way back is long.
        FellATree(driver);
    }
}

}  // namespace playtest
