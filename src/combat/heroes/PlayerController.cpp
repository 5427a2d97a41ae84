/*
 * Creates, keeps and upgrades the heroes on the field. SummonHero, at a position, and SpawnOn, at
 * a slot, both look up the kind's record, copy the prefab and hand the two to Enlist, which lists
 * the hero, sets it up and tells the listeners. The record belongs to the kind and not to one
 * hero, so a spawn overwrites the rarity left there by an earlier one.
 */
#include "combat/heroes/PlayerController.h"

#include "combat/heroes/CharacterBehaviour.h"
#include "data/DataManager.h"
#include "data/HeroCardData.h"
#include "data/tables/HerosInfoConfig.h"
#include "engine/core/EnumName.h"
#include "engine/core/Fault.h"
#include "engine/core/Random.h"
#include "engine/render/VirtualCamera.h"
#include "run/conveyor/SlotBehavior.h"

using namespace engine;
using TemplateSystems::DataManager;

namespace Corvex {
namespace {

constexpr float kPercentPerCardLevel = 10;

// The fallback when the full calculation fails: the plain damage from the table, without a level
// bonus. With no data manager or no row the hero keeps the damage it had.
void ApplyDefaultStats(Combat::CharacterBehaviour& hero, const std::string& id) {
    const Ref<DataManager> data = DataManager::Instance();
    if (!data) return;
    const Shared<HerosInfoData> row = data->GetInfoDataHero(id);
    if (!row) {
        LOG_WARNING("No hero info found for id {}", id);
        return;
    }
    hero.SetDamage(row->Damage);
    LOG_ERROR("HP {} : ATK: {}", row->HP, row->Damage);
}

}  // namespace

Shared<Character> PlayerController::GetCharacter(HeroeType type) const {
    return database ? database->GetCharacter(type) : nullptr;
}

List<PlayerController::Hero> PlayerController::HeroesOf(HeroeType type) const {
    // Heroes destroyed since they were listed are passed over.
    return characters.Where([type](const Hero& hero) { return hero && hero->CharacterType() == type; });
}

PlayerController::Hero PlayerController::SummonMain() {
    return SummonHero(HeroeType::Main, slotMain->Position(), Rarity::Common);
}

void PlayerController::Reload() {
    const Hero hero = SummonMain();
    if (hero && cameraPlayer) cameraPlayer->follow = hero->Owner();
}

void PlayerController::ClearAllCharacters() {
    for (const Hero& hero : characters) {
        if (hero) hero->Owner().Destroy();
    }
    characters.clear();
}

PlayerController::Hero PlayerController::SummonHero(HeroeType type, Vec3 position, Rarity rarity) {
    // Fetched before anything is instantiated. The reference relies on the database keeping the
    // record alive, as the pointer returned by GetCharacter is gone after this statement.
    Character& record = *GetCharacter(type);
    Object& object = Instantiate(playerPrefab, {.position = position, .rotation = kNoRotation});
    object.SetName("[CHARACTER_" + EnumName(type) + "]");
    return Enlist(object, record, rarity);
}

void PlayerController::SpawnCharacter(Ref<SlotBehavior> slot, HeroeType type, Rarity rarity, const HeroCardData* card) {
    if (IsFullHeroes()) {
        LOG_ERROR("Cannot spawn more characters: all slots are full");
    } else {
        SpawnHeroAtSlot(slot, type, rarity, card);
    }
}

void PlayerController::SpawnHeroAtSlot(Ref<SlotBehavior> slot, HeroeType type, Rarity rarity,
                                       const HeroCardData* card) {
    if (!slot) {
        SpawnHeroInEmptySlot(type, rarity, card);
        // Counted here, which is why SpawnHeroInEmptySlot tells SpawnOn not to count. Calling that
        // method directly leaves the count alone.
        ++countSpawnHero;
        return;
    }
    if (!slot->IsEmpty()) {
        LOG_ERROR("Slot {} is not empty. Cannot spawn hero.", slot->Owner().Name());
        return;
    }
    SpawnOn(*slot, type, rarity, card, true);
}

void PlayerController::SpawnHeroInEmptySlot(HeroeType type, Rarity rarity, const HeroCardData* card) {
    if (const Ref<SlotBehavior> free = slots.Find([](const Ref<SlotBehavior>& slot) { return slot->IsEmpty(); })) {
        SpawnOn(*free, type, rarity, card, false);
    } else {
        LOG_WARNING("No empty slots available to spawn hero.");
    }
}

void PlayerController::SpawnOn(SlotBehavior& slot, HeroeType type, Rarity rarity, const HeroCardData* card,
                               bool counts) {
    Character& record = *GetCharacter(type);
    // Has to be written before Enlist, which works out the damage bonus from it. Without a card
    // the record keeps its level.
    if (card) record.Level = card->Level;
    const Object& place = slot.Owner();
    // The slot's object needs at least one child, as the hero hangs under the first. It still
    // stands at the slot's own position.
    Object& object = Instantiate(playerPrefab, {.parent = place.Children().front(), .position = place.Position()});
    if (counts) ++countSpawnHero;
    Enlist(object, record, rarity);
}

PlayerController::Hero PlayerController::Enlist(Object& object, Character& record, Rarity rarity) {
    // The order matters: the rarity goes into the record before Initialise receives it, and
    // OnCharacterSpawned comes last, when level and damage have been dealt with. Listeners
    // therefore hear OnCharacterUpgraded before OnCharacterSpawned.
    record.SetRarityType(rarity);
    const Hero hero = object.Get<Combat::CharacterBehaviour>();
    if (!hero) {
        LOG_ERROR("PlayerPrefab does not have CharacterBehaviour component");
        object.Destroy();
        return nullptr;
    }
    characters.Add(hero);
    hero->Initialise(record, object.Position());
    SetLevelCharacter(hero, rarity);
    ApplyEquipmentStats(*hero, record);
    OnCharacterSpawned.Raise(hero);
    return hero;
}

void PlayerController::ApplyEquipmentStats(Combat::CharacterBehaviour& hero, const Character& record) {
    try {
        const DataManager& data = *DataManager::Instance();
        const auto damage = static_cast<float>(data.GetInfoDataHero(record.Id())->Damage);
        // Level 1 and below earn nothing. Each level above that adds 10 percent of the table
        // damage, and the total is rounded up: damage 25 at level 2 gives 2.5, so 3.
        const auto levelsGained = static_cast<float>(std::max(record.Level - 1, 0));
        const int levelBonus = CeilToInt(damage * levelsGained * kPercentPerCardLevel / 100);
        // The bonus goes on top of the hero's attack, and a sum too large for an int stops at the
        // limit instead of overflowing.
        hero.SetDamage(SaturatingAdd(data.GetHeroAttack(record.Id()), levelBonus));
    } catch (const Fault& failure) {
        LOG_ERROR("Error applying stats for character {}: {}", record.Id(), failure.what());
        ApplyDefaultStats(hero, record.Id());
    }
}

List<PlayerController::Hero> PlayerController::HeroesToUpgrade(HeroeType type) const {
    const List<Hero> heroes = HeroesOf(type);
    if (heroes.empty()) LOG_WARNING("Cannot upgrade character of type {}: not found", EnumName(type));
    return heroes;
}

void PlayerController::UpgradeCharacter(HeroeType type) {
    const List<Hero> heroes = HeroesToUpgrade(type);
    if (!heroes.empty()) Upgrade(heroes.front());
}

bool PlayerController::UpgradeCharacter(HeroeType type, Rarity rarity) {
    const List<Hero> heroes = HeroesToUpgrade(type);
    if (heroes.empty()) return false;

    // Godlike never matches, so asking for that rarity returns false whatever heroes there are.
    const List<Hero> candidates = heroes.Where(
        [rarity](const Hero& hero) { return rarity != Rarity::Godlike && hero->Data()->RarityType() == rarity; });
    LOG_ERROR("UpgradeCharacter {} {} {}", EnumName(type), EnumName(rarity), candidates.Count());
    if (candidates.empty()) return false;
    Upgrade(Random::Pick(candidates));
    return true;
}

void PlayerController::Upgrade(Hero hero) {
    hero->UpgradeWeapon();
    OnCharacterUpgraded.Raise(hero);
}

void PlayerController::SetLevelCharacter(Hero hero, Rarity rarity) {
    // The rarity's enum value doubles as the weapon's level, so reordering the enum would change
    // the weapons.
    hero->UpgradeWeapon(static_cast<int>(rarity));
    OnCharacterUpgraded.Raise(hero);
}

}  // namespace Corvex
