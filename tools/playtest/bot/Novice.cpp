#include "playtest/bot/Novice.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/Object.h"
#include "playtest/Driver.h"
#include "playtest/bot/Riding.h"
#include "playtest/bot/Sight.h"

namespace playtest {
namespace {

using namespace engine;

constexpr int kMostPieces = 3;
constexpr float kSettleSeconds = 0.2f;
constexpr float kPanelSeconds = 0.4f;
constexpr float kCastleSeconds = 4.5f;
// In world units.
constexpr float kSameDistance = 0.3f;
constexpr std::string_view kCastleId = "0";

bool HoldsAPiece(const Board& board, std::optional<int> tile) {
    return tile && board.tiles[*tile].piece;
}

// Free tiles next to a piece; on an empty board, any free tile.
std::vector<int> TilesBesideTheLine(const Board& board) {
    std::vector<int> beside;
    std::vector<int> free;
    for (int tile = 0; tile < kTileCount; ++tile) {
        if (!board.tiles[tile].IsFree()) continue;
        free.push_back(tile);
        const auto touches = [&](Side side) { return HoldsAPiece(board, Board::Neighbour(tile, side)); };
        if (touches(Side::North) || touches(Side::East) || touches(Side::South) || touches(Side::West)) {
            beside.push_back(tile);
        }
    }
    return beside.empty() ? free : beside;
}

std::optional<Offer> CheapestAffordable() {
    std::optional<Offer> cheapest;
    for (const Offer& offer : sight::ShopOffers()) {
        if (offer.price <= sight::Gold() && (!cheapest || offer.price < cheapest->price)) cheapest = offer;
    }
    return cheapest;
}

// The first button on the open panel whose price is not red; a red one cannot be pressed.
std::optional<Target> AffordableBuild(Driver& driver) {
    for (const Target& target : driver.Targets()) {
        if (target.object && target.object->Name() == "Build") return target;
    }
    return std::nullopt;
}

// The button sits on the card's price strip, which sits on the card.
bool BuildsTheCastle(const Target& button) {
    for (Ref<Object> holder = button.object->Parent(); holder; holder = holder->Parent()) {
        if (holder->Name() == "Building" + std::string(kCastleId)) return true;
    }
    return false;
}

}  // namespace

void Novice::BuyPieces() {
    for (int bought = 0; bought < kMostPieces; ++bought) {
        const std::optional<Offer> offer = CheapestAffordable();
        const std::vector<int> tiles = TilesBesideTheLine(sight::PipeBoard());
        if (!offer || tiles.empty()) return;
        const int tile = tiles[whim() % tiles.size()];
        driver.Drag(fmt::format("Shop{}Piece", offer->stall), "Tile_" + Board::Address(tile));
        driver.Wait(kSettleSeconds);
    }
}

void Novice::BuildNearest() {
    const std::vector<sight::Plot> plots = sight::OfferedPlots();
    if (plots.empty()) return;
    // Two plots the same way off look alike to a newcomer, who takes either.
    const Vec3 rider = sight::RiderPosition();
    const auto distance = [&](const sight::Plot& plot) { return Distance(Flat(plot.position), Flat(rider)); };
    const float nearest = distance(*std::ranges::min_element(plots, {}, distance));
    std::vector<sight::Plot> choices;
    std::ranges::copy_if(plots, std::back_inserter(choices),
                         [&](const sight::Plot& plot) { return distance(plot) < nearest + kSameDistance; });
    const sight::Plot plot = choices[whim() % choices.size()];
    RideTo(driver, plot.position);
    if (!driver.WaitUntil([this] { return driver.CanTouch("Craft"); }, kPanelSeconds)) return;
    driver.Tap("Craft");
    driver.Wait(kPanelSeconds);
    const std::optional<Target> button = AffordableBuild(driver);
    if (!button) {
        driver.Tap("CloseBuildPanel");
        return driver.Wait(kPanelSeconds);
    }
    driver.TapAt(button->point);
    // The castle's work opens further slots and levels, and the camera leaves to show them.
    driver.Wait(BuildsTheCastle(*button) ? kCastleSeconds : kPanelSeconds);
}

}  // namespace playtest
