/*
 * Gives each figure's portrait a name and a recipe: a function that builds the model under a given
 * object, and the view to picture it from. Register hands the pair to Sprites as a lambda, so no
 * picture is made here. RegisterHero adds a second name that leads to the same picture.
 */
#include "content/models/Portraits.h"

#include <functional>
#include <string>

#include "content/models/EnemyModels.h"
#include "content/models/RiderModels.h"
#include "content/models/TroopModels.h"
#include "engine/render/Portrait.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"

using namespace engine;

namespace content {
namespace {

using Sitter = std::function<void(Object&)>;

constexpr PortraitSettings kFriendView{.pixels = 320, .yaw = -18, .pitch = 8, .zoom = 1.04f};
constexpr PortraitSettings kFoeView{.yaw = -20, .pitch = 22, .zoom = 1.04f};
constexpr PortraitSettings kStandingView{.pixels = 640, .yaw = -18, .pitch = 8, .outline = 7};
constexpr PortraitSettings kMountedView{.pixels = 640, .yaw = -52, .pitch = 10, .outline = 7};

void Register(const std::string& name, const Sitter& sitter, const PortraitSettings& view) {
    // The lambda runs later, so it copies the sitter and the view that the references stand for.
    Sprites::Register("portraits/" + name, [=] { return MakePortrait(sitter, view); });
}

void RegisterHero(int id, const Sitter& sitter) {
    const std::string name = "hero_" + std::to_string(id);
    Register(name, sitter, kFriendView);
    // Looks the portrait up by name and does not make a second one.
    Sprites::Register("icons/Hero_" + std::to_string(id), [name] { return Sprites::Find("portraits/" + name); });
}

}  // namespace

void RegisterPortraits() {
    RegisterHero(0, AddStandingRiderModel);
    for (const TroopType type :
         {TroopType::Normal, TroopType::Bonk, TroopType::Tanker, TroopType::Speed, TroopType::Jump}) {
        // The number is the enum's own value, so none of these types may have the rider's 0, and
        // renumbering them would move the pictures to other names.
        RegisterHero(static_cast<int>(type), [type](Object& root) { AddSoldierModel(root, type); });
    }
    Register("hero_0_full", AddStandingRiderModel, kStandingView);
    Register("hero_0_mounted", AddMountedRiderModel, kMountedView);
    Register("guard", AddGuardModel, kFriendView);
    Register("archer", AddArcherModel, kFriendView);

    Register("enemy_Walker", AddWalkerModel, kFoeView);
    Register("enemy_Runner", AddRunnerModel, kFoeView);
    Register("enemy_Brute", AddBruteModel, kFoeView);
    Register("enemy_Bomber", AddBomberModel, kFoeView);
    Register("enemy_Spitter", AddSpitterModel, kFoeView);
    Register("enemy_Bat", AddBatModel, kFoeView);
    Register("enemy_Ogre", AddOgreModel, kFoeView);
    Register("enemy_Witch", AddWitchModel, kFoeView);
    Register("enemy_Abomination", AddAbominationModel, kFoeView);
}

}  // namespace content
