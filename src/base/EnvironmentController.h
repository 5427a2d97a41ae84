#pragma once

#include "engine/core/List.h"
#include "framework/Singletons.h"

class TreeInteractiveBehaviour;

namespace Ostrel {

// Shows the landscape of a chapter, and regrows the trees for each level.
class EnvironmentController : public MonoSingleton<EnvironmentController> {
public:
    engine::List<engine::Ref<engine::Object>> environments;
    engine::List<engine::Ref<TreeInteractiveBehaviour>> trees;

    // For the start of a level. The landscapes repeat.
    void ToggleEnvironmentByLevelIndex(int levelIndex);
    // For the menu's backdrop. An index outside the list shows none.
    void OnChangeEnvironment(int levelIndex);
    void ResetAllTree();
};

}  // namespace Ostrel
