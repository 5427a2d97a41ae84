#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingIds.h"
#include "base/buildings/BuildingManager.h"
#include "base/buildings/SlotBuildingBehaviour.h"
#include "base/menu/UIBuildingItem.h"
#include "base/menu/UICraftBuildingPanel.h"
#include "content/scenes/SceneParts.h"
#include "content/tutorial/Lessons.h"
#include "content/tutorial/LineWords.h"
#include "content/tutorial/StarterLine.h"
#include "content/tutorial/StepBuilder.h"
#include "data/DataManager.h"
#include "engine/scene/Object.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/screens/UIManager.h"
#include "run/GameManager.h"
#include "run/hud/UIGameCtr.h"
#include "run/tutorial/Tutorial.h"
#include "run/tutorial/TutorialManager.h"
#include "run/waves/WaveSpawner.h"

using namespace engine;
using enum TutorialStepID;
using UISystems::UIManager;

namespace content {
namespace {

constexpr int kChapterIndex = 1;

UIGameCtr& Hud() {
    return *UIManager::instance()->UIGameplayCtr;
}

bool IsPanelOpen() {
    return Hud().craftBuildingPanel->canvasGroup->alpha > 0;
}

bool IsBuildPhaseBeforeWave(int waveIndex) {
    const GameManager& game = *GameManager::Instance();
    return *UIManager::gameState == UISystems::GameState::GAME && game.CurrentLevelIndex() == kChapterIndex &&
           game.CurrentPhase() == GamePhase::BuildPhase && game.waveSpawner->CurrentWaveIndex() + 1 == waveIndex;
}

// One building that the player is led to put up: ride to its slot, tap the hammer, pick it in the panel. Every step
// of the three can show the whole way, since the player may have quit halfway and be back at the spawn point.
struct Project {
    Ref<SlotBuildingBehaviour> slot;
    Shared<BuildingData> building;
    // The panel's tab that lists it.
    std::string tab;
    std::string rideText;
    std::string buildText;

    int Price() const { return building->GetCostUpgrade(1); }
    bool IsChosen() const { return BuildingManager::Instance()->CurrentActiceSlotInteractive == slot; }
    bool IsReached() const { return IsChosen() && Hud().buttonCrafting->IsActive(); }

    bool CanBeFinished() const {
        return slot->IsEmpty() && slot->model->IsActive() && BuildingManager::Instance()->CanAffordBuilding(Price()) &&
               (!IsPanelOpen() || IsChosen());
    }

    std::optional<TutorialCue> Cue(const Object& rider) const {
        if (!slot->IsEmpty()) return std::nullopt;
        if (IsPanelOpen()) return PanelCue();
        if (IsReached())
            return TutorialCue::Tap(*Hud().buttonCrafting, "Here we are.\nTap the " + Stress("hammer") + " to build.");
        // Any other slot on the way would tempt the player to spend the wood.
        if (Hud().buttonCrafting->IsActive()) Hud().ToggleButtonCrafting(false, nullptr);
        return TutorialCue::Ride(rider.Position(), slot->Owner().Position(), rideText);
    }

    std::optional<TutorialCue> PanelCue() const {
        const UICraftBuildingPanel& panel = *Hud().craftBuildingPanel;
        for (const Ref<UIBuildingItem>& card : panel.SpawnedItems()) {
            if (card->Owner().Name() == "Building" + building->ID)
                return TutorialCue::Tap(card->buildButton->Owner(), buildText, &card->Owner());
        }
        return TutorialCue::Tap(*panel.tabsparent->FindChild(tab), "Open this tab.");
    }

    StepDesign Step(const Object& rider) const {
        return {.cue = [*this, &rider] { return Cue(rider); },
                .canBeFinished = [*this] { return CanBeFinished(); },
                .rideTo = slot->Owner()};
    }

    // It ends on arrival, so it cannot start from an open panel.
    StepDesign RideStep(const Object& rider) const {
        StepDesign design = Step(rider);
        design.canBeFinished = [*this] { return CanBeFinished() && !IsPanelOpen() && !IsReached(); };
        design.closesIn = false;
        return design;
    }

    // It ends with a tap on the hammer, so neither can this.
    StepDesign HammerStep(const Object& rider) const {
        StepDesign design = Step(rider);
        design.canBeFinished = [*this] { return CanBeFinished() && !IsPanelOpen(); };
        return design;
    }

    // The tallest panel reaches nearly to the top bar.
    StepDesign PanelStep(const Object& rider) const {
        StepDesign design = Step(rider);
        design.wordsAt = Place::Top(StepBuilder::kWordsSize, {0, 60});
        return design;
    }
};

Project MakeProject(SceneParts& scene, int slotIndex, const std::string& buildingId) {
    return {.slot = scene.world->GetInChildren<BuildingManager>()->allBuildingSlots[slotIndex],
            .building = scene.data->buildingConfig->Find(&BuildingData::ID, buildingId)};
}

// The player needs the board as well before a fight, so these steps only point. They point at Fight only while the
// board sends soldiers, and otherwise say how to mend it.
StepDesign FightStep(const std::string& text) {
    const auto cue = [text]() -> std::optional<TutorialCue> {
        if (IsPanelOpen() || GameManager::Instance()->CurrentPhase() != GamePhase::BuildPhase) return std::nullopt;
        // The words could hide the hammer over a slot that the player has chosen to visit.
        const auto slot = BuildingManager::Instance()->CurrentActiceSlotInteractive;
        if (Hud().buttonCrafting->IsActive() && slot->IsEmpty()) return std::nullopt;
        if (std::optional<TutorialCue> piece = StarterLineCue()) return piece;
        const LineFault fault = FindLineFault();
        if (fault == LineFault::None) return TutorialCue::Tap(Hud().FightButton()->Owner(), text);
        if (fault == LineFault::BlockedEnd) Store::SetInt(kEndRuleSaidKey, 1);
        return TutorialCue::Wait(MendingWords(fault));
    };
    return {.cue = cue, .leavesFree = true};
}

void AddCastleSteps(StepBuilder& steps, const Object& rider, const Project& castle, const Project& house) {
    StepDesign first = castle.HammerStep(rider);
    first.canBeFinished = [castle, house, canStart = first.canBeFinished] {
        return canStart() && BuildingManager::Instance()->CanAffordBuilding(castle.Price() + house.Price());
    };
    steps.AddLevelStep(Tap_Build, first);

    // The house's slot appears only once the castle stands and the safe zone has grown.
    StepDesign second = castle.PanelStep(rider);
    second.cue = [castle, house, &rider] {
        const bool isRising = !castle.slot->IsEmpty() && !house.slot->model->IsActive();
        return isRising ? TutorialCue::Wait("Up it goes! A castle widens\nthe " + Stress("safe zone") + " around us.")
                        : castle.Cue(rider);
    };
    steps.AddLevelStep(Build_Base, second);
}

void PrepareField(TutorialStepID step) {
    if (step >= Tap_Build && step <= Start_Attack2) OfferStarterLine();
    // A ride offers only the slots taught so far. The rest come back before the second fight.
    if (step == Build_House || step == Build_Tower || step == Start_Attack3) {
        BuildingManager::Instance()->UpdateBuildingSlotsVisibility();
    }
}

}  // namespace

void AddBuildingLessons(SceneParts& scene, StepBuilder& steps) {
    Project castle = MakeProject(scene, 0, BuildingIds::Castle);
    castle.rideText = "We need a castle! " + Stress("Drag") + " on open\nground to ride to the circle.";
    castle.buildText = "Buildings cost wood.\nBuild the " + Stress("Castle") + ".";
    Project house = MakeProject(scene, 1, BuildingIds::House);
    house.tab = "HousesTab";
    house.rideText = "New land, new plots.\n" + Stress("Ride") + " to the next one.";
    house.buildText = "A " + Stress("Lumber House") + " brings in\nwood after every wave.";
    Project tower = MakeProject(scene, 2, BuildingIds::ArrowTower);
    tower.tab = "TowersTab";
    tower.rideText = "More are on their way.\n" + Stress("Ride") + " to the tower plot.";
    tower.buildText = "An " + Stress("Arrow Tower") + " shoots at\nanything that comes near.";

    const Object& rider = *scene.rider;
    AddCastleSteps(steps, rider, castle, house);
    steps.AddLevelStep(Build_House, house.RideStep(rider));
    steps.AddLevelStep(Build_House2, house.HammerStep(rider));
    steps.AddLevelStep(Build_House3, house.PanelStep(rider));
    steps.AddLevelStep(Start_Attack2, FightStep("Your troop line is ready.\nTap " + Stress("Fight") + "!"));
    steps.AddLesson({Tap_Build, Start_Attack2, [] { return IsBuildPhaseBeforeWave(0); }});

    // This slot lies high on the screen.
    const auto speakingLow = [](StepDesign design) {
        design.wordsAt = StepBuilder::kOverConveyor;
        return design;
    };
    steps.AddLevelStep(Build_Tower, speakingLow(tower.RideStep(rider)));
    steps.AddLevelStep(Build_Tower2, speakingLow(tower.HammerStep(rider)));
    steps.AddLevelStep(Build_Tower3, tower.PanelStep(rider));
    steps.AddLevelStep(Start_Attack3,
                       FightStep("Ride up to " + Stress("trees") + " for more wood.\nTap Fight when you are ready."));
    steps.AddLesson({Build_Tower, Start_Attack3, [] { return IsBuildPhaseBeforeWave(1); }});

    GameManager& game = *scene.game;
    game.OnCombatPhaseStart.Add(&game, [] { Tutorial::CompleteIfCurrent({Start_Attack2, Start_Attack3}); });
    TutorialManager::onTutorialStepStarted.Add(&game, PrepareField);
}

}  // namespace content
