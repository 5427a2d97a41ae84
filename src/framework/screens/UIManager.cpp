/*
 * Switches between the game's screens and announces the switches through static events. Most
 * operations raise pause or resume, hand a state and a group to ShowOnly, then raise their own
 * event. ShowOnly sets the state and fades the other groups out; the menu and the game screen may
 * reach it later, through the loading curtain and its timed callback. Overlays bypass it and are
 * noted in canvasesShow, which CloseSettings reads to decide where to return. OnStart binds the
 * delegates, so other code can trigger these operations without holding an instance.
 */
#include "framework/screens/UIManager.h"

#include "combat/skills/MenuGame.h"
#include "data/DataManager.h"
#include "data/PlayerPrefsManager.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/platform/Analytics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Object.h"
#include "engine/store/Store.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "framework/screens/UILoading.h"
#include "framework/screens/Utils.h"
#include "framework/sound/Audio_Manager.h"
#include "framework/widgets/UINoticeManager.h"
#include "meta/MenuLevel.h"
#include "meta/UIRewardHero.h"
#include "run/hud/UIGameCtr.h"
#include "run/hud/UILevelComplete.h"
#include "run/hud/UIMenuPause.h"

using namespace engine;
using TemplateSystems::DataManager;

namespace UISystems {
namespace {

constexpr float kMusicFade = 0.5f;

void Play(std::string_view sound) {
    Audio_Manager::instance()->play(sound);
}

// A group that is not assigned leaves its controller reference as it was.
template <class Controller>
void FindOn(const Ref<CanvasGroup>& group, Ref<Controller>& controller) {
    if (group) controller = group->Owner().Get<Controller>();
}

void LoadInto(const std::string& address, Ref<Image> image) {
    // The image is tested only when the load ends, because LoadIcon passes it on unchecked. A
    // failed load deactivates the image but leaves its sprite as it was.
    Sprites::LoadAsync(address, [address, image](Shared<Sprite> sprite) {
        if (!sprite) LOG_ERROR("Failed to load icon at {}", address);
        if (!image) return;
        if (sprite) image->sprite = sprite;
        image->Owner().SetActive(static_cast<bool>(sprite));
    });
}

}  // namespace

void UIManager::Wake() {
    // A manager that wakes later does not take over while the first is still referenced.
    if (!*first) *first = this;
    FindControllers();
    UpdateCoins();
}

void UIManager::FindControllers() {
    FindOn(MENU, MenuLevelCtr);
    FindOn(MENUGAME, MenuGameCtr);
    FindOn(MENUPAUSE, UIPauseCtr);
    FindOn(GAME, UIGameplayCtr);
    FindOn(LEVELCOMPLETE, UILevelWin);
    FindOn(GAMEOVER, UILevelLose);
    FindOn(REWARDITEM, uIRewardHero);
    FindOn(LOADING, UILoading);
}

void UIManager::OnStart() {
    ConfigureDelegates();
    // The flag is static: the first call finds it false and goes on, later calls only bind the
    // delegates again.
    if (std::exchange(*isInitialized, true)) return;
    // Any flag but 0 means the game has been launched before; the flag is read as it stands.
    const std::string firstKey = EnumName(TYPELEVEL::First);
    if (Store::GetInt(firstKey) != 0 && isShowStart) return SetMenu();
    // From the next launch on, the test above opens the menu, provided isShowStart is set.
    Store::SetInt(firstKey, 1);
    SetGame();
    onLoadGame.Raise();
}

void UIManager::ConfigureDelegates() {
    // Added twice, each operation would also run twice.
    const auto bind = [this](auto& delegate, auto operation) {
        delegate.Remove(this);
        delegate.Add(this, operation);
    };
    bind(setMenuDelegate, &UIManager::SetMenu);
    bind(setGameDelegate, &UIManager::SetGame);
    bind(setLevelCompleteDelegate, &UIManager::SetLevelComplete);
    bind(setGameoverDelegate, &UIManager::SetGameover);
    bind(setSettingsDelegate, &UIManager::SetSettings);
    bind(updateProgressBarDelegate, &UIManager::UpdateProgressBar);
}

void UIManager::SetMenu() {
    onPauseGameSet.Raise();
    // With timerLoading above 0 this returns while the curtain is still up, so onMenuSet below is
    // raised with gameState at LOADING.
    ShowThroughCurtain(GameState::MENU, MENU);
    // CloseSettings takes a MENU entry in this list as a sign to return to the menu, so entries
    // must not outlive the overlays they stand for.
    canvasesShow.clear();
    Utils::DisableCG(NOTIBOX);
    onMenuSet.Raise();
    Audio_Manager::instance()->PlayWithFade("bgm_menu_A", kMusicFade);
    Analytics::MainMenuLoaded();
}

void UIManager::SetGame() {
    UpdateCoins();
    onResumeGame.Raise();
    ShowThroughCurtain(GameState::GAME, GAME);
    onGameSet.Raise();
    UpdateProgressBar(0);
    // A level of 4 reads as "Level 5"; at the largest value the sum stays put instead of
    // overflowing.
    levelText->SetText("Level " + ToText(SaturatingAdd(PlayerPrefsManager::GetLevel(), 1)));
    Analytics::GameplayStarted();
}

void UIManager::SetMenuGame() {
    onPauseGameSet.Raise();
    ShowOnly(GameState::MENUGAME, MENUGAME);
    onMenuGameSet.Raise();
}

void UIManager::SetMenuPause() {
    onPauseGameSet.Raise();
    ShowOnly(GameState::MENUPAUSE, MENUPAUSE);
    onMenuPauseSet.Raise();
    Play("Click");
}

// Unlike SetGame, this uses no curtain, does not raise onGameSet and leaves the progress bar where
// it was.
void UIManager::SetResume() {
    onResumeGame.Raise();
    ShowOnly(GameState::GAME, GAME);
    Play("Click");
}

void UIManager::SetNotiBox() {
    *gameState = GameState::NOTIBOX;
    // Enabled directly, since ShowOnly would fade out the screen beneath.
    Utils::EnableCG(NOTIBOX, true);
    canvasesShow.Add(NOTIBOX);
    onNotiBoxSet.Raise();
}

void UIManager::SetLevelComplete(int starsCount) {
    onPauseGameSet.Raise();
    for (const Ref<ParticleSystem>& effect : effectCompletes) effect->Play();
    ShowOnly(GameState::LEVELCOMPLETE, LEVELCOMPLETE);
    onLevelCompleteSet.Raise(starsCount);
    Play("Level_Complete");
}

void UIManager::SetGameover() {
    onPauseGameSet.Raise();
    ShowOnly(GameState::GAMEOVER, GAMEOVER);
    onGameoverSet.Raise();
    Play("Game_Over");
}

void UIManager::SetRewardHero(const std::string& id) {
    ShowOnly(GameState::REWARDITEM, REWARDITEM);
    // Needs the controller that FindControllers took from REWARDITEM on waking.
    uIRewardHero->ShowRewardHeroById(id);
}

void UIManager::SetSettings() {
    ShowOnly(GameState::SETTINGS, SETTINGS);
    Play("Click");
    onSettingsSet.Raise();
}

void UIManager::SetSettingsOnMenu() {
    *gameState = GameState::SETTINGS;
    // Both groups are listed, so that CloseSettings can tell this case from settings opened by
    // SetSettings.
    for (const Ref<CanvasGroup>& group : {MENU, SETTINGS}) {
        Utils::EnableCG(group, true);
        canvasesShow.Add(group);
    }
    Play("Click");
    onSettingsSet.Raise();
}

void UIManager::CloseSettings() {
    canvasesShow.Remove(SETTINGS);
    // Remove tells whether MENU was listed. After SetSettingsOnMenu it was, so the menu returns;
    // after SetSettings alone it was not, so the game screen does.
    canvasesShow.Remove(MENU) ? SetMenu() : SetGame();
}

void UIManager::SetTutorial(TutorialStepID id) {
    // The overlay lets touches through, so what lies beneath it can still be pressed.
    Utils::EnableCG(TUTORIAL, false);
    onTotorial.Raise(id);
}

void UIManager::CloseTutorial(TutorialStepID id) {
    Utils::DisableCG(TUTORIAL);
    onCloseTotorial.Raise(id);
}

void UIManager::SetShop() {
    // The shop has no group of its own, so null is passed to fade out the listed screens.
    ShowOnly(GameState::SHOP, nullptr);
    shopManager->Owner().SetActive(true);
}

void UIManager::CloseShop() {
    shopManager->Owner().SetActive(false);
    SetMenu();
}

void UIManager::SetLoading(float timer, Callback action) {
    ShowOnly(GameState::LOADING, LOADING);
    UILoading->ShowLoading();
    // Must start after ShowOnly, which stops any earlier wait. The next ShowOnly stops this one in
    // turn, so the action is dropped if another screen comes up first. The timer is separate from
    // the curtain's own durations.
    curtainWait = CallAfter(timer, [action] {
        if (action) action();
    });
}

void UIManager::NextLevelButtonCallback() {
    Play("Click");
    SetGame();
    // SetGame has already raised onResumeGame and onGameSet, so listeners hear those first.
    onNextLevelButtonPressed.Raise();
}

void UIManager::RetryButtonCallback() {
    Play("Click");
    // Behind a curtain SetGame leaves the state at LOADING; setting it to GAME afterwards makes
    // IsGame() true for listeners of the retry event.
    SetGame();
    *gameState = GameState::GAME;
    onRetryButtonPressed.Raise();
}

void UIManager::CloseMenu(bool /*isLd*/) {
    SetGame();
    onRetryButtonPressed.Raise();
}

void UIManager::AddCoins(int amount) {
    DataManager::AddCoins(amount);
}

void UIManager::UpdateCoins() {
    for (const Ref<Label>& label : coinsTexts) {
        if (label) label->SetText(ToText(*DataManager::COINS));
    }
}

void UIManager::UpdateProgressBar(float value) {
    progressBar->SetValue(value);
}

void UIManager::UpdateNotice() {
    // A standard exception raised while working out or publishing the badge is logged and does not
    // reach the caller.
    try {
        const bool canUpgrade = DataManager::Instance()->CanUpgradeTalent();
        UINoticeManager<std::string>::Instance()->UpdateInfo(EnumName(NoticeKey::Talent),
                                                             canUpgrade ? NoticeStatus::Red : NoticeStatus::None);
    } catch (const std::exception& failure) {
        LOG_ERROR("UpdateNotice: {}", failure.what());
    }
}

void UIManager::AddArmy(int /*count*/) {
    onAddArmy.Raise(1);
}

void UIManager::CallWaitAction(float timer, Callback action) {
    // A static method has no component to time the call, so the first manager does it and must
    // have woken. An empty action schedules nothing.
    if (action) instance()->CallAfter(timer, std::move(action));
}

void UIManager::LoadIcon(const std::string& id, Ref<Image> image) {
    LoadInto("icons/" + id + ".png", image);
}

void UIManager::LoadIconEquipments(const std::string& id, Ref<Image> image) {
    // Tested early, so that neither the ID lookup nor the load is done for nothing.
    if (!image) return;
    LoadInto("equipments/" + DataManager::GetImageID(id) + ".png", image);
}

void UIManager::ShowOnly(GameState state, Ref<CanvasGroup> group) {
    // A screen still waiting behind the curtain must not come up over this one.
    curtainWait.Stop();
    *gameState = state;
    // The state has already changed at this point, so IsGame() and its siblings answer for the new
    // screen while the old one is still fading.
    Utils::HideAllCGs(
        {MENU, MENUGAME, MENUPAUSE, GAME, LEVELCOMPLETE, GAMEOVER, SETTINGS, NOTIBOX, LOADING, REWARDITEM}, group);
}

void UIManager::ShowThroughCurtain(GameState state, Ref<CanvasGroup> group) {
    if (timerLoading > 0) {
        // SetLoading calls ShowOnly itself, so the screen changes twice: to LOADING at once, and
        // to the requested group when the timer ends.
        SetLoading(timerLoading, [this, state, group] { ShowOnly(state, group); });
    } else {
        ShowOnly(state, group);
    }
}

}  // namespace UISystems
