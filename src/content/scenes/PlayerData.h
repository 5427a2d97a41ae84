#pragma once

namespace TemplateSystems {
class DataManager;
}

namespace content {

struct SceneParts;

// Gives a data manager that has not woken yet all of the game's tables.
void SetTables(TemplateSystems::DataManager& data);
// It must come first in the scene: others read the saved state as they wake.
void BuildDataManager(SceneParts& scene);

}  // namespace content
