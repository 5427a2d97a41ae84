/*
 * Makes weighted random draws from a list of equipment rows. Each draw picks a tier from the rates
 * and then a row among those of that tier, and keeps no state between calls.
 */
#include "meta/equipment/EquipmentRandomizer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace engine;
using TemplateSystems::TypeRarity;

namespace {

TypeRarity DrawTier(const List<EquipmentRandomizer::RarityRate>& rates) {
    const float roll = Random::Range(0.0f, 100.0f);
    float sum = 0;
    // The rates are added up until they reach the roll. With 80 and 20, a roll of 85 passes the
    // first sum of 80 and stops at 100, on the second rate.
    for (const auto& rate : rates) {
        sum += rate.Rate;
        if (sum >= roll) return rate.Rarity;
    }
    return TypeRarity::Common;
}

}  // namespace

EquipmentRandomizer::Rows EquipmentRandomizer::GetRandomEquipmentsByRarity(const Rows& allEquipments,
                                                                           const List<RarityRate>& rarityRates,
                                                                           int count) {
    if (allEquipments.empty()) {
        LOG_ERROR("No equipment data available");
        return {};
    }
    Rows drawn;
    for (int i = 0; i < count; ++i) {
        const TypeRarity tier = DrawTier(rarityRates);
        const Rows ofTier = allEquipments.Where([tier](const auto& row) { return row->Rarity == tier; });
        // Nothing is taken out of the catalogue, so one row can be drawn several times.
        if (!ofTier.empty()) drawn.Add(Random::Pick(ofTier));
    }
    return drawn;
}

List<EquipmentRandomizer::RarityRate> EquipmentRandomizer::CreateDefaultRates() {
    return {{TypeRarity::Common, 80}, {TypeRarity::Rate, 20}};
}
