// What a run counts: its gold and earnings, its live units and its stat factors.
#include <array>
#include <utility>

#include "combat/enemies/BaseEnemyBehavior.h"
#include "combat/enemies/EnemyData.h"
#include "combat/skills/StatType.h"
#include "data/DataManager.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "framework/Utils.h"
#include "framework/pools/ArmyPoolManager.h"
#include "framework/pools/EnemyPoolManager.h"
#include "meta/equipment/EquipmentRandomizer.h"
#include "run/GameManager.h"

using namespace engine;
using Corvex::StatType;

namespace {

// In the order of the first values of StatType.
constexpr std::array kStatFactors{
    &GameManager::swift,        &GameManager::shinyArmor,   &GameManager::combatTraining, &GameManager::toughness,
    &GameManager::marksmanship, &GameManager::sharpshooter, &GameManager::thunderstrike,  &GameManager::extraLoot,
    &GameManager::extraArmor,   &GameManager::blast,
};

// Null for a stat that is not one of the run's factors.
float GameManager::*FactorOf(StatType type) {
    // A value below zero turns into a huge index here, so this one range check covers both ends.
    // With ten entries, index 9 gives blast and index 10 gives null.
    const auto index = static_cast<std::size_t>(type);
    return index < kStatFactors.size() ? kStatFactors[index] : nullptr;
}

// Refuses null and repeats, so a unit is listed at most once and a single Remove takes it out for
// good.
void Enlist(GameManager::Units& units, Ref<Object> object) {
    if (object && !units.Contains(object)) units.Add(object);
}

// Switches a listed unit off and takes it from the list. Tells whether it was listed.
bool Discharge(GameManager::Units& units, Ref<Object> object) {
    // The result of Remove is the guard against repeats: a second call for the same unit finds
    // nothing and returns false, so the caller stops there.
    if (!object || !units.Remove(object)) return false;
    object->SetActive(false);
    return true;
}

// Swaps the list for an empty one before it touches a unit, so code that runs while a unit goes
// back cannot change the list being walked. A unit whose data names no prefab has no pool to
// return to and is destroyed.
template <class ReturnToPool>
void DismissAll(GameManager::Units& units, ReturnToPool returnToPool) {
    for (const Ref<Object>& object : std::exchange(units, {})) {
        if (!object) continue;
        const Ref<BaseEnemyBehavior> unit = object->Get<BaseEnemyBehavior>();
        const Shared<EnemyData> kind = unit ? unit->EnemyData() : nullptr;
        if (kind && kind->prefab) {
            returnToPool(kind->prefab.Name(), *object);
        } else {
            object->Destroy();
        }
    }
}

}  // namespace

// Starts from 0 and goes through AddGold, so that listeners hear of the new balance as of any
// other gain.
void GameManager::InitGold(int amount) {
    playerGold = 0;
    AddGold(amount);
}

// The sum stops at the limit of int instead of wrapping round to a negative balance.
void GameManager::AddGold(int amount) {
    playerGold = SaturatingAdd(playerGold, amount);
    LOG_INFO("[GameManager] AddGold: {}, New Gold: {}", amount, playerGold);
    AnnounceGold();
}

bool GameManager::TrySpendGold(int amount) {
    // An exact match is enough: 200 gold pays a price of 200 and leaves 0. A refusal changes
    // nothing and raises no event.
    if (playerGold < amount) return false;
    playerGold -= amount;
    AnnounceGold();
    return true;
}

void GameManager::AnnounceGold() {
    OnResourceUpdated.Raise(playerGold, activeEnemies.Count());
}

// One counter serves every manager. The first number handed out is 1, so 0 never marks a real
// list.
std::uint64_t GameManager::NextListVersion() {
    static std::uint64_t lastVersion = 0;
    return ++lastVersion;
}

void GameManager::RegisterEnemy(Ref<Object> object) {
    Enlist(activeEnemies, object);
    // Moves on even when Enlist refused the object, which costs a reader of the version no more
    // than a needless refresh.
    activeEnemiesVersion = NextListVersion();
}

void GameManager::UnregisterEnemy(Ref<Object> object, Ref<BaseEnemyBehavior> enemy) {
    // Past this guard the object was listed until now, so an enemy is paid for once. Only then is
    // the enemy reference used, and it must not be null.
    if (!Discharge(activeEnemies, object)) return;
    activeEnemiesVersion = NextListVersion();
    // Runs after the removal, so the check no longer counts this enemy.
    CheckWaveCompletion();
    goldCollect = SaturatingAdd(goldCollect, enemy->Gold());
}

void GameManager::RegisterArmy(Ref<Object> object) {
    Enlist(activeArmys, object);
}

// Soldiers have no list version, end no wave and earn nothing, so the second argument goes unused.
void GameManager::UnregisterArmy(Ref<Object> object, Ref<BaseEnemyBehavior>) {
    Discharge(activeArmys, object);
}

void GameManager::ClearAllEnemies() {
    // The list is emptied before the first one goes back.
    activeEnemiesVersion = NextListVersion();
    DismissAll(activeEnemies, [](const std::string& kind, Object& object) {
        Corvex::EnemyPoolManager::ReturnEnemyToPool(object, kind);
    });
    DismissAll(activeArmys, [](const std::string& kind, Object& object) {
        Corvex::ArmyPoolManager::ReturnArmyToPool(object, kind);
    });
}

void GameManager::UpdateStat(StatType type, float value) {
    if (const auto factor = FactorOf(type)) {
        this->*factor = value;
    } else {
        LOG_WARNING("Stat type not found: {}", EnumName(type));
    }
    // For an unknown stat the new value is logged as 0, whatever was passed in.
    LOG_INFO("[GameManager] UpdateStat: {} = {}, New Value: {}", EnumName(type), value, GetStatValue(type));
}

float GameManager::GetStatValue(StatType type) const {
    const auto factor = FactorOf(type);
    // 0 is the neutral answer, as it makes the multiplier 1 + 0.
    return factor ? this->*factor : 0;
}

void GameManager::ResetStats() {
    for (const auto factor : kStatFactors) this->*factor = 0;
}

List<Shared<EquipmentInfData>> GameManager::GetLevelRewards() {
    const List<int> chancesOfOneAndTwo{75, 25};
    // The draw gives a place in the list of weights, so 1 is added to make it a count: place 0,
    // with 75 chances in 100, means one piece.
    const int count = Utils::RandomByWeight(chancesOfOneAndTwo) + 1;
    return EquipmentRandomizer::GetRandomEquipmentsByRarity(
        TemplateSystems::DataManager::Instance()->equipmentInfoData->Data, EquipmentRandomizer::CreateDefaultRates(),
        count);
}

void GameManager::StartNextWave() {
    // With 4 waves and a start at 1, three calls lead to wave 4, and the third raises OnGameOver.
    // The flag is set before the event, so a listener that calls back in returns here.
    if (isGameOver || currentWave >= totalWaves) return;
    if (++currentWave < totalWaves) return;
    isGameOver = true;
    OnGameOver.Raise();
}
