#pragma once

#include <string>

#include "engine/core/List.h"
#include "engine/scene/Component.h"

struct WallLevelObject {
    int level = 0;
    engine::Ref<engine::Object> wallObject;
    std::string description;
};

// Shows the base's wall as it looks at the level that the player has bought.
class WallLevelController : public engine::Component {
public:
    // From the lowest level to the highest.
    engine::List<WallLevelObject> wallLevelObjects;
    bool autoUpdateOnStart = true;
    bool showDebugInfo = true;

    // Beyond the last entry it shows the last, and for a level that is left out, level 1.
    void ShowWallLevel(int level);
    // Also gives the base that level's health.
    void ShowCurrentWallLevel();
    void ShowNextWallLevel();
    void ShowPreviousWallLevel();
    void HideAllWalls();
    void ShowAllWalls() { SetAllActive(true); }

    int GetCurrentDisplayedLevel() const { return currentDisplayedLevel; }
    bool HasWallLevel(int level) const { return GetAvailableLevels().Contains(level); }
    engine::List<int> GetAvailableLevels() const;
    std::string GetWallLevelDescription(int level) const;
    // Reports the entries to the log.
    void ValidateSetup() const;

private:
    void Start() override;

    const WallLevelObject* EntryOf(int level) const;
    void SetAllActive(bool active);

    int currentDisplayedLevel = 1;
};
