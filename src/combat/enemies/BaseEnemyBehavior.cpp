/*
 * Carries a pooled enemy through its life: it takes on a kind's figures, fights, dies, pays out
 * and goes back to its pool. Health, damage and gold are not stored grown; each query scales the
 * kind's base figures by the level through the growth table. Damage passes through `TakeDamage` to
 * `OnDeath`, which drops the coin, while `Release` later takes the unit off the live list. Because
 * the same object lives many times, spawning and returning both clear attacks, pending releases
 * and the health bar.
 */
#include "combat/enemies/BaseEnemyBehavior.h"

#include "combat/HealthbarBehaviour.h"
#include "combat/UnitBrain.h"
#include "combat/enemies/EnemyLevelStat.h"
#include "data/DataManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/EnumName.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "framework/effects/EffectCollectCoin.h"
#include "framework/effects/FloatingTextController.h"
#include "framework/pools/EnemyPoolManager.h"
#include "framework/screens/UIManager.h"
#include "framework/widgets/UIElemental.h"
#include "run/GameManager.h"

using namespace engine;

namespace {

constexpr float kDamageTextHeight = 1.5f;
constexpr float kDamageTextScale = 0.6f;

// Without a table nothing grows.
EnemyLevelStat Growth() {
    const Ref<GameManager> game = GameManager::Instance();
    return game && game->enemyLevelStat ? *game->enemyLevelStat : EnemyLevelStat{};
}

}  // namespace

// The record must not be null. Stats and level have to be set before the last line, since
// `MaxHealth` computes from both, and the record is moved from only after its fields have been
// read.
void BaseEnemyBehavior::SetEnemyData(Shared<::EnemyData> data, int level) {
    stats = data->stats;
    levelEnemy = level;
    elementType = data->elementType;
    enemyData = std::move(data);
    currentHealth = MaxHealth();
}

// The fraction of the base health is cut off before growth, not after: a base of 10.9 grows from
// 10.
int BaseEnemyBehavior::GetMaxHP() const {
    return ToInt(Growth().CalculateHPForLevel(std::trunc(stats.hp), levelEnemy));
}

// Grows the first value of the damage pair without a draw, so repeated calls at one level agree,
// unlike `GetCurrentDamage`.
int BaseEnemyBehavior::GetMaxDamage() const {
    return ToInt(Growth().CalculateDamageForLevel(static_cast<float>(stats.damage.firstValue), levelEnemy));
}

float BaseEnemyBehavior::GetCurrentDamage() const {
    return Growth().CalculateDamageForLevel(static_cast<float>(stats.damage.Random()), levelEnemy);
}

int BaseEnemyBehavior::Gold() const {
    return ToInt(Growth().CalculateCastForLevel(static_cast<float>(stats.gold), levelEnemy));
}

void BaseEnemyBehavior::Initialise() {
    SetDead(false);
    isAttacking = false;
    lastAttackTime = 0;
    ResetLooks();
}

// Undoes what `OnReturnToPool` did: the dead mark is lifted and the collider switched on again.
// Health is not restored here; that is left to `SetEnemyData` with a level.
void BaseEnemyBehavior::OnSpawnFromPool() {
    SetDead(false);
    CancelAttack();
    CancelRelease();
    ResetLooks();
    if (unitCollider) unitCollider->SetEnabled(true);
    if (Brain()) brain->ResetSoldierState();
}

void BaseEnemyBehavior::OnPooled() {
    if (renderer) renderer->OwnMaterial();
}

void BaseEnemyBehavior::OnReturnToPool() {
    // A pooled object still exists, so others may go on holding references to it. The dead mark is
    // what lets them drop it, as `EnemyDetector` does on its next pass.
    SetDead(true);
    CancelAttack();
    // Whatever is still pending would otherwise strike this object in its next life.
    CancelRelease();
    StopAllRoutines();
    Tweens::Kill(Owner());
    if (healthbarBehaviour) healthbarBehaviour->ForceDisable();
    RetireCollider();
}

void BaseEnemyBehavior::OnDestroy() {
    if (healthbarBehaviour) healthbarBehaviour->Destroy();
}

void BaseEnemyBehavior::ResetLooks() {
    RestoreVisuals();
    if (_elementUi) _elementUi->Setup(elementType);
    if (healthbarBehaviour) healthbarBehaviour->ForceDisable();
}

// Looked up on first use and then kept. A unit without a brain repeats the lookup at each call and
// gets null.
Ref<UnitBrain> BaseEnemyBehavior::Brain() {
    if (!brain) brain = Owner().Get<UnitBrain>();
    return brain;
}

void BaseEnemyBehavior::TakeDamage(float damage, Vec3, Vec3, HitType hitType) {
    // When `LoseHealth` refuses the damage, nothing follows: no bar update, no text and no
    // tutorial step.
    if (!LoseHealth(damage)) return;
    // A killing blow goes to `OnDeath`, which takes the bar down, so the bar is only refreshed for
    // a survivor.
    if (currentHealth <= 0) {
        OnDeath();
    } else if (healthbarBehaviour) {
        healthbarBehaviour->OnHealthChanged();
    }
    ShowDamageText(damage, hitType);
    if (elementType == ElementType::None) return;
    if (const auto screens = UISystems::UIManager::instance()) screens->SetTutorialElement();
}

void BaseEnemyBehavior::ShowDamageText(float damage, HitType hitType) const {
    // The number shown is rounded up, so 12.1 reads as 13 and a hit of 0.3 still shows 1.
    Corvex::FloatingTextController::SpawnFloatingText(EnumName(hitType), ToText(CeilToInt(damage)),
                                                      Owner().Position() + kUp * kDamageTextHeight, kNoRotation,
                                                      kDamageTextScale);
}

void BaseEnemyBehavior::Heal(float amount) {
    // The dead cannot be healed back to life, and the living stop at full health: 90 of 100 healed
    // by 30 gives 100.
    if (isDead) return;
    currentHealth = std::min(MaxHealth(), currentHealth + amount);
    if (healthbarBehaviour) healthbarBehaviour->OnHealthChanged();
}

void BaseEnemyBehavior::OnDeath() {
    // A unit already dead leaves here, so a second call cannot drop the reward twice.
    if (isDead) return;
    if (healthbarBehaviour) healthbarBehaviour->DisableBar();
    CombatUnit::OnDeath();
    DropReward();
}

void BaseEnemyBehavior::RetireCollider() {
    if (unitCollider) unitCollider->SetEnabled(false);
}

void BaseEnemyBehavior::DropReward() {
    const int amount = GetCoinRewardFromWave();
    if (amount <= 0) return;
    if (const auto coins = EffectCollectCoin::Instance()) coins->SpawnCoinsAtPosition(Owner().Position(), amount);
}

int BaseEnemyBehavior::GetCoinRewardFromWave() const {
    const auto data = TemplateSystems::DataManager::Instance();
    // A missing data manager, a wave index of 0 or a negative reward all give 0, on which
    // `DropReward` spawns nothing.
    return data && waveIndex > 0 ? std::max(0, data->GetEnemyCoinReward(waveIndex)) : 0;
}

void BaseEnemyBehavior::Release() {
    // Unregistering comes before the return to the pool, while the object still stands for this
    // life and its gold can be read for it.
    if (const Ref<GameManager> game = GameManager::Instance()) game->UnregisterEnemy(Owner(), this);
    if (enemyData && enemyData->prefab) {
        // The pool is found by the prefab's name, so the record must still be the one the unit was
        // spawned from. Without a prefab there is no pool to name, and the object is destroyed.
        Corvex::EnemyPoolManager::ReturnEnemyToPool(Owner(), enemyData->prefab.Name());
    } else {
        Owner().Destroy();
    }
}

void BaseEnemyBehavior::PlayRunAnimation(bool running) {
    if (!CanAnimate()) return;
    animatorRef->SetBool(ANIMATOR_BOOL_RUN, running);
    // The blend is set only when running starts. Stopping clears the flag and leaves the blend as
    // it was.
    if (running) animatorRef->SetFloat(ANIMATOR_BLEND_IDLE, 1);
}

void BaseEnemyBehavior::PlayIdleAnimation() {
    if (!CanAnimate()) return;
    // Idling keeps the run flag on and sets the blend to 0, where running sets it to 1; the blend
    // alone tells the two apart.
    animatorRef->SetBool(ANIMATOR_BOOL_RUN, true);
    animatorRef->SetFloat(ANIMATOR_BLEND_IDLE, 0);
}

void BaseEnemyBehavior::PlayAttackAnimation() {
    if (CanAnimate()) {
        animatorRef->SetTrigger(ANIMATOR_TRIGGER_ATTACK);
    } else {
        LOG_WARNING("Cannot play attack animation: animator {}, isDead: {}", animatorRef ? "exists" : "is null",
                    isDead ? "True" : "False");
    }
}

void BaseEnemyBehavior::ToggleSpeedAnimator(bool playing) {
    // Speed 0 freezes the current pose and 1 resumes it, for a dead unit too, as `CanAnimate` is
    // not asked.
    if (animatorRef) animatorRef->speed = playing ? 1.0f : 0.0f;
}

void BaseEnemyBehavior::MoveTowardsTarget() {
    if (!Target()) return;
    const Vec3 offset = Target()->Position() - Owner().Position();
    // Range is measured along z alone, so a target far to the side counts as reached. With range 2
    // and an offset of -5 the unit walks towards negative z; at -1.5 it stands and waits for its
    // cooldown.
    if (std::abs(offset.z) > stats.attackRange) {
        Owner().Move(kForward * (Sign(offset.z) * stats.moveSpeed * Time::kFixedDelta));
    } else if (Time::Now() - lastAttackTime >= stats.attackCooldown) {
        isAttacking = true;
    }
    // With the target straight above, below or on the same spot there is no direction to turn to,
    // so the rotation is kept.
    if (Flat(offset) == kZero) return;
    Owner().SetRotation(Slerp(Owner().Rotation(), LookRotation(Flat(offset)), ROTATION_SPEED * Time::kFixedDelta));
}

void BaseEnemyBehavior::SetRenderer(Shared<Material> material) {
    if (renderer && material) renderer->SetMaterial(std::move(material));
}

void BaseEnemyBehavior::InitializeHealthBar() {
    if (!healthbarBehaviour) return;
    healthbarBehaviour->Initialise(Owner(), this, false, kUp * HEALTH_BAR_OFFSET, HealthbarBehaviour::kNoLevel,
                                   tier == EnemyTier::Elite);
}

void BaseEnemyBehavior::InitializeTransform() {
    Owner().SetLocalScale(1);
}
