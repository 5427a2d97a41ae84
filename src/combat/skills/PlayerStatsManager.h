#pragma once

#include <memory>

#include "combat/enemies/EnemyType.h"
#include "combat/skills/PlayerStatsData.h"
#include "combat/skills/StatType.h"
#include "data/ElementType.h"
#include "engine/core/Event.h"
#include "engine/scene/Routine.h"

namespace Corvex {

// The player's level and experience, the health of the timed run, and the multipliers that heroes and the clicker read.
// It lasts from level to level and is never saved. Make it with MakeShared: its routines keep it alive.
class PlayerStatsManager : public std::enable_shared_from_this<PlayerStatsManager> {
public:
    engine::Event<> OnChangeExperience;
    engine::Event<> OnChangeStats;

    float projectileSpeed = 1;
    float cooldownReduction = 1;
    // The share of the maximum that each tick of regeneration heals.
    float healthRegeneration = 0;
    float skillDuration = 1;
    float maxHealth = 100;
    float skillRange = 1;
    float attackPower = 1;
    float goldGain = 0;
    // The share of each hit that is ignored.
    float damageReduction = 0;
    float moveSpeed = 1;
    // The resource of these five is experience.
    float increaseResourcePerTap = 1;
    int autoClick = 0;
    float resourceOnKill = 1;
    float resourceMultiplier = 1;
    float resourcePerSecond = 0;

    explicit PlayerStatsManager(const PlayerStatsData& data);
    void InitializeStats();

    int Level() const { return level; }
    double CurrentExperience() const { return currentExperience; }
    double GetExperienceRequiredForNextLevel() const;
    // A gain brings at most one level, and opens the skill pick for it. What is left over waits for the next gain.
    void AddExperience(double amount);
    void AddExperienceOnKillEnemy(EnemyTier tier);
    bool SpendExperience(double amount);

    float CurrentHealth() const { return currentHealth; }
    void SetCurrentHealth(float value);
    bool IsFullHealth() const { return currentHealth >= maxHealth; }
    void Heal(float amount) { SetCurrentHealth(currentHealth + amount); }
    void AddMaxHealth(float value);
    // Every hit that leaves no health fails the timed run.
    void TakeDamage(float amount);

    // Adds a skill's value to the stat.
    void UpdateStat(StatType type, float value);

    // Both run for ever, on whichever component starts them.
    engine::Routine RegenerateHealthOverTime();
    engine::Routine RegenerateResourcePerSecond();

private:
    bool ApplyStat(StatType type, float value);
    static void IncreaseHeroAttack(ElementType element, float value);

    int level = 1;
    double currentExperience = 0;
    float currentHealth = 0;
    PlayerStatsData statsData;
};

}  // namespace Corvex
