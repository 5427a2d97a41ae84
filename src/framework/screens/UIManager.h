#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "engine/core/Static.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
class Image;
class ParticleSystem;
class Slider;
class Label;
}  // namespace engine

enum class TutorialStepID;
class MenuGame;
class MenuLevel;
class UIGameCtr;
class UILevelComplete;
class UILoading;
class UIMenuPause;
class UIRewardHero;

namespace UISystems {

enum class GameState {
    MENU,
    MENUGAME,
    GAME,
    MENUPAUSE,
    LEVELCOMPLETE,
    GAMEOVER,
    SETTINGS,
    SHOP,
    NOTIBOX,
    TUTORIAL,
    LOADING,
    REWARDITEM,
};

// Owns the game's screens: showing one fades the others out. Its static events tell the rest of the game about each
// change, and the level's pause follows them.
class UIManager : public engine::Component {
public:
    static inline engine::StaticEvent<> onMenuSet;
    static inline engine::StaticEvent<> onMenuGameSet;
    static inline engine::StaticEvent<> onMenuPauseSet;
    static inline engine::StaticEvent<> onGameSet;
    static inline engine::StaticEvent<> onNotiBoxSet;
    static inline engine::StaticEvent<int> onAddArmy;
    // Carries the number of stars.
    static inline engine::StaticEvent<int> onLevelCompleteSet;
    static inline engine::StaticEvent<> onGameoverSet;
    // These three have one handler each, given with Set.
    static inline engine::StaticEvent<> onSettingsSet;
    static inline engine::StaticEvent<TutorialStepID> onTotorial;
    static inline engine::StaticEvent<TutorialStepID> onCloseTotorial;
    static inline engine::StaticEvent<> onNextLevelButtonPressed;
    static inline engine::StaticEvent<> onRetryButtonPressed;
    static inline engine::StaticEvent<> onPauseGameSet;
    static inline engine::StaticEvent<> onResumeGame;
    static inline engine::StaticEvent<> onLoadGame;

    // Raising one of these calls the operation of that name, from OnStart on.
    static inline engine::StaticEvent<> setMenuDelegate;
    static inline engine::StaticEvent<> setGameDelegate;
    static inline engine::StaticEvent<int> setLevelCompleteDelegate;
    static inline engine::StaticEvent<> setGameoverDelegate;
    static inline engine::StaticEvent<> setSettingsDelegate;
    static inline engine::StaticEvent<float> updateProgressBarDelegate;

    static inline engine::Static<GameState> gameState;

    engine::Ref<engine::CanvasGroup> MENU;
    // The skill pick.
    engine::Ref<engine::CanvasGroup> MENUGAME;
    engine::Ref<engine::CanvasGroup> MENUPAUSE;
    engine::Ref<engine::CanvasGroup> GAME;
    engine::Ref<engine::CanvasGroup> LEVELCOMPLETE;
    engine::Ref<engine::CanvasGroup> GAMEOVER;
    engine::Ref<engine::CanvasGroup> SETTINGS;
    engine::Ref<engine::CanvasGroup> NOTIBOX;
    // An overlay that no change of screen hides.
    engine::Ref<engine::CanvasGroup> TUTORIAL;
    engine::Ref<engine::CanvasGroup> LOADING;
    engine::Ref<engine::CanvasGroup> REWARDITEM;

    engine::List<engine::Ref<engine::Label>> coinsTexts;
    engine::Ref<engine::Slider> progressBar;
    engine::Ref<engine::Label> levelText;
    // When above 0, the menu and the game screen appear from behind the curtain after that many seconds.
    float timerLoading = 0;
    // When false, every launch goes straight into a level.
    bool isShowStart = true;
    engine::List<engine::Ref<engine::ParticleSystem>> effectCompletes;
    // The shop's controller. The shop is shown by activating its object.
    engine::Ref<engine::Component> shopManager;

    // The controllers on the groups' own objects, looked up on waking.
    engine::Ref<MenuLevel> MenuLevelCtr;
    engine::Ref<MenuGame> MenuGameCtr;
    engine::Ref<UIMenuPause> UIPauseCtr;
    engine::Ref<UIGameCtr> UIGameplayCtr;
    engine::Ref<UILevelComplete> UILevelWin;
    engine::Ref<UILevelComplete> UILevelLose;
    engine::Ref<UIRewardHero> uIRewardHero;
    engine::Ref<::UILoading> UILoading;

    // The first to wake.
    static engine::Ref<UIManager> instance() { return *first; }
    static bool IsGame() { return *gameState == GameState::GAME; }
    static bool IsLevelComplete() { return *gameState == GameState::LEVELCOMPLETE; }
    static bool IsGameover() { return *gameState == GameState::GAMEOVER; }

    // For the level's owner, once it is ready. The first call of a launch opens the menu, or a level for a new player.
    void OnStart();
    void ConfigureDelegates();

    void SetMenu();
    // Also announces a new game. To come back from a pause, use SetResume.
    void SetGame();
    void SetMenuGame();
    void SetMenuPause();
    void SetResume();
    void SetNotiBox();
    void SetLevelComplete(int starsCount);
    void SetGameover();
    void SetRewardHero(const std::string& id);
    void SetSettings();
    void SetSettingsOnMenu();
    void CloseSettings();
    void SetTutorial(TutorialStepID id);
    void CloseTutorial(TutorialStepID id);
    void SetShop();
    void CloseShop();
    void SetLoading(float timer, engine::Callback action);

    void NextLevelButtonCallback();
    void RetryButtonCallback();
    void CloseMenu(bool isLd);

    // Adds to the saved coins; a negative amount spends them.
    static void AddCoins(int amount);
    void UpdateCoins();
    void UpdateProgressBar(float value);
    // Publishes the talents' notice badge.
    void UpdateNotice();
    void AddArmy(int count);
    // Places where a hint or an advertisement could be shown. The game has neither.
    void SetTutorialElement() {}
    void CloseTutorialElement() {}
    void AdsControl() {}

    static void CallWaitAction(float timer, engine::Callback action);
    // Both return at once. The image is shown when its sprite arrives, and hidden when there is no such sprite.
    static void LoadIcon(const std::string& id, engine::Ref<engine::Image> image);
    static void LoadIconEquipments(const std::string& id, engine::Ref<engine::Image> image);

private:
    void Wake() override;

    void FindControllers();
    void ShowOnly(GameState state, engine::Ref<engine::CanvasGroup> group);
    void ShowThroughCurtain(GameState state, engine::Ref<engine::CanvasGroup> group);

    static inline engine::Static<engine::Ref<UIManager>> first;
    static inline engine::Static<bool> isInitialized;
    // The groups that are shown on top of another.
    engine::List<engine::Ref<engine::CanvasGroup>> canvasesShow;
    engine::RoutineHandle curtainWait;
};

}  // namespace UISystems
