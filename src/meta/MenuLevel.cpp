/*
 * Drives the main menu around levelIndex, the chapter being looked at, which the arrow buttons
 * move between 0 and lastCompletedLevel. SetMenu runs on onMenuSet and reloads both from the saved
 * data; a move of the index redraws the title, the environment and the chest view. OnStartGame
 * hands the index to the game. The reward popup is a separate path: ShowReward animates it in, and
 * CloseRewardPopup animates it out and then calls OnRewardClosed.
 */
#include "meta/MenuLevel.h"

#include "base/EnvironmentController.h"
#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/scene/Object.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "framework/screens/UIManager.h"
#include "framework/widgets/UIItemList.h"
#include "meta/ProgressUIManager.h"
#include "meta/TabMenu.h"
#include "run/GameManager.h"
#include "run/tutorial/Tutorial.h"

using namespace engine;
using TemplateSystems::DataManager;
using UISystems::UIManager;

namespace {

constexpr int kEnvironmentCount = 3;
constexpr float kPopupFadeSeconds = 0.4f;
constexpr float kPopupScaleSeconds = 0.5f;
constexpr float kPopupFirstScale = 0.1f;
constexpr float kPopupLastScale = 0.6f;

}  // namespace

void MenuLevel::Wake() {
    UIManager::onMenuSet.Add(this, &MenuLevel::SetMenu);
    if (nextLevelButton) nextLevelButton->onClick.Add(this, &MenuLevel::OnNextLevel);
    if (previousLevelButton) previousLevelButton->onClick.Add(this, &MenuLevel::OnPreviousLevel);
    if (closeRewardButton) closeRewardButton->onClick.Add(this, &MenuLevel::CloseRewardPopup);
    rewardPopup->SetActive(false);
    canvasGroup->alpha = 0;
}

void MenuLevel::SetMenu() {
    textCoin->SetText(ToText(DataManager::GetCoins()));
    // Both start from the saved level, so the menu reopens on that chapter and forgets one browsed
    // to earlier.
    levelIndex = lastCompletedLevel = DataManager::Instance()->GetLevel();
    ShowChapter();
    // The main page must be open before its chests can be shown.
    tabMenu->InitTab();
    LoadProgressReward(levelIndex);
    ChangePreLevelBtnState();
    OnCheckShowTutorialMenu();
}

void MenuLevel::ShowChapter() {
    textLevel->SetText("Chapter " + ToText(levelIndex + 1));
    SetLevelBackGround();
}

void MenuLevel::OnNextLevel() {
    // With a saved level of 2 the index climbs 0, 1, 2, and a further press redraws nothing.
    if (levelIndex < lastCompletedLevel) {
        ++levelIndex;
        LOG_INFO("OnNextLevel: {}", levelIndex);
        ShowChapter();
        LoadProgressReward(levelIndex);
    }
    ChangePreLevelBtnState();
}

void MenuLevel::OnPreviousLevel() {
    if (levelIndex > 0) {
        --levelIndex;
        LOG_INFO("OnPreviousLevel: {}", levelIndex);
        ShowChapter();
        LoadProgressReward(levelIndex);
    }
    ChangePreLevelBtnState();
}

void MenuLevel::OnStartGame() {
    // Stored before onLoadGame is raised, so that whatever runs on that event can already read the
    // chosen chapter.
    GameManager::Instance()->SetCurrentLevelIndex(levelIndex);
    UIManager::onLoadGame.Raise();
    UIManager::instance()->SetGame();
    tabMenu->ResetTab();
    Tutorial::CompleteIfCurrent(TutorialStepID::Back_to_fight);
}

void MenuLevel::ShowReward(const List<Brenlo::UI::ItemInfo>& items) {
    if (rewardPopup) {
        // A close may still be running, and two sequences would pull the same alpha and scale in
        // opposite directions.
        Tweens::Kill(rewardPopup);
        rewardPopup->SetActive(true);
        rewardPopup->SetLocalScale(kPopupFirstScale);
        canvasGroup->alpha = 0;
        Sequence(rewardPopup)
            .Append(Tweens::Fade(*canvasGroup, 1, kPopupFadeSeconds))
            .Join(Tweens::Scale(*rewardPopup, 1.0f, kPopupScaleSeconds).SetEase(Ease::OutBack));
    }
    itemRewards->Setup(items, false);
}

void MenuLevel::CloseRewardPopup() {
    Tweens::Kill(rewardPopup);
    // Fade and shrink start together, so the sequence lasts as long as the longer one, 0.5
    // seconds.
    Sequence(rewardPopup)
        .Append(Tweens::Fade(*canvasGroup, 0, kPopupFadeSeconds).SetEase(Ease::InQuad))
        .Join(Tweens::Scale(*rewardPopup, kPopupLastScale, kPopupScaleSeconds).SetEase(Ease::InBack))
        .SetOwner(this)
        .OnComplete([this] {
            rewardPopup->SetActive(false);
            // The member is emptied before the call, so a callback may open another popup and set
            // OnRewardClosed anew without losing it.
            if (const Callback closed = std::exchange(OnRewardClosed, nullptr)) closed();
        });
}

void MenuLevel::LockMenuUI() {
    panelLockMenu->SetActive(true);
}

void MenuLevel::UnLockMenuUI() {
    panelLockMenu->SetActive(false);
}

void MenuLevel::SetBackground(int chapter) {
    // Chapters wrap round the list: with 4 backgrounds, chapter 6 shows number 2. An empty list
    // never enters the loop, so no remainder by zero is taken.
    for (int i = 0; i < backgrounds.Count(); ++i) backgrounds[i]->SetActive(i == chapter % backgrounds.Count());
}

void MenuLevel::ChangePreLevelBtnState() {
    if (previousLevelButton) previousLevelButton->Owner().SetActive(levelIndex > 0);
}

void MenuLevel::SetLevelBackGround() {
    // Chapters 0 to 4 use environments 0, 1, 2, 0, 1.
    Ostrel::EnvironmentController::Instance()->OnChangeEnvironment(levelIndex % kEnvironmentCount);
}

void MenuLevel::LoadProgressReward(int chapter) {
    if (progressUIManager) progressUIManager->ViewProgressRewardForLevel(chapter);
}

void MenuLevel::OnCheckShowTutorialMenu() {
    const DataManager& data = *DataManager::Instance();
    // The steps come strictly in this order. With Card_Menu done and Equipment still locked,
    // nothing starts, even if Talent is unlocked.
    if (!Tutorial::IsDone(TutorialStepID::Card_Menu)) {
        Tutorial::Start(TutorialStepID::Card_Menu);
    } else if (!Tutorial::IsDone(TutorialStepID::Equipment_Menu)) {
        if (data.IsFeatureUnlocked(FeatureKey::Equipment)) Tutorial::Start(TutorialStepID::Equipment_Menu);
    } else if (!Tutorial::IsDone(TutorialStepID::Talent_Menu)) {
        if (data.IsFeatureUnlocked(FeatureKey::Talent)) Tutorial::Start(TutorialStepID::Talent_Menu);
    }
}
