#pragma once

#include <string>

#include "combat/heroes/WeaponType.h"
#include "data/CardEnums.h"
#include "data/ElementType.h"
#include "data/HeroeType.h"
#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "engine/scene/Prefab.h"

namespace Corvex {

// A kind of hero. Each hero on the field holds a copy of its own, in which its bonuses add up.
class Character {
public:
    using Rarity = TemplateSystems::TypeRarityHero;

    int Level = 0;
    // Shares added to its bullets' damage, cut from its weapon's delay, and added to its bullets' speed.
    float AttackPower = 0;
    float CooldownReduction = 0;
    float MoveSpeed = 0;

    Character() = default;
    Character(std::string heroId, HeroeType heroType, engine::Prefab graphics, ::WeaponType weapon,
              ::ElementType element, Rarity rarity);

    // Its row in the hero table.
    const std::string& Id() const { return id; }
    HeroeType Type() const { return type; }
    // Also its weapon's upgrade level.
    Rarity RarityType() const { return rarityType; }
    void SetRarityType(Rarity rarity) { rarityType = rarity; }
    // Its looks. The root carries a CharacterGraphics.
    const engine::Prefab& Prefab() const { return prefab; }
    ::WeaponType WeaponType() const { return weaponType; }
    ::ElementType ElementType() const { return elementType; }

private:
    std::string id;
    HeroeType type = HeroeType::Main;
    Rarity rarityType = Rarity::Common;
    engine::Prefab prefab;
    ::WeaponType weaponType = ::WeaponType::Crossbow;
    ::ElementType elementType = ::ElementType::None;
};

// Every kind of hero. Spawning one writes its rarity and level into the record here.
struct CharactersDatabase {
    engine::List<engine::Shared<Character>> characters;

    const engine::List<engine::Shared<Character>>& Characters() const { return characters; }
    // Null for a type that has no record.
    engine::Shared<Character> GetCharacter(HeroeType type) const;
    ElementType GetElementType(HeroeType type) const;
};

}  // namespace Corvex
