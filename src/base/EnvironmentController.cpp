/*
 * Switches on the landscape at one index and the others off, and resets the trees when a level
 * starts.
 */
#include "base/EnvironmentController.h"

#include "base/TreeInteractiveBehaviour.h"

namespace Ostrel {

void EnvironmentController::ToggleEnvironmentByLevelIndex(int levelIndex) {
    ResetAllTree();
    // Adding the count brings negative indices into range: of 3 landscapes, -1 gives 2. An empty
    // list must not reach the remainder.
    if (const int count = environments.Count()) OnChangeEnvironment((levelIndex % count + count) % count);
}

void EnvironmentController::OnChangeEnvironment(int levelIndex) {
    for (int i = 0; i < environments.Count(); ++i) {
        if (environments[i]) environments[i]->SetActive(i == levelIndex);
    }
}

void EnvironmentController::ResetAllTree() {
    for (const auto& tree : trees) {
        if (tree) tree->Init();
    }
}

}  // namespace Ostrel
