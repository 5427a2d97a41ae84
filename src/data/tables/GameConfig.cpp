/*
 * Looks up a material by rarity index, checking the index before the list is read.
 */
#include "data/tables/GameConfig.h"

#include "engine/core/Log.h"

namespace Corvex {

engine::Shared<engine::Material> GameConfig::GetMaterialByRarity(int index) const {
    if (MaterialRarity.HasIndex(index)) return MaterialRarity[index];
    LOG_ERROR("Invalid rarity index: {}", index);
    return nullptr;
}

}  // namespace Corvex
