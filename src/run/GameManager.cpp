// The level's life: its start, phases, end and pause. The run's gold, units and stats are in GameManagerEconomy.cpp.
#include "run/GameManager.h"

#include <fmt/format.h>

#include <map>

#include "base/EnvironmentController.h"
#include "base/pipes/PipeLineManager.h"
#include "combat/BaseDamageableEntity.h"
#include "combat/enemies/EnemyData.h"
#include "combat/enemies/TargetReservationManager.h"
#include "combat/heroes/UpgradesController.h"
#include "combat/skills/SkillManager.h"
#include "data/DataManager.h"
#include "data/ItemIconUI.h"
#include "data/tables/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Analytics.h"
#include "engine/render/Light.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Object.h"
#include "engine/store/Store.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "framework/effects/FloatingTextController.h"
#include "framework/effects/ParticlesController.h"
#include "framework/pools/ArmyPoolManager.h"
#include "framework/pools/EnemyPoolManager.h"
#include "framework/screens/SliderTextAnimation.h"
#include "framework/screens/UIManager.h"
#include "framework/sound/Audio_Manager.h"
#include "run/hud/UIGameCtr.h"
#include "run/hud/UILevelComplete.h"
#include "run/hud/UIMenuPause.h"
#include "run/tutorial/Tutorial.h"
#include "run/waves/LevelConfigSO.h"
#include "run/waves/WaveSpawner.h"

using namespace engine;
using Corvex::SkillManager;
using TemplateSystems::DataManager;
using TemplateSystems::PipeLineManager;
using UISystems::UIManager;

namespace {

constexpr float kBuildMusicFade = 0.75f;
constexpr float kBattleMusicFade = 0.1f;
constexpr float kFanfareSeconds = 3;
constexpr float kWinScreenDelay = 1;
constexpr int kWinStars = 3;
// Both end screens are given this fixed figure, not a time measured in the run.
constexpr int kNominalClearSeconds = 120;
constexpr char kSkillPickKey = 'a';

// Progress is recorded only once this share of the waves has begun. Of ten waves, falling in the
// fifth gives 5 / 10 and counts, while falling in the fourth gives 4 / 10 and records nothing.
constexpr float kShareOfWavesForPartialClear = 0.5f;
constexpr float kPartialClear = 0;
constexpr float kFullClear = 0.5f;
constexpr float kPerfectClear = 1;

const Vec3 kDaySunAngles{60, 35, 80};
const Vec3 kNightSunAngles{60, -125, -80};

void PlayMusic(const std::string& name, float fade) {
    Audio_Manager::instance()->PlayWithFade(name, fade);
}

// Returns the tween that turns the sun.
Tween MoveSun(Light& sun, float intensity, Vec3 angles, float duration) {
    // The setter holds the light by reference, so the light must outlive the tween.
    Tweens::Value(sun, sun.intensity, intensity, duration, [&sun](float value) {
        sun.intensity = value;
    }).SetEase(Ease::InOutSine);
    return Tweens::Rotate(sun.Owner(), angles, duration).SetEase(Ease::InOutSine);
}

}  // namespace

// The first manager to wake takes the shared place. A later one destroys its own object and leaves
// the first in charge.
void GameManager::Wake() {
    if (*instance) {
        Owner().Destroy();
    } else {
        *instance = this;
    }
}

// The listeners and controllers are in place before UIManager's OnStart is called, so that
// whatever it raises from there is heard. `uIGameplayCtr` is null until this has run.
void GameManager::Start() {
    currentLevelIndex = DataManager::Instance()->GetLevel();
    OnWaveComplete.Add(this, [] { LOG_ERROR("OnWaveComplete"); });
    baseDamageableEntity->onDeath.Add(this, &GameManager::HandleLevelFailed);
    ListenToScreens();

    uIGameplayCtr = UIManager::instance()->UIGameplayCtr;
    SkillManager::Instance()->Initialize();
    uIGameplayCtr->FightButton()->onClick.Add(this, &GameManager::OnFightButtonClicked);

    InitialiseControllers();
    UIManager::instance()->OnStart();
}

void GameManager::ListenToScreens() {
    UIManager::onMenuPauseSet.Add(this, &GameManager::InitUIPause);
    UIManager::onPauseGameSet.Add(this, &GameManager::PauseGame);
    UIManager::onResumeGame.Add(this, &GameManager::ResumeGame);
    UIManager::onMenuSet.Add(this, &GameManager::OnMenuSet);
    UIManager::onLoadGame.Add(this, &GameManager::ReplayLevel);
}

void GameManager::InitialiseControllers() {
    upgradesController->Initialise();
    particlesController->Initialise();
    floatingTextController->Inititalise();
    if (enemyPoolManager) enemyPoolManager->Initialise();
    if (armyPoolManager) armyPoolManager->Initialise();
}

void GameManager::Update() {
    // Wave completion is polled in each frame rather than announced, so a pause also holds back
    // the end of a wave.
    if (!isGamePaused) CheckWaveCompletion();
    // For developers: the skill pick at once. Only on the level's own screen, which the pick returns to.
    if (Input::KeyPressed(kSkillPickKey) && UIManager::IsGame() && currentPhase != GamePhase::EndPhase) {
        UIManager::instance()->SetMenuGame();
    }
}

void GameManager::OnDestroy() {
    if (directionalLight) Tweens::KillAllOn(directionalLight->Owner());
    if (enemyPoolManager) enemyPoolManager->Unload();
    if (armyPoolManager) armyPoolManager->Unload();
}

// Counts from the level played and not from its table row, so level index 13 reads Chapter 14 even
// where the table has looped.
std::string GameManager::GetCurrentAreaText() const {
    return fmt::format("Chapter {}", currentLevelIndex + 1);
}

int GameManager::TableIndexOf(int levelIndex) const {
    const int rows = levelConfigSO->levels.Count();
    if (!enableLevelLoop || levelIndex < rows || rows == 0) return levelIndex;
    // A table that is too short for its loop repeats its last row.
    const int loopStart = Clamp(loopStartLevel, 0, rows - 1);
    // With 10 rows and a loop start of 4, level 10 gives 4 + 6 % 6 = 4 and level 13 gives 4 + 9 %
    // 6 = 7. The clamp keeps the start below the row count, so the divisor is at least 1.
    return loopStart + (levelIndex - loopStart) % (rows - loopStart);
}

void GameManager::StartLevel(int levelIndex) {
    ResetStats();
    DataManager::Instance()->IncrementGameplaySessions();
    SkillManager::Instance()->Reload();
    uIGameplayCtr->ShowPauseButton();
    uIGameplayCtr->UpdateSkillUIGame();
    Tutorial::UnlockBinAfterInterruption();
    Tutorial::Start(TutorialStepID::Tutorial_Begin);

    // Two indexes are in use from here on. The table row picks the environment, the waves and the
    // gates, while the level index, which goes on growing through the loop, names the chapter and
    // is what the board and the analytics get.
    const int tableIndex = TableIndexOf(levelIndex);
    Ostrel::EnvironmentController::Instance()->ToggleEnvironmentByLevelIndex(tableIndex);
    ClearAllEnemies();
    currentLevelIndex = levelIndex;
    uIGameplayCtr->TextChapter()->SetText(GetCurrentAreaText());
    const Ostrel::LevelConfig& level = levelConfigSO->levels[tableIndex];
    ReservePools(level);

    InitGold(gameConfig->silverStart);
    baseDamageableEntity->Initialize(static_cast<float>(DataManager::Instance()->GetCurrentWallHP()), false);
    // The waves must be handed over before the reset, and both must precede EnterBuildPhase, which
    // asks the spawner for its next wave.
    waveSpawner->waves = level.waves;
    waveSpawner->ResetWaves();
    OnLevelStart.Raise();
    EnterBuildPhase();

    if (Tutorial::IsCurrent(TutorialStepID::Tutorial_Begin)) {
        for (const Ref<Object>& tree : _trees) tree->SetActive(false);
    }
    PipeLineManager& board = *PipeLineManager::Instance();
    board.SetLevel(currentLevelIndex + 1);
    board.SetupMultiGate(level.multiplicationGateDatas);
    Analytics::LevelStarted(levelIndex);
}

// A wave begins only once the last one has gone, so the most of a kind that one wave brings is the most that a fight
// can have at once.
void GameManager::ReservePools(const Ostrel::LevelConfig& level) {
    std::map<std::string, int> most;
    for (const Ostrel::WaveConfig& wave : level.waves) {
        // Groups that share a prefab are added up within a wave, and only the largest wave counts.
        // Groups of 5 and 3 in one wave make 8, so a later wave of 6 leaves the reserve at 8.
        std::map<std::string, int> brought;
        for (const Ostrel::EnemyGroup& group : wave.enemyGroups) {
            if (group.enemyData) brought[group.enemyData->prefab.Name()] += group.count;
        }
        for (const auto& [kind, count] : brought) most[kind] = std::max(most[kind], count);
    }
    // The peaks of different kinds may fall in different waves, so their sum is an upper bound on
    // the claims needed and not the size of one wave.
    int zombies = 0;
    for (const auto& [kind, count] : most) {
        Corvex::EnemyPoolManager::Reserve(kind, count);
        zombies += count;
    }
    if (const Ref<TargetReservationManager> claims = TargetReservationManager::Instance()) claims->Reserve(zombies);
    Corvex::ArmyPoolManager::Fill();
}

void GameManager::GoToNextLevel() {
    StartLevel(currentLevelIndex + 1);
}

void GameManager::EnterBuildPhase() {
    currentPhase = GamePhase::BuildPhase;
    ShowBuildButtons(true);
    SetUpCamera(currentPhase);
    ClearAllEnemies();
    waveSpawner->GetNextWave();
    if (Tutorial::IsCurrent(TutorialStepID::Start_Attack)) Tutorial::Start(TutorialStepID::Merge_Pipe_1);
    PlayMusic("bgm_menu_B", kBuildMusicFade);
    OnBuildPhaseStart.Raise();
    ClearAllEnemies();
}

// A click outside the build phase does nothing, so a second click cannot start another wave on top
// of the first.
void GameManager::OnFightButtonClicked() {
    if (currentPhase == GamePhase::BuildPhase) StartCombatPhase();
}

void GameManager::StartCombatPhase() {
    currentPhase = GamePhase::CombatPhase;
    ShowBuildButtons(false);
    // Read before StartNextWave, while the index still belongs to the wave before. Index 0, whose
    // end is announced as Wave 1, gives Wave 2 here.
    ShowBanner(fmt::format("Wave {} Start !!", waveSpawner->CurrentWaveIndex() + 2));
    SetUpCamera(currentPhase);
    waveSpawner->StartNextWave();
    OnCombatPhaseStart.Raise();

    // A wait left from the last fight is stopped first. If a wave is cleared and the next begun
    // within the fanfare's three seconds, the old routine would find a combat phase again and cut
    // the new fanfare short.
    battleMusic.Stop();
    battleMusic = StartRoutine(PlayBattleMusic());
    Tutorial::CompleteIfCurrent({TutorialStepID::Start_Attack_2, TutorialStepID::Start_Attack});
}

Routine GameManager::PlayBattleMusic() {
    PlayMusic("bgm_battle_start", kBattleMusicFade);
    co_await RealSeconds{kFanfareSeconds};
    // The fight may have ended during the wait, and then the music that is playing by now must
    // stay.
    if (currentPhase == GamePhase::CombatPhase) PlayMusic("bgm_battle_B", kBattleMusicFade);
}

void GameManager::ShowBuildButtons(bool shown) {
    uIGameplayCtr->FightButton()->Owner().SetActive(shown);
    uIGameplayCtr->RollButton()->Owner().SetActive(shown);
}

void GameManager::ShowBanner(const std::string& text) {
    uIGameplayCtr->SetSliderText(text);
    Object& panel = *uIGameplayCtr->SliderTextPanel();
    panel.SetActive(true);
    panel.Get<SliderTextAnimation>()->StartAnimation();
}

void GameManager::OpenFightButton() {
    // The same number as in the banner of StartCombatPhase: the wave that the button would start.
    // Without data for it the button is not opened.
    const auto waveData = DataManager::Instance()->GetWaveData(waveSpawner->CurrentWaveIndex() + 2);
    if (!waveData) {
        LOG_ERROR("Null");
        return;
    }
    uIGameplayCtr->ShowFightButton(waveData->SilverReward);
}

void GameManager::CloseFightButton() {
    uIGameplayCtr->HideFightButton();
}

void GameManager::CheckWaveCompletion() {
    if (!activeEnemies.empty() || currentPhase != GamePhase::CombatPhase) return;
    // An empty field is not proof enough, since it is also empty before the spawner has brought
    // out the wave's enemies. The spawner must agree that the wave is complete.
    if (!waveSpawner || !waveSpawner->IsCurrentWaveComplete()) return;

    OnWaveComplete.Raise();
    ShowBanner(fmt::format("Wave {} Completed !!", waveSpawner->CurrentWaveIndex() + 1));
    if (waveSpawner->HasNextWave()) {
        EnterBuildPhase();
    } else {
        // Recorded before WinLevel runs, because that may move `currentLevelIndex` on, and the
        // progress would then be filed under the next chapter.
        UpdateProgressReward(true);
        StartRoutine(WinLevel());
    }
}

Routine GameManager::WinLevel() {
    // Set before the wait, so that CheckWaveCompletion cannot start a second win in the frames
    // that follow, and HandleLevelFailed ignores a base that falls after the victory.
    currentPhase = GamePhase::EndPhase;
    // The transaction opens after this wait and nothing below suspends again, so it does not stay
    // open across frames.
    co_await Seconds{kWinScreenDelay};
    // The cards are saved as they are dealt, and must not reach the disk without the chapter and the coins.
    const Store::Transaction wholeWin;
    OnLevelComplete.Raise();

    UIManager& ui = *UIManager::instance();
    DataManager& data = *DataManager::Instance();
    ui.SetLevelComplete(kWinStars);
    ui.UILevelWin->SetInfo(GetCurrentAreaText(), kNominalClearSeconds);
    ui.UILevelWin->SetupRewardCard(goldCollect, {}, data.RewardHeroCards());
    // Only a win at the saved level moves the save on. With 4 saved, winning 4 saves 5, while
    // winning 2 again changes neither number. It comes after SetInfo, which must still name the
    // chapter just won.
    if (data.GetLevel() == currentLevelIndex) data.SaveLevel(++currentLevelIndex);
    // Paid before ResetGame, which sets `goldCollect` to zero.
    DataManager::AddCoins(goldCollect);
    ResetGame();
    Analytics::LevelCompleted();
}

void GameManager::HandleLevelFailed() {
    // Only a fight can be lost. As the phase changes at once, a second death signal stops here and
    // cannot pay the gold again.
    if (currentPhase != GamePhase::CombatPhase) return;
    currentPhase = GamePhase::EndPhase;
    // Makes the progress and the coins of a lost run one write, as `wholeWin` does for a won one.
    const Store::Transaction wholeLoss;
    OnLevelFailed.Raise();

    UIManager& ui = *UIManager::instance();
    ui.SetGameover();
    ui.UILevelLose->SetInfo(GetCurrentAreaText(), kNominalClearSeconds);
    ui.UILevelLose->SetupReward(goldCollect, {}, {});
    UpdateProgressReward(false);
    DataManager::AddCoins(goldCollect);
    ResetGame();
    Analytics::LevelFailed(fmt::format("wave {}", waveSpawner->CurrentWaveIndex() + 1));
}

void GameManager::UpdateProgressReward(bool hasComplete) {
    const float shareStarted =
        static_cast<float>(waveSpawner->CurrentWaveIndex() + 1) / static_cast<float>(waveSpawner->waves.Count());
    if (shareStarted < kShareOfWavesForPartialClear) return;

    float progress = kPartialClear;
    // A win records 1 if the base is unhurt and 0.5 if not. A loss that got far enough keeps the 0
    // from above.
    if (hasComplete && shareStarted >= 1) progress = baseDamageableEntity->IsFullHealth() ? kPerfectClear : kFullClear;

    DataManager& data = *DataManager::Instance();
    // A worse run never lowers the record: after a perfect clear at 1, a later win at 0.5 is not
    // saved.
    if (progress >= data.GetProgressValue(currentLevelIndex)) data.SaveProgressValue(currentLevelIndex, progress);
}

void GameManager::ResetGame() {
    // A fight that is abandoned is over: the empty field that it leaves must not pass for a cleared wave.
    if (currentPhase == GamePhase::CombatPhase) currentPhase = GamePhase::EndPhase;
    // Spawning stops before the field is cleared, or enemies could still arrive on it afterwards.
    waveSpawner->StopSpawning();
    goldCollect = 0;
    ClearAllEnemies();
    PipeLineManager::Instance()->ClearAll();
    // The menu camera is asked for by name and not through `currentPhase`, which stays BuildPhase
    // when a level is left between fights.
    SetUpCamera(GamePhase::EndPhase);
}

void GameManager::InitUIPause() {
    List<ItemIconUI> skills;
    if (const Ref<SkillManager> skillManager = SkillManager::Instance()) {
        // Only passive skills are listed, each with its level in the place of a count. Without a
        // skill manager the screen still opens, with an empty list.
        for (const auto& learned : skillManager->GetListSkillWithType(Corvex::AbilityType::Passive)) {
            const Corvex::SkillData& skill = *learned->skillData;
            skills.Add({.Id = skill.Id, .IdIcon = skill.IconOrId(), .Count = learned->level});
        }
    }
    UIManager::instance()->UIPauseCtr->ShowUI({}, skills);
}

void GameManager::SetPaused(bool paused) {
    // The flag changes before the event is raised, so a listener that reads it sees the new state.
    // The timer is passed over if Start has not yet set the screen.
    isGamePaused = paused;
    if (uIGameplayCtr) uIGameplayCtr->TogglePauseTimer(paused);
    OnGamePauseStateChanged.Raise(paused);
}

void GameManager::SetUpCamera(GamePhase phase) {
    cameraBuild->Owner().SetActive(phase == GamePhase::BuildPhase);
    cameraBattle->Owner().SetActive(phase == GamePhase::CombatPhase);
    cameraMenu->Owner().SetActive(phase == GamePhase::EndPhase);
}

void GameManager::SetDayLight(bool instant) {
    if (!directionalLight) return;
    // An unfinished turn is ended first, or it would go on pulling the sun away from the angles
    // set below.
    Tweens::KillAllOn(directionalLight->Owner());
    if (instant) {
        directionalLight->intensity = dayLightIntensity;
        directionalLight->Owner().SetEulerAngles(kDaySunAngles);
    } else {
        MoveSun(*directionalLight, dayLightIntensity, kDaySunAngles, lightTransitionDuration);
    }
}

// `onComplete` hangs on the turning of the sun, the tween that MoveSun returns, and the dimming
// runs for the same time. With no light the method returns at once and `onComplete` is not called.
void GameManager::SetNightLight(Callback onComplete) {
    if (!directionalLight) return;
    Tweens::KillAllOn(directionalLight->Owner());
    MoveSun(*directionalLight, nightLightIntensity, kNightSunAngles, lightTransitionDuration)
        .OnComplete(std::move(onComplete));
}
