/*
 * Maps equipment tiers, card rarities and elements to what marks them on the screen. Both rarity
 * tables draw on the same five colours, so a change to one of these recolours gear and cards
 * together. The element table stands apart, with colours, icons and labels of its own.
 */
#include "content/tables/Rarities.h"

#include "data/tables/ConfigElemental.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace content {
namespace {

constexpr Color kCommon = Color::Hex(0xA9B7CC);
constexpr Color kRare = Color::Hex(0x45A8FF);
constexpr Color kEpic = Color::Hex(0xB968FF);
constexpr Color kLegendary = Color::Hex(0xFFB62E);
constexpr Color kHighest = Color::Hex(0xFF5266);

}  // namespace

// Steps within a family share a colour: Epic, Epic1 and Epic2 all show kEpic, so eleven tiers come
// down to five colours and something else has to tell the steps apart.
Shared<RarityTypeColors> EquipmentColorTable() {
    using enum TemplateSystems::TypeRarity;
    return Share(RarityTypeColors{{
        {Common, kCommon},
        {Rate, kRare},
        {Epic, kEpic},
        {Epic1, kEpic},
        {Epic2, kEpic},
        {Legenrary, kLegendary},
        {Legenrary1, kLegendary},
        {Legenrary2, kLegendary},
        {Immortal, kHighest},
        {Immortal1, kHighest},
        {Immortal2, kHighest},
    }});
}

// Here each rarity has a colour to itself.
Shared<RarityTypeColorsHero> CardColorTable() {
    using enum TemplateSystems::TypeRarityHero;
    return Share(RarityTypeColorsHero{
        {{Common, kCommon}, {Rare, kRare}, {Epic, kEpic}, {Legendary, kLegendary}, {Godlike, kHighest}}});
}

Shared<Corvex::ConfigElemental> ElementTable() {
    const auto table = MakeShared<Corvex::ConfigElemental>();
    table->elementData = {
        {ElementType::Fire, Sprites::Get("icons/element_fire"), Color::Hex(0xFF7038), "Fire"},
        {ElementType::Ice, Sprites::Get("icons/element_ice"), Color::Hex(0x7FDBFF), "Ice"},
        {ElementType::Electric, Sprites::Get("icons/element_electric"), Color::Hex(0xFFE14D), "Electric"},
        {ElementType::Wind, Sprites::Get("icons/element_wind"), Color::Hex(0x7BE3A4), "Wind"},
    };
    return table;
}

}  // namespace content
