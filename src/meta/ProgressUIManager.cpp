/*
 * Passes requests on to the chest view, or drops them when none is assigned, and turns a clear
 * grade into a progress value first.
 */
#include "meta/ProgressUIManager.h"

#include "meta/UIProgressReward.h"

void ProgressUIManager::ViewProgressRewardForLevel(int level) {
    if (progressReward) progressReward->LoadProgressRewardForLevel(level);
}

void ProgressUIManager::UpdateProgressValue(int level, float value) {
    if (progressReward) progressReward->SetProgressAndCheckRewards(level, value);
}

void ProgressUIManager::SetProgressForClearType(int level, ClearType clearType) {
    UpdateProgressValue(level, UIProgressReward::ConvertClearTypeToProgress(clearType));
}
