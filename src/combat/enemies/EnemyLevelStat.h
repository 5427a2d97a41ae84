#pragma once

// From `startLevel` on, every `levelStep` chapters add each factor once more to its multiplier.
struct EnemyLevelInfo {
    int startLevel = 0;
    int levelStep = 1;
    float damageFactor = 0;
    float hpFactor = 0;
    // For gold.
    float castFactor = 0;
};

// How all zombies grow with the chapter. Levels count from 1.
struct EnemyLevelStat {
    struct GrowthRate {
        float damage = 1;
        float health = 1;
        float gold = 1;
    };

    EnemyLevelInfo levelInfos{};

    int CalculateGrowthSteps(int level) const;
    GrowthRate GetGrowthRateForLevel(int level) const;
    float CalculateHPForLevel(float base, int level) const { return base * GetGrowthRateForLevel(level).health; }
    float CalculateDamageForLevel(float base, int level) const { return base * GetGrowthRateForLevel(level).damage; }
    float CalculateCastForLevel(float base, int level) const { return base * GetGrowthRateForLevel(level).gold; }
};
