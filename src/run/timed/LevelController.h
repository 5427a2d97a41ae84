#pragma once

#include <string>

#include "engine/core/Static.h"
#include "run/timed/LevelsDatabase.h"

class BaseEnemyBehavior;
struct EquipmentInfData;
struct HeroCardData;
class UILevelComplete;

// Loads a timed chapter into the room, and settles what its loss or win pays.
class LevelController {
public:
    using Equipment = engine::List<engine::Shared<EquipmentInfData>>;

    static inline engine::Static<engine::Shared<LevelsDatabase>> levelsDatabase;

    static void Initialise();
    static const engine::Shared<LevelData>& CurrentChapterData() { return *currentChapterData; }
    static std::string GetCurrentAreaText();

    static void StartGameplay(int levelIndex);
    static void LoadChapter();
    static void StartSpawningEnemies();
    static void LoadCurrentLevel();

    static void OnEnemyKilled(BaseEnemyBehavior& enemy);
    static void OnFailLevel();
    static void OnWinLevel();
    // Records the chapter's result unless a better one is saved. Less than half of it counts for nothing.
    static void UpdateProgressReward(float progress, bool hasComplete);
    static void UpdateLongestSurvival();
    static Equipment GetLevelRewards();
    // Opens the next chapter, if this was the furthest.
    static void OnNextLevel();

private:
    static int ChapterSeconds() { return CurrentChapterData()->totalLevelTime / 1000; }
    static void PayOut(UILevelComplete& screen, const Equipment& equipment,
                       const engine::List<engine::Shared<HeroCardData>>& cards, bool hasComplete);

    static inline engine::Static<engine::Shared<LevelData>> currentChapterData;
    static inline engine::Static<int> currentChapterIndex;
};
