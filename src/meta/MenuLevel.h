#pragma once

#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class CanvasGroup;
class Label;
}  // namespace engine

namespace Brenlo::UI {
struct ItemInfo;
class UIItemList;
}  // namespace Brenlo::UI

class ProgressUIManager;
class TabMenu;

// The main menu: the saved coins, the choice of chapter, the Play button and the popup that shows a chest's rewards.
class MenuLevel : public engine::Component {
public:
    engine::Ref<engine::Label> textCoin;
    engine::Ref<TabMenu> tabMenu;
    // Covers the screen while a card screen must not be interrupted.
    engine::Ref<engine::Object> panelLockMenu;
    engine::Ref<engine::Label> textLevel;
    engine::Ref<engine::Button> nextLevelButton;
    engine::Ref<engine::Button> previousLevelButton;
    engine::Ref<ProgressUIManager> progressUIManager;
    engine::Ref<engine::Object> rewardPopup;
    engine::Ref<Brenlo::UI::UIItemList> itemRewards;
    engine::Ref<engine::Button> closeRewardButton;
    // The popup's.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::List<engine::Ref<engine::Object>> backgrounds;

    // Called once, when the reward popup has closed.
    engine::Callback OnRewardClosed;

    // The chosen chapter, from 0.
    int LevelIndex() const { return levelIndex; }

    void SetMenu();
    void OnNextLevel();
    void OnPreviousLevel();
    void OnStartGame();

    void ShowReward(const engine::List<Brenlo::UI::ItemInfo>& items);
    void CloseRewardPopup();
    void LockMenuUI();
    void UnLockMenuUI();

    void SetBackground(int chapter);
    void ChangePreLevelBtnState();
    void SetLevelBackGround();
    void LoadProgressReward(int chapter);
    void OnCheckShowTutorialMenu();

private:
    void Wake() override;

    void ShowChapter();

    int lastCompletedLevel = 0;
    int levelIndex = 0;
};
