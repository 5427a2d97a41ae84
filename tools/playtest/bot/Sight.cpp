/*
 * Reads the running game's managers and scene objects and turns them into plain values: boards,
 * offers, plots, prices and points. The planners work on these copies and never hold the game's
 * own objects. Nothing is cached, so a value read before a drag, a purchase or a reroll is out of
 * date after it. CurrentScreen tests for the GameManager before using it; the other readers that
 * go through Game() need it to exist already.
 */
#include "playtest/bot/Sight.h"

#include <cmath>

#include "base/SafeZoneController.h"
#include "base/TreeInteractiveBehaviour.h"
#include "base/buildings/BaseBuildingBehaviour.h"
#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingManager.h"
#include "base/buildings/SlotBuildingBehaviour.h"
#include "base/pipes/MutilpleGate.h"
#include "base/pipes/PipeLineManager.h"
#include "base/pipes/PipeShopController.h"
#include "base/pipes/PipeShopItem.h"
#include "base/pipes/TilePipe.h"
#include "base/pipes/TriggerSpawner.h"
#include "combat/BaseDamageableEntity.h"
#include "combat/avatar/OstrelPlayerController.h"
#include "combat/enemies/BaseEnemyBehavior.h"
#include "engine/core/Screen.h"
#include "engine/scene/Find.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "framework/screens/UIManager.h"
#include "playtest/Words.h"
#include "run/GameManager.h"
#include "run/conveyor/MergeCardHeros.h"
#include "run/hud/UIGameCtr.h"
#include "run/waves/WaveSpawner.h"

namespace playtest::sight {
namespace {

using namespace engine;
using namespace TemplateSystems;
using UISystems::UIManager;

GameManager& Game() {
    return *GameManager::Instance();
}

PipeShopController& Shop() {
    return *PipeLineManager::Instance()->_pipeShopController;
}

// Every pipe type not named here counts as a junction.
Piece::Shape ShapeOf(const PipeLine& pipe) {
    switch (pipe.pipeType) {
        case PipeLine::PipeType::Pipe_HouseSpawner:
            return Piece::Shape::House;
        case PipeLine::PipeType::Pipe_I:
            return Piece::Shape::Straight;
        case PipeLine::PipeType::Pipe_Corner:
            return Piece::Shape::Corner;
        default:
            return Piece::Shape::Junction;
    }
}

// Plumber::Lay compares pieces read at different moments to find the one it wants, so the same
// pipe has to give equal values each time it is read.
Piece Look(const PipeLine& pipe) {
    // A piece laid for a lesson was never in the shop, and carries none of its data.
    return {.shape = ShapeOf(pipe),
            .quarters = pipe.IndexRotation,
            .kind = pipe.CurentPipeData ? pipe.CurentPipeData->id : std::string(),
            .hasGate = static_cast<bool>(pipe.Owner().GetInChildren<TriggerSpawner>()),
            .merges = pipe.RarityIndex()};
}

// An object with no screen point counts as out of view, just like one whose point lies off the
// screen.
bool IsInView(const Object& object) {
    const std::optional<Vec2> point = EventSystem::ScreenPointOf(object);
    return point && Rect{Vec2(0), engine::Screen::Size()}.Contains(*point);
}

}  // namespace

Screen CurrentScreen() {
    using enum UISystems::GameState;
    if (!GameManager::Instance()) return Screen::Other;
    switch (*UIManager::gameState) {
        case MENU:
            return Screen::Menu;
        case MENUGAME:
            return Screen::SkillPick;
        case LEVELCOMPLETE:
            return Screen::Victory;
        case GAMEOVER:
            return Screen::Defeat;
        case GAME:
            // Building and fighting share one UI state, so only the phase tells them apart.
            return Game().CurrentPhase() == GamePhase::BuildPhase ? Screen::Building : Screen::Fighting;
        default:
            return Screen::Other;
    }
}

bool IsShowing(Screen screen) {
    return CurrentScreen() == screen;
}

int Chapter() {
    return Game().CurrentLevelIndex() + 1;
}

int WavesBegun() {
    return Game().waveSpawner->CurrentWaveIndex() + 1;
}

// A percentage, rounded down: 199 of 200 points give 99, so 100 means full health, and a base with
// under one percent left already reads 0.
int BaseHealth() {
    const BaseDamageableEntity& base = *Game().baseDamageableEntity;
    return ToInt(std::floor(100 * base.CurrentHealth() / base.MaxHealth()));
}

// Current health is rounded up, unlike in BaseHealth, so a base with 0.4 points left still shows 1
// and not 0.
std::pair<int, int> BaseHealthPoints() {
    const BaseDamageableEntity& base = *Game().baseDamageableEntity;
    return {ToInt(std::ceil(base.CurrentHealth())), ToInt(std::round(base.MaxHealth()))};
}

int Gold() {
    return Game().PlayerCurrency();
}

// Gives nothing when the button has no "Price" below it or no label is found there. Callers such
// as Shopper::LivePrice take that as having no price to compare.
std::optional<int> PriceOn(const Object& button) {
    const Ref<Object> price = button.FindDescendant("Price");
    const Ref<Label> label = price ? price->GetInChildren<Label>() : nullptr;
    return label ? ParseNumber<int>(label->PlainText()) : std::nullopt;
}

int RerollPrice() {
    return Shop().RerollPrice();
}

Board PipeBoard() {
    Board board;
    for (const Ref<TilePipe>& tile : PipeLineManager::Instance()->GetAllTiles()) {
        // Tiles are numbered row by row: row 1, column 2 is kBoardSize + 2. A tile outside the
        // board makes at() throw rather than write past the end.
        board.tiles.at(tile->Row() * kBoardSize + tile->Column()) = {
            .isStone = tile->IsStone(), .piece = tile->pipe ? std::optional(Look(*tile->pipe)) : std::nullopt};
    }
    for (const Ref<MutilpleGate>& gate : FindAll<MutilpleGate>()) {
        // The sign reads "x3".
        board.gates.push_back({gate->Owner().Position().x, RequireNumber<int>(gate->gateText->Text().substr(1))});
    }
    return board;
}

// Empty stalls are skipped, but each offer keeps its stall's own number, because the buyers build
// the name of the piece to drag from it. With only stalls 0 and 2 filled, the offers carry 0 and
// 2, not 0 and 1.
std::vector<Offer> ShopOffers() {
    std::vector<Offer> offers;
    for (int stall = 0; stall < Shop().pipeShopItems.Count(); ++stall) {
        if (const Ref<PipeLine> pipe = Shop().pipeShopItems[stall]->CurrentPipe()) {
            offers.push_back({.stall = stall, .piece = Look(*pipe), .price = pipe->CurentPipeData->pipeCost});
        }
    }
    return offers;
}

namespace {

// A slot is on offer while its model is active in the scene and no work is going on there. With no
// building behaviour on it, the level is 0 and the id empty.
Plot Look(const SlotBuildingBehaviour& slot) {
    const Ref<BaseBuildingBehaviour> building = slot.BuildingBehaviour();
    return {.position = slot.Owner().Position(),
            .isOffered = slot.model->IsActiveInHierarchy() && !slot.IsBuilding(),
            .level = building ? building->CurrentLevel() : 0,
            .buildingId = building ? building->BuildingConfig()->ID : ""};
}

}  // namespace

Plot BuildingPlot(const std::string& name) {
    for (const Ref<SlotBuildingBehaviour>& slot : BuildingManager::Instance()->allBuildingSlots) {
        if (slot->Owner().Name() == name) return Look(*slot);
    }
    throw Failure(fmt::format("no building slot is named {}", name));
}

std::vector<Plot> OfferedPlots() {
    std::vector<Plot> plots;
    for (const Ref<SlotBuildingBehaviour>& slot : BuildingManager::Instance()->allBuildingSlots) {
        if (const Plot plot = Look(*slot); plot.isOffered) plots.push_back(plot);
    }
    return plots;
}

std::vector<Vec3> LivingTrees() {
    std::vector<Vec3> trees;
    for (const Ref<TreeInteractiveBehaviour>& tree : FindAll<TreeInteractiveBehaviour>()) {
        // Trees outside the safe zone are left out, so a ride to any tree in the list ends on lit
        // ground.
        if (!tree->IsDestroyed() && IsSafe(tree->Owner().Position())) trees.push_back(tree->Owner().Position());
    }
    return trees;
}

bool IsSafe(Vec3 point) {
    return SafeZoneController::IsPointInSafeZone(point);
}

Vec3 RiderPosition() {
    return Game().playerController->Owner().Position();
}

// Leaves out the dead and those off the screen, so Skirmish answers only to what a player could
// see. The list may be empty, which must be checked before it goes to Nearest.
std::vector<Vec3> ZombiesInView() {
    std::vector<Vec3> zombies;
    for (const Ref<Object>& zombie : Game().ActiveEnemies()) {
        if (!zombie->Get<BaseEnemyBehavior>()->IsDead() && IsInView(*zombie)) zombies.push_back(zombie->Position());
    }
    return zombies;
}

// Cards out of view are dropped, so an index into this list need not match the card's place in
// Cards().
std::vector<Vec2> BeltCards() {
    std::vector<Vec2> points;
    for (const Ref<Object>& card : UIManager::instance()->UIGameplayCtr->mergeCardHerosCtr->Cards()) {
        if (IsInView(*card)) points.emplace_back(card->Position());
    }
    return points;
}

}  // namespace playtest::sight
