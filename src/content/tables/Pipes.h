#pragma once

#include "engine/core/Shared.h"

namespace Corvex {
struct GameConfig;
}
namespace TemplateSystems {
struct PipeShopConfig;
struct StonePatternData;
}  // namespace TemplateSystems

namespace content {

engine::Shared<TemplateSystems::PipeShopConfig> PipeShopTable();
engine::Shared<TemplateSystems::StonePatternData> StonePatternTable();
// The colours that pieces wear, and soldiers after their house.
void SetPipeRarityColors(Corvex::GameConfig& config);

}  // namespace content
