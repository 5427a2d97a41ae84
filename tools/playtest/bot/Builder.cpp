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
    {"CastleSlot", kCastle, 1},          {"FirstHouseSlot", kHouse, 1},      {"LeftTowerSlot", kArrows, 1},
    {"RightTowerSlot", kLightning, 1},   {"FirstBarracksSlot", kGuards, 1},  {"CastleSlot", kCastle, 2},
    {"FirstHouseSlot", kHouse, 2},       {"SecondHouseSlot", kHouse, 1},     {"LeftTowerSlot", kArrows, 2},
    {"FarLeftTowerSlot", kCannon, 1},    {"FarRightTowerSlot", kBallista, 1}, {"RightTowerSlot", kLightning, 2},
    {"FrontWallSlot", kWall, 1},         {"CastleSlot", kCastle, 3},         {"SecondBarracksSlot", kArchers, 1},
    {"LeftTowerSlot", kArrows, 3},       {"RearTowerSlot", kArrows, 1},      {"FarLeftTowerSlot", kCannon, 2},
    {"RightTowerSlot", kLightning, 3},   {"FarRightTowerSlot", kBallista, 2}, {"FirstBarracksSlot", kGuards, 2},
};

const Wish* NextWish() {
    const Wish* wish = std::ranges::find_if(kWishes, [](const Wish& candidate) {
        const sight::Plot plot = sight::BuildingPlot(candidate.slot);
        return plot.isOffered && plot.level < candidate.level;
    });
    return wish == std::end(kWishes) ? nullptr : wish;
}

bool FellATree(Driver& driver) {
    const std::vector<Vec3> trees = sight::LivingTrees();
    if (trees.empty()) return false;
    const int before = sight::Wood();
    RideTo(driver, Nearest(trees, sight::RiderPosition()));
    if (!driver.WaitUntil([before] { return sight::Wood() > before; }, kChopSeconds)) {
        throw Failure("a tree does not fall");
    }
    return true;
}

void Build(Driver& driver, const Wish& wish, const std::string& buildingId) {
    const sight::Plot plot = sight::BuildingPlot(wish.slot);
    RideTo(driver, plot.position);
    driver.Tap("Craft");
    driver.Wait(kPanelSeconds);
    if (plot.level == 0 && wish.kind.tab) driver.Tap(wish.kind.tab);
    const std::string button = fmt::format("Building{}/Build", buildingId);
    if (!driver.CanTouch(button)) throw Failure(fmt::format("{} cannot be pressed at {}", button, wish.slot));
    driver.Tap(button);
    // The castle's work opens further slots and levels, and the camera leaves to show them.
    driver.Wait(buildingId == kCastle.id ? kCastleSeconds : kPanelSeconds);
}

}  // namespace

void BuildBase(Driver& driver) {
    const double end = driver.SecondsPlayed() + kSecondsOfWork;
    while (driver.SecondsPlayed() < end) {
        const Wish* wish = NextWish();
        if (!wish) return;
        // The tutorial may have put something else there.
        const sight::Plot plot = sight::BuildingPlot(wish->slot);
        const std::string buildingId = plot.level > 0 ? plot.buildingId : wish->kind.id;
        if (sight::Wood() >= sight::BuildingPrice(buildingId, plot.level + 1)) {
            Build(driver, *wish, buildingId);
        } else if (!FellATree(driver)) {
            return;
        }
    }
}

}  // namespace playtest
