/*
 * Decides what the stalls hold, at the start of a build phase and after a paid reroll. SetupShop
 * resets both counters and RefreshShop raises countReroll; both then call GenerateShopPipes, which
 * clears the stalls and takes the tutorial offer, the opening offer or a random one. Each way ends
 * in CreatePipeInSlotWithRotation, where MakePipe builds the piece and the stall takes it over.
 * GivePipe uses MakePipe too, but lays the piece straight on a tile.
 */
#include "base/pipes/PipeShopController.h"

#include <array>

#include "base/pipes/Discard.h"
#include "base/pipes/PipeLineManager.h"
#include "base/pipes/PipeShopItem.h"
#include "base/pipes/TilePipe.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/screens/UIManager.h"
#include "run/GameManager.h"
#include "run/hud/UIGameCtr.h"
#include "run/tutorial/Tutorial.h"

using namespace engine;

namespace TemplateSystems {
namespace {

using enum TutorialStepID;
using PipeType = PipeLine::PipeType;

constexpr int kRerollPriceStep = 2;
// After four random offers in a row without a house, the fifth starts with one, provided that a
// house is available.
constexpr int kRollsBeforeForcedHouse = 4;
// Twins share kind and rotation, whatever their ids: two houses of different heroes turned the
// same way count as twins.
constexpr int kMostTwinsInOffer = 2;
constexpr int kDrawsPerSlot = 10;
constexpr float kQuarterTurn = 90;

// What the stalls hold while a tutorial step runs.
struct TutorialOffer {
    struct Piece {
        const char* id;
        int rotation;
        TutorialStepID draggedIn;
    };

    TutorialStepID step;
    std::array<Piece, 3> pieces;
};

// One piece for each of the first three stalls, with its rotation in quarter turns. The first
// entry whose step is running is used.
constexpr TutorialOffer kTutorialOffers[] = {
    {Tutorial_Begin, {{{"6", 1, Pick_Pipe_1}, {"7", 1, Pick_Pipe_2}, {"1", 1, Tutorial_Begin}}}},
    {Reroll, {{{"7", 1, None}, {"7", 1, None}, {"6", 0, Pick_Pipe_3}}}},
    {Merge_Pipe_1, {{{"1", 1, Merge_Troop}, {"6", 1, Merge_Pipe_2}, {"6", 0, Merge_Pipe_1}}}},
};

}  // namespace

void PipeShopController::Start() {
    // Must come first: InitializeShopItems goes on to SetupShop, which writes the reroll price
    // through hud.
    hud = UISystems::UIManager::instance()->UIGameplayCtr;
    InitializeShopItems();
    hud->RollButton()->onClick.Add(this, &PipeShopController::RefreshShop);
    GameManager::Instance()->OnBuildPhaseStart.Add(this, &PipeShopController::SetupShop);
    GameManager::OnResourceUpdated.Add(this, &PipeShopController::Instance_OnResourceUpdated);
}

void PipeShopController::InitializeShopItems() {
    if (pipeShopItems.empty()) {
        LOG_WARNING("No pipe shop items found!");
        return;
    }
    for (const Ref<PipeShopItem>& slot : pipeShopItems) {
        if (slot) slot->Initialize();
    }
    SetupShop();
}

void PipeShopController::SetupShop() {
    // Zero has to be set before the offer is made, since GenerateShopPipes takes it as the sign
    // for the opening offer.
    countReroll = 0;
    consecutiveRollsWithoutHouseSpawner = 0;
    GenerateShopPipes();
    UpdateRerollUI();
}

void PipeShopController::RefreshShop() {
    // The price is taken before the count goes up, so with a refreshCost of 5 the rerolls cost 5,
    // 7, 9 and so on. Without enough gold the offer and the count stay as they are.
    if (!GameManager::Instance()->TrySpendGold(RerollPrice())) return;
    ++countReroll;
    GenerateShopPipes();
    UpdateRerollUI();
    // Completed last, because GenerateShopPipes finds the tutorial's offer by the step that is
    // still running.
    Tutorial::CompleteIfCurrent(Reroll);
}

int PipeShopController::RerollPrice() const {
    return (shopConfig ? shopConfig->refreshCost : 0) + kRerollPriceStep * countReroll;
}

void PipeShopController::UpdateRerollUI() {
    UpdateRerollCostUI(GameManager::Instance()->PlayerCurrency());
}

void PipeShopController::UpdateRerollCostUI(int playerGold) {
    ShowPrice(*hud->TextCurrencyReroll(), RerollPrice(), playerGold);
}

void PipeShopController::ClearAllShopPipes() {
    for (const Ref<PipeShopItem>& slot : pipeShopItems) {
        if (slot) slot->ClearPipe();
    }
}

void PipeShopController::GenerateShopPipes() {
    if (!shopConfig) {
        LOG_ERROR("No shop config assigned to pipe shop controller!");
        return;
    }
    if (shopConfig->GetAvailablePipes().empty()) {
        LOG_ERROR("No available pipes in shop config!");
        return;
    }
    // Cleared only after both checks, so a missing config or an empty choice leaves the old offer
    // standing. The draws below rely on the second check for a list that is not empty.
    ClearAllShopPipes();
    if (GenerateTutorialShopPipes()) return;
    countReroll > 0 ? GenerateRandomShopPipes() : GenerateInitialShopPipes();
}

// Returns true once a step's offer has been laid out, which keeps the normal offers from
// overwriting it. An id that is not available leaves its stall empty.
bool PipeShopController::GenerateTutorialShopPipes() {
    for (const TutorialOffer& offer : kTutorialOffers) {
        if (!Tutorial::IsRunning(offer.step)) continue;
        int slot = 0;
        for (const TutorialOffer::Piece& piece : offer.pieces) {
            CreatePipeInSlot(slot++, FindPipeDataById(piece.id), piece.rotation, piece.draggedIn);
        }
        return true;
    }
    return false;
}

// One straight is picked and laid out twice, each copy with its own random rotation. Stalls after
// the third stay empty until a reroll.
void PipeShopController::GenerateInitialShopPipes() {
    const Shared<PipeData> house = FindPipeDataByType(PipeType::Pipe_HouseSpawner);
    const Shared<PipeData> straight = FindPipeDataByType(PipeType::Pipe_I);
    if (!house || !straight) {
        LOG_WARNING("Could not find required pipe types for initial setup. Using random generation.");
        GenerateRandomShopPipes();
        return;
    }
    int slot = 0;
    for (const Shared<PipeData>& piece : {house, straight, straight}) {
        CreatePipeInSlot(slot++, piece, kRandomRotation, None);
    }
}

void PipeShopController::GenerateRandomShopPipes() {
    pipeTypeRotationCount.clear();
    // A forced house takes stall 0, so the loop below begins at 1 and cannot overwrite it.
    const bool forced = consecutiveRollsWithoutHouseSpawner >= kRollsBeforeForcedHouse && ForceHouseSpawner();

    bool houseOffered = forced;
    for (int slot = forced ? 1 : 0; slot < pipeShopItems.Count(); ++slot) {
        if (pipeShopItems[slot] && FillSlotAtRandom(slot)) houseOffered = true;
    }
    // One house anywhere in the offer restarts the count.
    consecutiveRollsWithoutHouseSpawner = houseOffered ? 0 : consecutiveRollsWithoutHouseSpawner + 1;
}

bool PipeShopController::ForceHouseSpawner() {
    const Shared<PipeData> house = FindPipeDataByType(PipeType::Pipe_HouseSpawner);
    if (!house || pipeShopItems.empty()) return false;
    const int rotation = GetRandomIndex(house->pipeType);
    CreatePipeInSlot(0, house, rotation, None);
    // The tally was cleared just before, so this is the first entry, and the random draws for the
    // other stalls count the house as a twin.
    OffersOf(*house, rotation) = 1;
    return true;
}

// Draws a piece and a rotation together and redraws while that pair is already there twice. If two
// straights with rotation 0 are on offer, a third is refused, but one with rotation 1 passes.
// After ten refusals the next draw is taken without looking at the tally.
bool PipeShopController::FillSlotAtRandom(int slotIndex) {
    const auto draw = [this] { return shopConfig->GetRandomPipes(1, playerLevel).front(); };
    for (int attempt = 0; attempt < kDrawsPerSlot; ++attempt) {
        const Shared<PipeData> piece = draw();
        const int rotation = GetRandomIndex(piece->pipeType);
        int& offers = OffersOf(*piece, rotation);
        if (offers >= kMostTwinsInOffer) continue;
        ++offers;
        CreatePipeInSlotWithRotation(slotIndex, piece, rotation);
        return piece->IsSpawner();
    }

    // A third twin is better than an empty stall.
    const Shared<PipeData> piece = draw();
    CreatePipeInSlot(slotIndex, piece, kRandomRotation, None);
    return piece->IsSpawner();
}

int& PipeShopController::OffersOf(const PipeData& pipeData, int rotation) {
    // A pair not seen in this offer yet starts at 0, as the map creates its entry here. The
    // reference lets callers change the tally directly.
    return pipeTypeRotationCount[fmt::format("{}_{}", EnumName(pipeData.pipeType), rotation)];
}

void PipeShopController::CreatePipeInSlot(int slotIndex, Shared<PipeData> pipeData, int indexRotate,
                                          TutorialStepID tutorial) {
    if (const Ref<PipeLine> piece = CreatePipeInSlotWithRotation(slotIndex, pipeData, indexRotate)) {
        piece->tutorial = tutorial;
    }
}

Ref<PipeLine> PipeShopController::CreatePipeInSlotWithRotation(int slotIndex, Shared<PipeData> pipeData,
                                                               int rotationIndex) {
    // Checked before the piece is built, so none is left in the scene without a stall to hold it.
    if (!pipeShopItems.HasIndex(slotIndex) || !pipeShopItems[slotIndex]) return nullptr;
    const Ref<PipeLine> piece = MakePipe(pipeData, rotationIndex);
    if (piece) pipeShopItems[slotIndex]->SetPipe(*piece, pipeData);
    return piece;
}

Ref<PipeLine> PipeShopController::GivePipe(const std::string& id, int rotationIndex, TilePipe& tile) {
    const Shared<PipeData> pipeData = FindPipeDataById(id);
    // The tile is looked at first, so an occupied one or a stone causes no piece to be made.
    const Ref<PipeLine> piece = tile.HasPipe() || tile.IsStone() ? nullptr : MakePipe(pipeData, rotationIndex);
    if (!piece) return nullptr;
    // Without the shop's data, as it was never paid for: the trash gives nothing back for it.
    PipeLineManager& board = *PipeLineManager::Instance();
    board.AddPipe(piece);
    tile.PlacePipe(piece);
    piece->OnPlace.Add(&board, &PipeLineManager::CheckAndConnectPaths);
    return piece;
}

// Null without data, without a template, or when the template has no PipeLine. In the last case
// the object already exists and has to be discarded.
Ref<PipeLine> PipeShopController::MakePipe(const Shared<PipeData>& pipeData, int rotationIndex) const {
    if (!pipeData || !pipeData->pipeTemplate) return nullptr;
    Object& object = Instantiate(pipeData->pipeTemplate);
    const Ref<PipeLine> piece = object.Get<PipeLine>();
    if (!piece) {
        Discard(object);
        return nullptr;
    }

    // An index of 3 gives 270 degrees. A random one depends on the piece's own kind.
    piece->IndexRotation = rotationIndex == kRandomRotation ? GetRandomIndex(piece->pipeType) : rotationIndex;
    object.SetLocalEulerAngles({0, kQuarterTurn * piece->IndexRotation, 0});
    piece->OnStart();
    // Set after OnStart so that it has the last word: the path check skips a house that is not
    // placed.
    piece->isPlaced = false;
    return piece;
}

Shared<PipeData> PipeShopController::FindPipeDataById(const std::string& id) const {
    return shopConfig->GetAvailablePipes().Find([&](const Shared<PipeData>& pipe) { return pipe->id == id; });
}

// Picks from the matching pieces without regard to spawnWeight. For houses the choice is already
// limited to the heroes on offer.
Shared<PipeData> PipeShopController::FindPipeDataByType(PipeType type) const {
    const PipeDataList found =
        shopConfig->GetAvailablePipes().Where([&](const Shared<PipeData>& pipe) { return pipe->pipeType == type; });
    return found.empty() ? nullptr : Random::Pick(found);
}

// Gives 0 or 1 for a straight and 0 to 3 for the others.
int PipeShopController::GetRandomIndex(PipeType type) {
    // A straight looks the same after half a turn.
    return Random::Range(0, type == PipeType::Pipe_I ? 2 : 4);
}

}  // namespace TemplateSystems
