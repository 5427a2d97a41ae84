#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/List.h"
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"
#include "run/GamePhase.h"

namespace engine {
class Light;
class VirtualCamera;
}  // namespace engine

namespace Corvex {
enum class StatType;
struct GameConfig;
class SafeZoneConfig;
class ArmyPoolManager;
class EnemyPoolManager;
class FloatingTextController;
class ParticlesController;
class UpgradesController;
}  // namespace Corvex

namespace Ostrel {
struct LevelConfig;
struct LevelConfigSO;
}  // namespace Ostrel

struct EnemyLevelStat;
struct EquipmentInfData;
class BaseDamageableEntity;
class BaseEnemyBehavior;
class OstrelPlayerController;
class UIGameCtr;
class WallLevelController;
class WaveSpawner;

// Owns one level from its start to its win or loss: the phases, the pause, the run's gold and earnings, the lists of
// live units and the stat factors that skills set.
class GameManager : public engine::Component {
public:
    using Units = engine::List<engine::Ref<engine::Object>>;

    // Past the end of the level table, chapters repeat its rows from this one on.
    int loopStartLevel = 6;
    bool enableLevelLoop = true;
    engine::Shared<Ostrel::LevelConfigSO> levelConfigSO;
    engine::Shared<Corvex::GameConfig> gameConfig;
    engine::Shared<Corvex::SafeZoneConfig> safeZoneConfig;
    engine::Shared<::EnemyLevelStat> enemyLevelStat;
    // The radius of the circle that enemies appear on.
    int RadiusArea = 10;

    engine::Ref<WaveSpawner> waveSpawner;
    engine::Ref<engine::VirtualCamera> cameraBuild;
    engine::Ref<engine::VirtualCamera> cameraBattle;
    engine::Ref<engine::VirtualCamera> cameraMenu;
    engine::Ref<WallLevelController> wallLevelDisplay;
    // The base's health. Its death loses the level.
    engine::Ref<BaseDamageableEntity> baseDamageableEntity;
    engine::Ref<OstrelPlayerController> playerController;
    engine::Ref<Corvex::UpgradesController> upgradesController;
    engine::Ref<Corvex::ParticlesController> particlesController;
    engine::Ref<Corvex::FloatingTextController> floatingTextController;
    engine::Ref<Corvex::EnemyPoolManager> enemyPoolManager;
    engine::Ref<Corvex::ArmyPoolManager> armyPoolManager;
    // Hidden while the first tutorial step runs.
    engine::List<engine::Ref<engine::Object>> _trees;

    engine::Ref<engine::Light> directionalLight;
    float dayLightIntensity = 1;
    float nightLightIntensity = 0.3f;
    float lightTransitionDuration = 3;

    // The run's stat factors, each used as the multiplier 1 + factor. Change them through UpdateStat.
    float swift = 0;
    float shinyArmor = 0;
    float combatTraining = 0;
    float toughness = 0;
    float marksmanship = 0;
    float sharpshooter = 0;
    float thunderstrike = 0;
    float extraLoot = 0;
    float extraArmor = 0;
    float blast = 0;

    // Raised as each level starts, just before its first build phase.
    engine::Event<> OnLevelStart;
    engine::Event<> OnBuildPhaseStart;
    engine::Event<> OnCombatPhaseStart;
    engine::Event<> OnWaveComplete;
    engine::Event<> OnLevelComplete;
    engine::Event<> OnLevelFailed;
    // Belong to the free-running counter of StartNextWave.
    engine::Event<int, int> OnWaveChanged;
    engine::Event<> OnGameOver;
    // The in-level gold and the number of live enemies, whenever the gold changes.
    static inline engine::StaticEvent<int, int> OnResourceUpdated;
    static inline engine::StaticEvent<bool> OnGamePauseStateChanged;

    // Null in a scene without one.
    static engine::Ref<GameManager> Instance() { return *instance; }

    const engine::Shared<Corvex::GameConfig>& GameConfig() const { return gameConfig; }
    const engine::Shared<Corvex::SafeZoneConfig>& SafeZoneConfig() const { return safeZoneConfig; }
    const engine::Shared<::EnemyLevelStat>& EnemyLevelStat() const { return enemyLevelStat; }
    engine::Ref<WallLevelController> WallLevelDisplay() const { return wallLevelDisplay; }

    // Chapters count from 0.
    int CurrentLevelIndex() const { return currentLevelIndex; }
    void SetCurrentLevelIndex(int index) { currentLevelIndex = index; }
    std::string GetCurrentAreaText() const;
    GamePhase CurrentPhase() const { return currentPhase; }
    // Only changes the value, with none of the steps of entering a phase.
    void SetCurrentPhase(GamePhase phase) { currentPhase = phase; }

    void StartLevel(int levelIndex);
    void ReplayLevel() { StartLevel(currentLevelIndex); }
    void GoToNextLevel();
    void EnterBuildPhase();
    void StartCombatPhase();
    void OnFightButtonClicked();
    // Shows the fight button, labelled with the coming wave's reward.
    void OpenFightButton();
    void CloseFightButton();
    void CheckWaveCompletion();
    void HandleLevelFailed();
    void ResetGame();

    void PauseGame() { SetPaused(true); }
    void ResumeGame() { SetPaused(false); }
    bool IsGamePaused() const { return isGamePaused; }
    static bool IsPaused() { return *instance && (*instance)->isGamePaused; }

    void SetUpCamera(GamePhase phase);
    void SetDayLight(bool instant);
    void SetNightLight(engine::Callback onComplete);

    // The in-level gold, which buys pipes.
    int PlayerCurrency() const { return playerGold; }
    // The level's earnings, which become saved coins when it ends.
    int GoldCollect() const { return goldCollect; }
    void InitGold(int amount);
    void AddGold(int amount);
    bool TrySpendGold(int amount);

    // The live lists: copy one before a loop that can kill or spawn.
    const Units& ActiveEnemies() const { return activeEnemies; }
    // Changes with every change to the list, and no other manager's list ever has the same.
    std::uint64_t ActiveEnemiesVersion() const { return activeEnemiesVersion; }
    const Units& ActiveArmys() const { return activeArmys; }
    Units GetActiveEnemies() const { return activeEnemies; }
    int GetActiveEnemyCount() const { return activeEnemies.Count(); }
    void RegisterEnemy(engine::Ref<engine::Object> object);
    // Switches a listed enemy off, checks the wave and adds its gold to the earnings.
    void UnregisterEnemy(engine::Ref<engine::Object> object, engine::Ref<BaseEnemyBehavior> enemy);
    void RegisterArmy(engine::Ref<engine::Object> object);
    void UnregisterArmy(engine::Ref<engine::Object> object, engine::Ref<BaseEnemyBehavior> soldier);
    // Returns every live enemy and soldier to its pool, unpaid.
    void ClearAllEnemies();

    // Replaces the factor; it does not add to it.
    void UpdateStat(Corvex::StatType type, float value);
    float GetStatValue(Corvex::StatType type) const;
    void ResetStats();

    // One piece of equipment, or now and then two.
    static engine::List<engine::Shared<EquipmentInfData>> GetLevelRewards();
    // Advances a plain wave counter that is apart from the spawner's.
    void StartNextWave();

private:
    // Makes while the level loads every unit that one of its waves can bring on at once.
    static void ReservePools(const Ostrel::LevelConfig& level);
    void Wake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ListenToScreens();
    void InitialiseControllers();
    int TableIndexOf(int levelIndex) const;
    void ShowBuildButtons(bool shown);
    void ShowBanner(const std::string& text);
    engine::Routine PlayBattleMusic();
    engine::Routine WinLevel();
    void UpdateProgressReward(bool hasComplete);
    void InitUIPause();
    void OnMenuSet() { ResetGame(); }
    void SetPaused(bool paused);
    void AnnounceGold();
    // Never the same twice in the process.
    static std::uint64_t NextListVersion();

    static inline engine::Static<engine::Ref<GameManager>> instance;

    int currentLevelIndex = 0;
    GamePhase currentPhase = GamePhase::BuildPhase;
    bool isGamePaused = false;
    engine::Ref<UIGameCtr> uIGameplayCtr;
    engine::RoutineHandle battleMusic;

    int playerGold = 200;
    int goldCollect = 0;
    Units activeEnemies;
    std::uint64_t activeEnemiesVersion = NextListVersion();
    Units activeArmys;

    int currentWave = 1;
    int totalWaves = 4;
    bool isGameOver = false;
};
