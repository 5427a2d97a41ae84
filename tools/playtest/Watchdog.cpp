/*
 * Hooks a check onto the driver's after-frame event and turns polled game state into the clocks,
 * counts and verdict that the accessors report. Screen and money are looked at on every frame,
 * while the level and the clocks are sampled once in kFramesPerLook frames, each sample adding
 * that whole interval. The screen is settled first, because the money check and the sampling
 * depend on it, and judgement comes last, on fresh clocks. The first verdict is final and ends the
 * sampling, though screens, wins and debts go on being counted.
 */
#include "playtest/Watchdog.h"

#include <fmt/format.h>

#include "base/buildings/BuildingManager.h"
#include "combat/BaseDamageableEntity.h"
#include "combat/PlayerHeroEntity.h"
#include "combat/enemies/BaseEnemyBehavior.h"
#include "data/DataManager.h"
#include "engine/core/EnumName.h"
#include "engine/scene/Find.h"
#include "playtest/Driver.h"
#include "run/GameManager.h"
#include "run/tutorial/Tutorial.h"
#include "run/waves/WaveSpawner.h"

namespace playtest {
namespace {

using namespace engine;
using UISystems::GameState;
using UISystems::UIManager;

// The level's progress is slow to work out, and slow to change.
constexpr int kFramesPerLook = 30;
constexpr float kLookSeconds = kFramesPerLook * Driver::kFrame;

int CountLessonsDone() {
    return static_cast<int>(std::ranges::count_if(EnumValues<TutorialStepID>(), Tutorial::IsDone));
}

float HealthAtStake(const GameManager& level) {
    float sum = 0;
    for (const Ref<BaseDamageableEntity>& structure : FindAll<BaseDamageableEntity>()) {
        // The rider loses health by merely leaving the safe zone.
        if (!structure.As<PlayerHeroEntity>()) sum += structure->CurrentHealth();
    }
    // Every active enemy must carry a BaseEnemyBehavior, since the result is used unchecked.
    for (const Ref<Object>& enemy : level.ActiveEnemies()) sum += enemy->Get<BaseEnemyBehavior>()->CurrentHealth();
    return sum;
}

std::string DescribeEnemies(const GameManager& level) {
    std::string text = fmt::format("{} left", level.GetActiveEnemyCount());
    for (const Ref<Object>& enemy : level.ActiveEnemies()) {
        text += fmt::format(", {} at {:.1f},{:.1f}", enemy->Name(), enemy->Position().x, enemy->Position().z);
    }
    return text;
}

}  // namespace

Watchdog::Watchdog(Driver& watched) : driver(watched), looking(driver.afterFrame.Add(nullptr, [this] { Look(); })) {}

Watchdog::~Watchdog() {
    // The handler holds `this`, so it has to go before the object does; the driver must therefore
    // outlive the watchdog.
    driver.afterFrame.Remove(looking);
}

float Watchdog::Standstill() const {
    return screen == GameState::GAME ? sinceProgress : awayFromLevel;
}

void Watchdog::Look() {
    FollowScreen();
    if (screen) CheckMoney();
    if (++frames % kFramesPerLook != 0 || stuck) return;
    if (screen == GameState::GAME) {
        FollowLevel();
    } else {
        awayFromLevel += kLookSeconds;
    }
    Judge();
}

void Watchdog::CheckMoney() {
    // The set keeps each name once, however many frames the debt lasts, and a debt that is paid
    // back stays on record.
    if (GameManager::Instance()->PlayerCurrency() < 0) debts.insert("gold");
    if (GameManager::Instance()->GoldCollect() < 0) debts.insert("earnings");
    if (BuildingManager::Instance()->CurrentResources() < 0) debts.insert("wood");
    if (*TemplateSystems::DataManager::COINS < 0) debts.insert("coins");
}

void Watchdog::FollowScreen() {
    // The title screen comes before there are any others.
    const auto now = UIManager::instance() ? std::optional(*UIManager::gameState) : std::nullopt;
    // All below runs once per change of screen, not once per frame, or a single win would be
    // counted again and again.
    if (now == screen) return;
    // Read before `screen` is overwritten: coming back from either of these menus continues the
    // same level.
    const bool resumed = screen == GameState::MENUPAUSE || screen == GameState::MENUGAME;
    screen = now;
    // Only a level or the title screen clears this clock, so wandering between menus lets it run
    // on.
    if (now == GameState::GAME || !now) awayFromLevel = 0;
    inLimbo = 0;
    if (now) screensSeen.insert(*now);
    levelsEntered += now == GameState::GAME && !resumed;
    if (now == GameState::LEVELCOMPLETE) {
        ++wins;
        ++winsByChapter[chapterFought];
    }
    losses += now == GameState::GAMEOVER;
}

void Watchdog::FollowLevel() {
    const GameManager& level = *GameManager::Instance();
    // The count of levels entered is part of the stage, so a fresh try that begins at the same
    // wave and phase still counts as a move.
    const Stage now{levelsEntered, level.waveSpawner->CurrentWaveIndex(), level.CurrentPhase(), CountLessonsDone()};
    const bool movedOn = std::exchange(stage, now) != now;
    // Outside combat the sum is held at 0, so health that changes while building does not pass for
    // progress.
    const float health = now.phase == GamePhase::CombatPhase ? HealthAtStake(level) : 0;
    const bool struck = std::exchange(healthAtStake, health) != health;

    // Blows reset the second clock but not the first. A fight that goes on without a decision is
    // thus caught by kLongestWave, and one where nothing happens by the shorter
    // kLongestStandstill.
    inStage = movedOn ? 0 : inStage + kLookSeconds;
    sinceProgress = movedOn || struck ? 0 : sinceProgress + kLookSeconds;
    inLimbo = level.IsGamePaused() || now.phase == GamePhase::EndPhase ? inLimbo + kLookSeconds : 0;
    if (now.phase == GamePhase::CombatPhase && !level.IsGamePaused()) {
        fightSeconds += kLookSeconds;
        chapterFought = level.CurrentLevelIndex() + 1;
        fightByChapter[chapterFought] += kLookSeconds;
        // The wave index starts at 0, so index 4 is recorded as wave 5.
        furthestWave = std::max(furthestWave, now.wave + 1);
        furthestByChapter[chapterFought] = std::max(furthestByChapter[chapterFought], now.wave + 1);
    }
}

void Watchdog::Judge() {
    const bool fighting = screen == GameState::GAME && stage.phase == GamePhase::CombatPhase;
    const bool standing = Standstill() > kLongestStandstill;
    // Limbo is tested first because its reason is the more exact one; a frozen fight could
    // otherwise be reported as a wave that cannot end.
    if (inLimbo > kLongestLimbo) {
        stuck = "the level is over or paused, but no screen says so";
    } else if (fighting && (standing || inStage > kLongestWave)) {
        stuck = fmt::format("wave {} cannot end: {}", stage.wave + 1, DescribeEnemies(*GameManager::Instance()));
    } else if (standing) {
        stuck = fmt::format("no way on from the {} screen; touchable are {}", screen ? EnumName(*screen) : "title",
                            ListNames(driver.Targets()));
    }
}

}  // namespace playtest
