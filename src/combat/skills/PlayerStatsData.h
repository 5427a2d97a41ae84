/*
 * Plain starting figures that PlayerStatsManager copies into its live stats whenever
 * InitializeStats runs.
 */
#pragma once

namespace Corvex {

// The values that the player's statistics start from.
struct PlayerStatsData {
    float initialMaxHealth = 100;
    float initialProjectileSpeed = 1;
    float initialCooldownReduction = 1;
    // Zero keeps regeneration idle until a skill raises the stat.
    float initialHealthRegeneration = 0;
    float initialSkillDuration = 1;
    float initialSkillRange = 1;
    float initialAttackPower = 1;
    float initialGoldGain = 0;
    // A share, not an amount: at 0.25, a hit of 40 would cost 30 health.
    float initialDamageReduction = 0;
    float initialMoveSpeed = 1;
    float initialResourcePerTap = 1;
    int initialAutoClick = 0;
    float initialResourceOnKill = 1;
    float initialResourceMultiplier = 1;
    float initialResourcePerSecond = 0;
    int initialLevel = 1;
    double initialExperience = 0;
};

}  // namespace Corvex
