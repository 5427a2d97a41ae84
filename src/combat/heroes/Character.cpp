/*
 * Builds hero records and looks them up by type.
 */
#include "combat/heroes/Character.h"

using namespace engine;

namespace Corvex {

// Level and the three bonuses are not taken as arguments and start at zero, so a copy made this
// way carries no bonuses over.
Character::Character(std::string heroId, HeroeType heroType, engine::Prefab graphics, ::WeaponType weapon,
                     ::ElementType element, Rarity rarity)
    : id(std::move(heroId)),
      type(heroType),
      rarityType(rarity),
      prefab(std::move(graphics)),
      weaponType(weapon),
      elementType(element) {}

Shared<Character> CharactersDatabase::GetCharacter(HeroeType type) const {
    return characters.Find([type](const Shared<Character>& character) { return character->Type() == type; });
}

ElementType CharactersDatabase::GetElementType(HeroeType type) const {
    const Shared<Character> character = GetCharacter(type);
    // A type without a record counts as having no element.
    return character ? character->ElementType() : ElementType::None;
}

}  // namespace Corvex
