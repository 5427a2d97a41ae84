/*
 * Shows one wall at a time by hiding all of them and switching on the one whose entry matches the
 * level. A level above the last entry shows the last wall, and a level without an object falls
 * back to level 1. ShowCurrentWallLevel also sets the base's health; the other methods change only
 * what is seen. Next and previous count from the player's wall level, not from the one displayed.
 */
#include "base/WallLevelController.h"

#include "combat/BaseDamageableEntity.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "run/GameManager.h"

using namespace engine;
using TemplateSystems::DataManager;

void WallLevelController::Start() {
    if (autoUpdateOnStart) ShowWallLevel(*DataManager::WALL_LEVEL);
}

void WallLevelController::ShowWallLevel(int level) {
    if (showDebugInfo) LOG_INFO("WallLevelController: Showing wall level {}", level);
    SetAllActive(false);

    // Takes the last entry as the highest, so the list must be in rising order. With entries 1 to
    // 5, level 8 shows 5, and 5 is what currentDisplayedLevel records.
    if (!wallLevelObjects.empty()) level = std::min(level, wallLevelObjects.back().level);
    if (const WallLevelObject* entry = EntryOf(level); entry && entry->wallObject) {
        entry->wallObject->SetActive(true);
        currentDisplayedLevel = level;
        if (showDebugInfo) LOG_INFO("WallLevelController: Activated wall level {} - {}", level, entry->description);
        return;
    }

    LOG_WARNING("WallLevelController: No wall object found for level {}", level);
    // Found by its level number, not by its place in the list.
    if (const WallLevelObject* first = EntryOf(1); first && first->wallObject) first->wallObject->SetActive(true);
    currentDisplayedLevel = 1;
}

void WallLevelController::ShowCurrentWallLevel() {
    ShowWallLevel(*DataManager::WALL_LEVEL);
    // Both managers are used without a check, so they must exist by now; UpgradeWall waits for
    // them before it calls this.
    const auto health = static_cast<float>(DataManager::Instance()->GetCurrentWallHP());
    GameManager::Instance()->baseDamageableEntity->Initialize(health, false);
}

void WallLevelController::ShowNextWallLevel() {
    // Saturating, so the largest int does not overflow; ShowWallLevel then brings the level down
    // to the last entry.
    ShowWallLevel(SaturatingAdd(*DataManager::WALL_LEVEL, 1));
}

void WallLevelController::ShowPreviousWallLevel() {
    // At level 1 this shows level 1 again.
    ShowWallLevel(std::max(*DataManager::WALL_LEVEL - 1, 1));
}

void WallLevelController::HideAllWalls() {
    SetAllActive(false);
    // Zero stands for no wall shown.
    currentDisplayedLevel = 0;
}

void WallLevelController::SetAllActive(bool active) {
    for (const WallLevelObject& entry : wallLevelObjects) {
        if (entry.wallObject) entry.wallObject->SetActive(active);
    }
}

const WallLevelObject* WallLevelController::EntryOf(int level) const {
    // The first match wins if two entries share a level. The pointer leads into the list and holds
    // only while the list is unchanged.
    const auto found = std::ranges::find(wallLevelObjects, level, &WallLevelObject::level);
    return found == wallLevelObjects.end() ? nullptr : &*found;
}

List<int> WallLevelController::GetAvailableLevels() const {
    List<int> levels;
    for (const WallLevelObject& entry : wallLevelObjects) {
        // An entry without an object is left out, since ShowWallLevel could not show it.
        if (entry.wallObject) levels.Add(entry.level);
    }
    return levels;
}

std::string WallLevelController::GetWallLevelDescription(int level) const {
    const WallLevelObject* entry = EntryOf(level);
    return entry ? entry->description : "No description available";
}

void WallLevelController::ValidateSetup() const {
    LOG_INFO("=== WallLevelController Validation ===");
    if (wallLevelObjects.empty()) LOG_ERROR("No wall level objects configured!");
    for (const WallLevelObject& entry : wallLevelObjects) {
        if (entry.wallObject) {
            LOG_INFO("Level {}: {} - {}", entry.level, entry.wallObject->Name(), entry.description);
        } else {
            // For such a level ShowWallLevel puts up the wall of level 1 instead.
            LOG_ERROR("Level {}: no wall object assigned!", entry.level);
        }
    }
}
