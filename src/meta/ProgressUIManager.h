/*
 * Offers a shortcut for each clear grade, which ends in UpdateProgressValue and so saves new
 * progress, while ViewProgressRewardForLevel works from the progress already saved.
 */
#pragma once

#include "data/ClearType.h"
#include "engine/scene/Component.h"

class UIProgressReward;

// The main menu's way into the chest view. `level` is a chapter's index.
class ProgressUIManager : public engine::Component {
public:
    engine::Ref<UIProgressReward> progressReward;

    void ViewProgressRewardForLevel(int level);
    void UpdateProgressValue(int level, float value);
    void SetProgressForClearType(int level, ClearType clearType);
    // Partial, full and perfect clears become progress 0, 0.5 and 1.
    void SetPartialClear(int level) { SetProgressForClearType(level, ClearType::PartialClear); }
    void SetFullClear(int level) { SetProgressForClearType(level, ClearType::FullClear); }
    void SetPerfectClear(int level) { SetProgressForClearType(level, ClearType::PerfectClear); }
};
