#pragma once

#include "data/tables/EquipmentInfoConfig.h"

// Draws equipment from the catalogue: first a tier by its percentage, then one of that tier's rows.
class EquipmentRandomizer {
public:
    struct RarityRate {
        TemplateSystems::TypeRarity Rarity{};
        float Rate = 0;
    };
    using Rows = engine::List<engine::Shared<EquipmentInfData>>;

    // What the rates leave of 100 goes to Common. A draw of a tier that has no rows adds nothing.
    static Rows GetRandomEquipmentsByRarity(const Rows& allEquipments, const engine::List<RarityRate>& rarityRates,
                                            int count);
    static engine::List<RarityRate> CreateDefaultRates();
};
