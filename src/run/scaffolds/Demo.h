#pragma once

#include "engine/scene/Component.h"

// Stands in for a game when the screens are tried out on their own: it counts the levels completed and pays for each.
class Demo : public engine::Component {
public:
    void SpawnLevel();
    void IncreaseLevelIndex(int starsCount);
    void AdvanceToNextLevel();
    void RetryLevel();
    void LoadLevel(int /*index*/) {}

    // Opens the win screen with a made-up reward.
    void ShowUIWin();
    void ShowUIGameOver();

private:
    void Start() override;

    int _currentLevelIndex = 0;
};
