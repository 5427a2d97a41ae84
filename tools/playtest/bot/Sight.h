#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Object;
}
#include "playtest/bot/Board.h"
#include "playtest/bot/LinePlanner.h"

// The bot's eyes, and the only part of it that looks into the game's objects. Each function reports something that the
// game shows a player, and none changes anything. Wave tables, odds and units out of view stay unknown.
namespace playtest::sight {

enum class Screen { Menu, Building, Fighting, SkillPick, Victory, Defeat, Other };

Screen CurrentScreen();
bool IsShowing(Screen screen);
// From 1, as the top bar has them.
int Chapter();
int WavesBegun();
// Of the bar at the top, in percent. Anything short of full is below 100.
int BaseHealth();
// The same bar's health and its full health, in points.
std::pair<int, int> BaseHealthPoints();

int Gold();
// The number that a button's price shows; nothing when it shows none.
std::optional<int> PriceOn(const engine::Object& button);
int RerollPrice();
Board PipeBoard();
std::vector<Offer> ShopOffers();

struct Plot {
    engine::Vec3 position{0};
    // Its marker is on show.
    bool isOffered = false;
    // 0 while it is empty.
    int level = 0;
    std::string buildingId;
};

// Plots and trees stand in the same places in every chapter, so the bot knows them also when they are out of view.
Plot BuildingPlot(const std::string& name);
// Those whose marker is on show, in the order the base lists them.
std::vector<Plot> OfferedPlots();
// Those standing on the lit ground.
std::vector<engine::Vec3> LivingTrees();
bool IsSafe(engine::Vec3 point);

engine::Vec3 RiderPosition();
std::vector<engine::Vec3> ZombiesInView();
// The screen points of the conveyor's cards, from its end.
std::vector<engine::Vec2> BeltCards();

}  // namespace playtest::sight
