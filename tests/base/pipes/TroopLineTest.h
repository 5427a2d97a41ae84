#pragma once

#include <string>

#include "base/pipes/PipeLine.h"
#include "base/pipes/PipeLineManager.h"
#include "base/pipes/PipeShopController.h"
#include "base/pipes/PipeShopItem.h"
#include "base/pipes/TilePipe.h"
#include "support/LevelTest.h"

// The first build phase of the real game, for a player who is past the tutorial.
class TroopLineTest : public LevelTest {
protected:
    using PipeLine = TemplateSystems::PipeLine;

    // A shop id and its quarter turns. At 0 a house opens up the screen, a straight runs up and down, a corner joins
    // below and left, and a T is closed below.
    struct Kind {
        const char* id;
        int rotation;
    };
    static constexpr Kind kHouseUp{"1", 0}, kHouseRight{"1", 1}, kHouseLeft{"1", 3};
    static constexpr Kind kUpright{"6", 0}, kAcross{"6", 1};
    static constexpr Kind kDownLeft{"7", 0}, kLeftUp{"7", 1}, kUpRight{"7", 2}, kRightDown{"7", 3};

    // The cameras and the HUD settle in this time.
    static constexpr float kOpeningSeconds = 5;

    explicit TroopLineTest(engine::Vec2 screenSize = {540, 960}) : LevelTest(screenSize) {
        Play({.waves = {{.enemyGroups = {Walkers(8, 1)}}, {.enemyGroups = {Walkers(1)}}}});
        game->Wait(kOpeningSeconds);
    }

    static TemplateSystems::PipeLineManager& Board() { return *TemplateSystems::PipeLineManager::Instance(); }
    static TemplateSystems::PipeShopController& Shop() { return *Board()._pipeShopController; }
    static engine::Ref<PipeLine> At(int row, int column) { return Board().GetTileAt(row, column)->pipe; }
    static engine::Ref<PipeLine> OnOffer(int slot) { return Shop().pipeShopItems[slot]->CurrentPipe(); }
    static int Gold() { return Level().PlayerCurrency(); }

    static PipeLine& Offer(int slot, Kind kind) {
        Shop().pipeShopItems[slot]->ClearPipe();
        return *Shop().CreatePipeInSlotWithRotation(slot, Shop().FindPipeDataById(kind.id), kind.rotation);
    }

    // Buys a piece onto a tile in no time, with gold that comes from nowhere.
    static PipeLine& Lay(Kind kind, int row, int column) {
        PipeLine& piece = Offer(0, kind);
        Level().InitGold(100);
        const engine::Vec3 finger = Board().GetTileAt(row, column)->GetPipePos() - engine::kForward * 0.65f;
        piece.OnDragStart(piece.Owner().Position());
        piece.OnDrag(finger);
        piece.OnDragEnd(finger);
        return piece;
    }

    static void EmptyBoard() {
        Board().ClearAll();
        Board().SetLevel(1);
    }

    // Also waits for any flight back or swap.
    void Drag(std::string_view from, std::string_view to) {
        game->Drag(from, to);
        game->Wait(0.2f);
    }
};
