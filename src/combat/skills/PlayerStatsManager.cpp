/*
 * Keeps the player's live stats and tells listeners when they change. Skills come in through
 * UpdateStat, hits through TakeDamage, and kills and the per-second routine through AddExperience,
 * which may raise the level and open the skill pick. Health and stat changes raise OnChangeStats,
 * experience changes raise OnChangeExperience. The two routines loop without end and read the
 * stats afresh on each pass, so a newly learned skill counts from the next tick.
 */
#include "combat/skills/PlayerStatsManager.h"

#include "combat/heroes/Character.h"
#include "combat/heroes/CharacterBehaviour.h"
#include "combat/heroes/PlayerController.h"
#include "data/tables/GameConfig.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "framework/screens/UIManager.h"
#include "framework/sound/Vibration_Manager.h"
#include "run/timed/GameManagerTest2.h"

using namespace engine;

namespace Corvex {
namespace {

// Seconds between two ticks of health regeneration.
constexpr float kRegenerationInterval = 5;

}  // namespace

PlayerStatsManager::PlayerStatsManager(const PlayerStatsData& data) : statsData(data) {
    InitializeStats();
}

// Can be called again to drop everything gained from skills and levels. Attack given to heroes by
// IncreaseHeroAttack is kept in the heroes' own data and is not reset here.
void PlayerStatsManager::InitializeStats() {
    LOG_ERROR("InitializeStats");
    level = statsData.initialLevel;
    currentExperience = statsData.initialExperience;
    // Both come from one value, so the player starts at full health.
    maxHealth = currentHealth = statsData.initialMaxHealth;
    projectileSpeed = statsData.initialProjectileSpeed;
    cooldownReduction = statsData.initialCooldownReduction;
    healthRegeneration = statsData.initialHealthRegeneration;
    skillDuration = statsData.initialSkillDuration;
    skillRange = statsData.initialSkillRange;
    attackPower = statsData.initialAttackPower;
    goldGain = statsData.initialGoldGain;
    damageReduction = statsData.initialDamageReduction;
    moveSpeed = statsData.initialMoveSpeed;
    increaseResourcePerTap = statsData.initialResourcePerTap;
    autoClick = statsData.initialAutoClick;
    resourceOnKill = statsData.initialResourceOnKill;
    resourceMultiplier = statsData.initialResourceMultiplier;
    resourcePerSecond = statsData.initialResourcePerSecond;
    OnChangeStats.Raise();
    OnChangeExperience.Raise();
}

double PlayerStatsManager::GetExperienceRequiredForNextLevel() const {
    // The same for every level: the current level plays no part.
    return GameManagerTest2::GameConfig()->baseExperience;
}

void PlayerStatsManager::AddExperience(double amount) {
    currentExperience += amount;
    // A single check, not a loop. If 100 were required, a gain of 250 on top of 90 would make 340,
    // leave 240 and add one level; the next gain, however small, would bring another.
    if (const double required = GetExperienceRequiredForNextLevel(); currentExperience >= required) {
        currentExperience -= required;
        ++level;
        // The level and the remaining experience are already settled when the pick opens, but
        // OnChangeExperience has not been raised yet.
        UISystems::UIManager::instance()->SetMenuGame();
    }
    OnChangeExperience.Raise();
}

void PlayerStatsManager::AddExperienceOnKillEnemy(EnemyTier /*tier*/) {
    // The tier has no effect: with both stats at 1, any kill is worth 1 experience.
    AddExperience(resourceOnKill * resourceMultiplier);
}

bool PlayerStatsManager::SpendExperience(double amount) {
    // All or nothing: when there is too little, nothing is taken and no event is raised. Spending
    // never lowers the level.
    if (amount > currentExperience) return false;
    currentExperience -= amount;
    OnChangeExperience.Raise();
    return true;
}

void PlayerStatsManager::SetCurrentHealth(float value) {
    // Health stays between 0 and maxHealth, so the maximum must be raised before health can go
    // above the old one.
    currentHealth = Clamp(value, 0, maxHealth);
    OnChangeStats.Raise();
}

void PlayerStatsManager::AddMaxHealth(float value) {
    // Both grow by the same amount, so the missing health stays the same: 40 of 100 plus 20
    // becomes 60 of 120.
    maxHealth += value;
    currentHealth += value;
    OnChangeStats.Raise();
}

void PlayerStatsManager::TakeDamage(float amount) {
    // With a reduction of 0.25, a hit of 40 takes 30. SetCurrentHealth raises OnChangeStats, so
    // listeners have seen the health reach zero before the level is failed below.
    SetCurrentHealth(currentHealth - (1 - damageReduction) * amount);
    if (currentHealth <= 0) return GameManagerTest2::Instance()->FailLevel();
    Vibration_Manager::instance()->Vibrate(HapticType::LightImpact);
    OnChangeStats.Raise();
}

void PlayerStatsManager::UpdateStat(StatType type, float value) {
    LOG_WARNING("ApplySkill Special {} = {}", EnumName(type), value);
    // The event is raised here once for all the stats, so a new case in ApplyStat only has to
    // change its value.
    if (ApplyStat(type, value)) {
        OnChangeStats.Raise();
    } else {
        LOG_WARNING("Stat type not found: {}", EnumName(type));
    }
}

bool PlayerStatsManager::ApplyStat(StatType type, float value) {
    switch (type) {
        case StatType::ProjectileSpeed:
            projectileSpeed += value;
            break;
        case StatType::CooldownReduction:
            cooldownReduction += value;
            break;
        case StatType::HealthRegeneration:
            healthRegeneration += value;
            LOG_WARNING("HealthRegeneration value{}", value);
            break;
        case StatType::SkillDuration:
            skillDuration += value;
            break;
        case StatType::MaxHealth:
            // Scales both by the same factor, which keeps the proportion: 50 of 100 with 0.2
            // becomes 60 of 120. AddMaxHealth keeps the missing amount instead.
            maxHealth *= 1 + value;
            currentHealth *= 1 + value;
            break;
        case StatType::SkillRange:
            skillRange += value;
            break;
        case StatType::AttackPower:
            attackPower += value;
            break;
        // It is GoldPickupIncrease that raises the gold gain.
        case StatType::GoldGain:
            // Counts as handled, so UpdateStat logs no unknown type and still raises the event,
            // though no stat changes.
            break;
        case StatType::DamageReduction:
            damageReduction += value;
            break;
        case StatType::MoveSpeed:
            moveSpeed += value;
            break;
        case StatType::RestoreBaseHP:
            LOG_WARNING("{} RestoreBaseHP {}", currentHealth, maxHealth * value);
            // The value is a share of the maximum: 0.3 of 200 heals 60, and the clamp discards
            // whatever exceeds full health.
            Heal(maxHealth * value);
            break;
        case StatType::GoldPickupIncrease:
            goldGain += value;
            LOG_WARNING("GoldPickupIncrease {}", goldGain);
            break;
        case StatType::IncreaseFireHeroATK:
            IncreaseHeroAttack(ElementType::Fire, value);
            break;
        case StatType::IncreaseIceHeroATK:
            IncreaseHeroAttack(ElementType::Ice, value);
            break;
        case StatType::IncreaseElectricHeroATK:
            IncreaseHeroAttack(ElementType::Electric, value);
            break;
        case StatType::IncreaseWindHeroATK:
            IncreaseHeroAttack(ElementType::Wind, value);
            break;
        case StatType::ResourcePerTap:
            increaseResourcePerTap += value;
            break;
        case StatType::AutoClick:
            // autoClick is an integer, so the value is converted first. The saturating sum stops
            // at the limit of int instead of overflowing.
            autoClick = SaturatingAdd(autoClick, ToInt(value));
            break;
        case StatType::ResourceOnKill:
            resourceOnKill += value;
            break;
        case StatType::ResourceMultiplier:
            resourceMultiplier += value;
            break;
        case StatType::ResourcePerSecond:
            resourcePerSecond += value;
            break;
        default:
            // A type without a case above ends here, and UpdateStat then logs it and raises no
            // event.
            return false;
    }
    return true;
}

void PlayerStatsManager::IncreaseHeroAttack(ElementType element, float value) {
    const Ref<PlayerController> player = PlayerController::Instance();
    if (!player) {
        LOG_ERROR("PlayerController or Characters list is null");
        return;
    }
    for (const Ref<Combat::CharacterBehaviour>& hero : player->Characters()) {
        // Reaches the heroes present now; one who joins later gets nothing from this call. The
        // value is added, not compounded: two calls with 0.1 add 0.2.
        if (!hero || hero->Data()->ElementType() != element) continue;
        hero->Data()->AttackPower += value;
        LOG_INFO(" {} Increased ATK of {} by {}%", EnumName(element), hero->Owner().Name(), value * 100);
    }
}

Routine PlayerStatsManager::RegenerateHealthOverTime() {
    // Held by the routine itself, so the manager outlives its last outside owner while the routine
    // exists. shared_from_this throws if no shared pointer owns the object.
    const auto keptAlive = shared_from_this();
    while (true) {
        // Checked before the wait, so the first pass heals without delay. With a rate of 0.02 and
        // a maximum of 100, a tick heals 2. At zero rate or full health the loop just keeps
        // waiting.
        if (healthRegeneration > 0 && !IsFullHealth()) {
            const float amount = healthRegeneration * maxHealth;
            Heal(amount);
            LOG_WARNING("RegenerateHealthOverTime 5s HP+{}", amount);
        }
        co_await Seconds{kRegenerationInterval};
    }
}

Routine PlayerStatsManager::RegenerateResourcePerSecond() {
    const auto keptAlive = shared_from_this();
    while (true) {
        // Goes through AddExperience, so passive income can also raise the level and open the
        // skill pick.
        if (resourcePerSecond > 0) AddExperience(resourcePerSecond * resourceMultiplier);
        co_await Seconds{1};
    }
}

}  // namespace Corvex
