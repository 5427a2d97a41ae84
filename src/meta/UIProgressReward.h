#pragma once

#include <array>

#include "data/ClearType.h"
#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"
#include "framework/widgets/ItemInfo.h"

namespace engine {
class Button;
class Image;
class Label;
class Slider;
class UiRect;
struct Sprite;
}  // namespace engine

class MenuLevel;
struct ProgressRewardConfig;
class UIRewardInfo;

// The chosen chapter's three chests, one for each grade of clear. `level` is a chapter's index.
class UIProgressReward : public engine::Component {
public:
    static constexpr int MILESTONE_COUNT = 3;
    // The notices that say a chapter before or after the shown one has a chest to open.
    static constexpr const char* kEarlierNotice = "ProgressReward_Prev";
    static constexpr const char* kLaterNotice = "ProgressReward_Next";

    enum class ChestState { Locked, Available, Collected };

    struct MilestoneChest {
        // What the tooltip hangs on.
        engine::Ref<engine::UiRect> rectTransform;
        engine::Ref<engine::Button> chestButton;
        engine::Ref<engine::Image> icon;
        // Switched on while the chest waits to be opened.
        engine::Ref<engine::Object> readyEffect;
        // By state.
        engine::List<engine::Shared<engine::Sprite>> chestSprites;
        ChestState state = ChestState::Locked;
        ClearType clearType = ClearType::None;
    };

    engine::Ref<MenuLevel> menuLevel;
    engine::Ref<engine::Slider> progressSlider;
    // From the partial clear's to the perfect clear's.
    std::array<MilestoneChest, MILESTONE_COUNT> milestoneChests;
    engine::Ref<UIRewardInfo> uiRewardInfo;
    engine::Ref<engine::Label> txtLongestSurvival;
    engine::Shared<ProgressRewardConfig> progressRewardConfig;

    void LoadProgressRewardForLevel(int level);
    // These three also save the value that they show.
    void SetProgressAndCheckRewards(int level, float value);
    void SetProgressForClearType(int level, ClearType clearType);
    void LoadProgressRewardConfig(int level);

    void OnChestClicked(int index);
    void CheckAndCollectAvailableMilestones();
    void OnCloseRewardPopup() { selectedMilestoneIndex = kNoChest; }

    static bool HasUncollectedRewards(int level);
    static ClearType GetClearTypeFromProgress(float progress);
    static float ConvertClearTypeToProgress(ClearType clearType);

private:
    static constexpr int kNoChest = -1;

    void Wake() override;

    void ShowProgress(int level, float progress);
    void UpdateProgressUI(int level, float progress);
    void SetChestState(MilestoneChest& chest, ChestState state);
    void ShowLongestSurvival();
    void ShowRewardPopup();
    void OnCollectReward(int level, const engine::List<Brenlo::UI::ItemInfo>& lines);
    void FinishInterruptedChest();
    void UpdateProgressRewardNotifications();

    int currentLevelIndex = 0;
    engine::List<bool> milestoneCollected = engine::List<bool>(MILESTONE_COUNT, false);
    // The chest whose popup is open.
    int selectedMilestoneIndex = kNoChest;
};
