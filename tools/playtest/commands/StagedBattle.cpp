#include "playtest/commands/StagedBattle.h"

#include <algorithm>
#include <array>

#include "base/buildings/BuildingData.h"
#include "base/buildings/BuildingIds.h"
#include "base/pipes/PipeLineManager.h"
#include "base/towers/TowerBehavior.h"
#include "combat/BaseDamageableEntity.h"
#include "combat/enemies/EnemyData.h"
#include "combat/troops/ArmySoldierAI.h"
#include "combat/troops/ArmySoldierBehavior.h"
#include "content/tables/Zombies.h"
#include "data/DataManager.h"
#include "data/tables/HerosInfoConfig.h"
#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/store/Store.h"
#include "playtest/Driver.h"
#include "run/GameManager.h"
#include "run/waves/WaveSpawner.h"

using namespace engine;
using TemplateSystems::DataManager;

namespace playtest {
namespace {

// Late enough for the zombies to be a match for as many soldiers, so that the front runs among the towers.
constexpr int kChapterIndex = 29;
constexpr float kEndless = 1e9f;
constexpr int kMusterFrames = 300;
constexpr float kScreenChangeSeconds = 2;
// Marks a save as one that a staged battle began.
constexpr const char* kStagedSaveKey = "StagedBattle";
// A wave's kills share one purse. This wave gets a new one every second, so that coins keep dropping.
constexpr int kPurseFrames = 60;
constexpr int kFewestKillsToAPurse = 30;

using enum EnemyType;
constexpr std::array kZombieMix{NormalZombie,    HuntingZombie, NormalZombie,  TankingZombie, NormalZombie,
                                PoisonousZombie, HuntingZombie, BoomingZombie, NormalZombie,  MageZombie};
constexpr std::array kZombieSides{SpawnDirection::Top, SpawnDirection::TopLeft, SpawnDirection::TopRight};

constexpr std::array kHeroIds{"1", "2", "3", "4", "5"};
constexpr int kRarities = 3;
// Soldiers jump to the battle line from anywhere along this, as they would from the ends of pipes.
constexpr float kExitHalfWidth = 6;
constexpr float kExitZ = 2;

constexpr std::array kTowerIds{BuildingIds::ArrowTower, BuildingIds::CannonTower, BuildingIds::LightningTower,
                               BuildingIds::BallistaTower};
constexpr std::array kTowerRowsZ{4.0f, 7.0f};
constexpr std::array kTowerColumnsX{-7.5f, -4.5f, -1.5f, 1.5f, 4.5f, 7.5f};

template <class Row>
auto InTurn(const Row& row, std::size_t number) {
    return row[number % row.size()];
}

Ref<CombatUnit> SendZombie(int number) {
    const Ostrel::EnemyGroup group{.enemyData = content::Zombie(InTurn(kZombieMix, number)),
                                   .spawnDirection = InTurn(kZombieSides, number)};
    const GameManager& game = *GameManager::Instance();
    game.waveSpawner->SpawnEnemy(group);
    return game.ActiveEnemies().back()->Get<CombatUnit>();
}

Ref<CombatUnit> SendSoldier(int number) {
    const Shared<HerosInfoData> hero = DataManager::Instance()->GetInfoDataHero(InTurn(kHeroIds, number));
    const Vec3 exit{Random::Range(-kExitHalfWidth, kExitHalfWidth), 0, kExitZ};
    const Ref<ArmySoldierAI> soldier = ArmySoldierBehavior::Recruit(*hero->Data, {hero, number % kRarities, exit});
    soldier->OnJumpToBattle();
    return soldier->ArmySoldierBehavior();
}

// Whatever an earlier battle left in the save, or a player, would change this one: the first launch of a save goes
// straight into a level, and any other through the menu. So each battle begins a new game, and only on a save that is
// new or was one of these.
void StartNewGame() {
    if (!Store::Keys().empty() && Store::GetInt(kStagedSaveKey) != 1)
        throw Failure("the battle needs a new save folder, or one that it used before: this one holds a game");
    Store::DeleteAll();
    Store::SetInt(kStagedSaveKey, 1);
}

void OpenLevel(Driver& driver) {
    StartNewGame();
    driver.SkipTutorial();
    Store::SetInt(DataManager::LEVEL_KEY, kChapterIndex);
    driver.Launch();
    driver.UntilGone("Loading...");
    driver.Wait(kScreenChangeSeconds);
    // Only the very first launch goes straight into a level.
    if (driver.CanTouch("Play")) driver.Tap("Play");
    driver.Wait(kScreenChangeSeconds);
}

// The wave's own zombies never come, so it never ends. They set what a kill pays.
void StartEndlessWave(GameManager& game, int zombies) {
    const Ostrel::EnemyGroup overdue{.enemyData = content::Zombie(NormalZombie),
                                     .count = std::max(zombies, kFewestKillsToAPurse),
                                     .delayBeforeSpawn = kEndless};
    game.waveSpawner->waves = {{.enemyGroups = {overdue}}};
    // Gates would multiply the soldiers beyond their number.
    TemplateSystems::PipeLineManager::Instance()->SetupMultiGate({});
    game.baseDamageableEntity->Initialize(kEndless, false);
    game.StartCombatPhase();
}

void RenewPurse() {
    DataManager::Instance()->CalculateWaveCoinReward(1, GameManager::Instance()->waveSpawner->waves.front());
}

int CountLiving(const GameManager::Units& units) {
    const auto lives = [](const Ref<Object>& unit) { return !unit->Get<CombatUnit>()->IsDead(); };
    return static_cast<int>(std::ranges::count_if(units, lives));
}

}  // namespace

StagedBattle::StagedBattle(Driver& driver, int units)
    : zombies{.strength = units - units / 2}, soldiers{.strength = units / 2} {
    OpenLevel(driver);
    RaiseTowers();
    StartEndlessWave(*GameManager::Instance(), zombies.strength);
}

// The field has too few slots for so many, so they stand on bare ground.
void StagedBattle::RaiseTowers() {
    for (const float z : kTowerRowsZ) {
        for (const float x : kTowerColumnsX) {
            const auto data = DataManager::Instance()->GetBuildingDataByID(InTurn(kTowerIds, towers.size()));
            TowerBehavior& tower = *Instantiate(data->prefab, {.position = Vec3(x, 0, z)}).Get<TowerBehavior>();
            tower.Initialize(data);
            while (!tower.IsMaxLevel()) tower.Upgrade();
            tower.BaseDamageableEntity()->Initialize(kEndless, false);
            towers.emplace_back(tower);
        }
    }
}

void StagedBattle::Reinforce() {
    if (++frames % kPurseFrames == 0) RenewPurse();
    Reinforce(zombies, SendZombie);
    Reinforce(soldiers, SendSoldier);
}

void StagedBattle::Reinforce(Side& side, Sender send) const {
    std::erase_if(side.living, [](const Ref<CombatUnit>& unit) { return unit->IsDead(); });
    const int due = side.strength * std::min(frames, kMusterFrames) / kMusterFrames;
    while (std::ssize(side.living) < due) side.living.push_back(send(side.sent++));
}

int StagedBattle::LiveUnits() const {
    const GameManager& game = *GameManager::Instance();
    return CountLiving(game.ActiveEnemies()) + CountLiving(game.ActiveArmys());
}

int StagedBattle::TowersWithEnemyInRange() const {
    const auto hasEnemy = [](const Ref<TowerBehavior>& tower) { return bool(tower->enemyDetector->ClosestEnemy()); };
    return static_cast<int>(std::ranges::count_if(towers, hasEnemy));
}

}  // namespace playtest
