/*
 * Turns a table of plots into building slots, each with a marker that the rider can touch, a
 * parent for the building and a construction site with a progress ring. The slots are collected in
 * a BuildingManager, which also gets a ready-built base to show behind the menu. BuildSlots then
 * hooks the tutorial to the start of a level and the hiding of the craft button to combat and the
 * menu. The world, game, rider and HUD must exist first.
 */
#include "content/scenes/Slots.h"

#include "base/buildings/BuildingManager.h"
#include "base/buildings/SlotBuildingBehaviour.h"
#include "base/menu/CharacterTriggerHandler.h"
#include "content/kit/Kit.h"
#include "content/models/BuildingModels.h"
#include "content/models/SceneryModels.h"
#include "content/prefabs/BuildingEffects.h"
#include "content/scenes/Field.h"
#include "content/scenes/SceneParts.h"
#include "content/tables/Buildings.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "framework/Layers.h"
#include "framework/Tags.h"
#include "framework/screens/UIManager.h"
#include "run/GameManager.h"
#include "run/hud/UIGameCtr.h"

using namespace engine;

namespace content {
namespace {

using namespace field;

struct Plot {
    const char* name;
    BuildingType type;
    // Becomes the slot's levelUnlockCondition. The table runs from 0 for the castle to 3 for the
    // outermost plots.
    int zoneLevel;
    Spot spot;
    float yaw = 0;
};

// The tutorial offers the first three in this order.
constexpr std::array kPlots{
    Plot{"CastleSlot", BuildingType::Base, 0, kCastleSlot},
    Plot{"FirstHouseSlot", BuildingType::Resource, 1, kFirstHouseSlot},
    Plot{"LeftTowerSlot", BuildingType::Tower, 1, kLeftTowerSlot},
    Plot{"RightTowerSlot", BuildingType::Tower, 1, kRightTowerSlot},
    Plot{"FirstBarracksSlot", BuildingType::Troop, 1, kFirstBarracksSlot},
    Plot{"SecondHouseSlot", BuildingType::Resource, 2, kSecondHouseSlot},
    Plot{"FrontWallSlot", BuildingType::Wall, 2, kFrontWallSlot},
    Plot{"FarRightTowerSlot", BuildingType::Tower, 2, kFarRightTowerSlot},
    Plot{"FarLeftTowerSlot", BuildingType::Tower, 2, kFarLeftTowerSlot},
    Plot{"SecondBarracksSlot", BuildingType::Troop, 3, kSecondBarracksSlot},
    Plot{"RightWallSlot", BuildingType::Wall, 3, kRightWallSlot, 90},
    Plot{"RearTowerSlot", BuildingType::Tower, 3, kRearTowerSlot},
};

// The trigger covers the pad and the doorstep. Any larger, and the rider could touch two slots at once.
const Vec3 kTriggerSize{1.6f, 2, 2.05f};
// With this centre the box runs from -1.325 to 0.725 in depth and from 0 to 2 in height. The
// doorstep at -1.15 lies just inside its front edge, so check both when moving either.
const Vec3 kTriggerCenter{0, 1, -0.3f};
const Vec3 kDoorstep{0, 0, -1.15f};

// Both markers and the trigger hang on one object, which is also the slot's model. Hiding that
// object therefore takes the trigger away with the picture.
void AddMarker(SlotBuildingBehaviour& slot) {
    Object& marker = slot.Owner().AddChild("Marker");
    marker.SetTag(Tags::SlotBuilder);
    slot.emptyMarker = AddSlotMarkerModel(marker).Owner();
    slot.emptyMarker->SetLocalScale(0.88f);
    slot.upgradeMarker = AddUpgradeMarkerModel(marker).Owner();
    slot.upgradeMarker->SetLocalPosition(kDoorstep);
    slot.upgradeMarker->SetLocalScale(0.68f);
    marker.SetLayer(Layers::Interactive);
    slot.Collider = marker.Add<BoxCollider>().SetSize(kTriggerSize).SetCenter(kTriggerCenter).SetTrigger();
    slot.model = marker;
}

SlotBuildingBehaviour& AddSlot(Object& parent, const Plot& plot) {
    Object& object = parent.AddChild(plot.name, plot.spot);
    auto& slot = object.Add<SlotBuildingBehaviour>();
    slot.slotBuildingType = plot.type;
    slot.levelUnlockCondition = plot.zoneLevel;
    slot.parentBuilding = object.AddChild("Plot");
    // Only the building's parent is turned. The marker, its trigger and the site keep the slot's
    // own direction, so the doorstep of the right wall, with its yaw of 90, stays on the same side
    // as the others.
    slot.parentBuilding->SetLocalEulerAngles(kUp * plot.yaw);
    // It rises when a building goes and again when the next one comes, which may follow at once.
    slot.disapearEffect = AddDustCloud(object, 2);
    slot.buildingEffect = AddWoodChips(object);
    AddMarker(slot);

    // The scaffold and the progress ring share this object, so the slot can show or hide them
    // together.
    Object& site = object.AddChild("BuildingSite");
    AddScaffoldModel(site).Owner().SetLocalScale(0.85f);
    slot.buildingSite = site;
    slot.buildingProgressSlider =
        AddProgressRing(AddWorldCanvas(site, "Progress", kDoorstep), "Ring", Place::Center({90, 90}));
    return slot;
}

// A glimpse of a grown base, for the menu to stand in front of.
Object& AddShowpiece(Object& world) {
    Object& showpiece = world.AddChild("Showpiece");
    AddCourtyardModel(showpiece);
    AddBuildingModel(showpiece.AddChild("Castle", {0, kCourtyardHeight, 0.3f}), BuildingLook::Castle, kBuildingLevels)
        .model->SetLocalScale(1.3f);
    // The pieces stand on the real slots' spots, so moving a slot in the field layout moves its
    // showpiece too. The house takes the castle's slot, as the castle here stands on the
    // courtyard.
    AddBuildingModel(showpiece.AddChild("LeftTower", kLeftTowerSlot), BuildingLook::ArrowTower, 2);
    AddBuildingModel(showpiece.AddChild("RightTower", kRightTowerSlot), BuildingLook::CannonTower, 2);
    AddBuildingModel(showpiece.AddChild("Barracks", kFirstBarracksSlot), BuildingLook::GuardBarracks, 2);
    AddBuildingModel(showpiece.AddChild("House", kCastleSlot), BuildingLook::House, kBuildingLevels);
    return showpiece;
}

}  // namespace

void BuildSlots(SceneParts& scene) {
    Object& slots = scene.world->AddChild("Slots");
    auto& manager = slots.Add<BuildingManager>();
    for (const Plot& plot : kPlots) manager.allBuildingSlots.Add(AddSlot(slots, plot));
    // The main slot is simply the first one, so the castle must stay at the head of kPlots.
    manager.slotMain = manager.allBuildingSlots.front();
    manager.firehall = AddShowpiece(*scene.world);
    // Runs at each level start and not while the scene is built, so the tutorial is set up anew
    // with the starting wood.
    scene.game->OnLevelStart.Add(&manager, [&manager] { manager.SetUpSilverTutorial(kStartingWood); });
    scene.rider->Add<CharacterTriggerHandler>();

    // A marker that is hidden under the rider never reports that he has left it.
    UIGameCtr& hud = *scene.hud;
    const auto hideCraftButton = [&hud] { hud.ToggleButtonCrafting(false, nullptr); };
    scene.game->OnCombatPhaseStart.Add(&hud, hideCraftButton);
    UISystems::UIManager::onMenuSet.Add(&hud, hideCraftButton);
}

}  // namespace content
