#pragma once

#include "data/CardEnums.h"
#include "data/EquipmentEnums.h"
#include "engine/core/Color.h"
#include "engine/core/List.h"

// The colour that stands for each rarity.
template <class Rarity>
struct RarityColorTable {
    struct RarityTypeColorPair {
        Rarity type{};
        engine::Color color;
    };

    // Transparent black for a rarity that has none.
    engine::Color GetColor(Rarity type) const {
        for (const RarityTypeColorPair& pair : colorMapping) {
            if (pair.type == type) return pair.color;
        }
        return engine::Colors::Clear;
    }

    engine::List<RarityTypeColorPair> colorMapping;
};

using RarityTypeColors = RarityColorTable<TemplateSystems::TypeRarity>;
using RarityTypeColorsHero = RarityColorTable<TemplateSystems::TypeRarityHero>;
