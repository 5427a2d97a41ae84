#pragma once

#include "engine/core/Shared.h"

namespace engine {
struct Sprite;
}

namespace content {

struct SceneParts;

// Fills the main menu's shell with its pages, chests and popups, and builds the new-hero screen.
void BuildMenuPages(SceneParts& scene);

// The steps of the above. `heroView` is the live picture that BuildHeroStage returns.
engine::Shared<engine::Sprite> BuildHeroStage(SceneParts& scene);
void BuildCardsPage(SceneParts& scene);
void BuildEquipmentPage(SceneParts& scene, const engine::Shared<engine::Sprite>& heroView);
void BuildTalentsPage(SceneParts& scene, const engine::Shared<engine::Sprite>& heroView);
void BuildChests(SceneParts& scene);
void BuildNewHeroScreen(SceneParts& scene);

}  // namespace content
