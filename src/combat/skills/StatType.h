#pragma once

namespace Corvex {

// What a skill's value is applied to. The first ten are the run's stat factors, which GameManager holds.
enum class StatType {
    Swift,
    ShinyArmor,
    CombatTraining,
    Toughness,
    Marksmanship,
    Sharpshooter,
    Thunderstrike,
    ExtraLoot,
    ExtraArmor,
    Blast,
    ProjectileSpeed,
    CooldownReduction,
    HealthRegeneration,
    SkillDuration,
    MaxHealth,
    SkillRange,
    AttackPower,
    GoldGain,
    DamageReduction,
    MoveSpeed,
    RestoreBaseHP,
    GoldPickupIncrease,
    IncreaseFireHeroATK,
    IncreaseIceHeroATK,
    IncreaseElectricHeroATK,
    IncreaseWindHeroATK,
    ResourcePerTap,
    AutoClick,
    ResourceOnKill,
    ResourceMultiplier,
    ResourcePerSecond,
    Heal,
    GetGold,
};

}  // namespace Corvex
