#include "content/tables/Pipes.h"

#include "base/pipes/PipeShopConfig.h"
#include "base/pipes/StonePatternData.h"
#include "content/models/Palette.h"
#include "content/prefabs/PipePieces.h"
#include "data/tables/GameConfig.h"
#include "engine/render/Material.h"

using namespace engine;
using namespace TemplateSystems;

namespace content {

// The tutorial spends 50 of the start gold on "1", "6", "7", a reroll and another "6". What is left and the first
// wave's reward must then pay for "1" and two more "6".
Shared<PipeShopConfig> PipeShopTable() {
    using enum PipeLine::PipeType;
    const PipeData rows[] = {
        // id, piece, kind, price, weight
        {"1", HousePiece(TroopType::Normal), Pipe_HouseSpawner, 20, 0.8f},
        {"2", HousePiece(TroopType::Bonk), Pipe_HouseSpawner, 25, 0.8f},
        {"3", HousePiece(TroopType::Tanker), Pipe_HouseSpawner, 25, 0.8f},
        {"4", HousePiece(TroopType::Speed), Pipe_HouseSpawner, 25, 0.8f},
        {"5", HousePiece(TroopType::Jump), Pipe_HouseSpawner, 30, 0.8f},
        {"6", StraightPiece(), Pipe_I, 10, 3},
        {"7", CornerPiece(), Pipe_Corner, 5, 3},
        {"8", TeePiece(), Pipe_T, 6, 0.7f},
        {"9", CrossPiece(), Pipe_4, 8, 0.4f},
        {"10", GateCornerPiece(), Pipe_Corner, 15, 1},
    };
    const auto shop = MakeShared<PipeShopConfig>();
    for (const PipeData& row : rows) shop->availablePipes.Add(Share(row));
    return shop;
}

Shared<StonePatternData> StonePatternTable() {
    return Share(StonePatternData{{
        {"Boulder", {{2, 1}}},
        {"Two Corners", {{0, 3}, {3, 0}}},
        {"Pinch", {{1, 2}, {3, 1}}},
        {"Diagonal", {{0, 0}, {1, 1}, {3, 3}}},
        {"Back Wall", {{1, 3}, {2, 3}}},
        {"Pinwheel", {{0, 2}, {2, 3}, {3, 1}, {1, 0}}},
    }});
}

void SetPipeRarityColors(Corvex::GameConfig& config) {
    // No green and no pure red: on the board those tell a sound line from a faulty one.
    config.ColorWithRarity = {Color::Hex(0xffae42), Color::Hex(0x9fd4ff), Color::Hex(0xcf8aff),
                              Color::Hex(0xffe93d), Color::Hex(0xff7ab8), Color::Hex(0x4dfff0)};
    // Plumes and capes. The commonest soldiers are the bluest, so that an army reads as one against the zombies.
    for (const Color& color : {palette::kBlue, palette::kSky, Color::Hex(0xcf8aff), palette::kGold,
                               Color::Hex(0xff7ab8), Color::Hex(0x4dfff0)}) {
        config.MaterialRarity.Add(Material::Make({.accent = color, .glow = 0.3f}));
    }
    // The last is for pieces that never merge.
    config.ColorWithRarity.Add(Color::Hex(0xf5b866));
}

}  // namespace content
