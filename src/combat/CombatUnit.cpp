#include "combat/CombatUnit.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

using namespace engine;

namespace {

// The body lies for a second and sinks for half of one.
constexpr float kReleaseDelay = 1.5f;

}  // namespace

void CombatUnit::Wake() {
    if (renderer) originalColor = renderer->MaterialColor();
    unitCollider = Owner().Get<CapsuleCollider>();
}

void CombatUnit::HandleAttack() {
    if (isInAttackAnimation || Time::Now() - lastAttackTime < AttackCooldown()) return;
    Attack();
    lastAttackTime = Time::Now();
}

void CombatUnit::Attack() {
    attackSequence.Stop();
    attackSequence = StartRoutine(AttackSequence());
}

Routine CombatUnit::AttackSequence() {
    isInAttackAnimation = true;
    PlayAttackAnimation();
    co_await Seconds{attackAnimationDelay};
    // A fault in the blow must not leave the unit in mid-swing for good.
    Guard(this, [this] { PerformAttackAction(); });
    isInAttackAnimation = false;
}

void CombatUnit::CancelAttack() {
    // Let go at once: the handle alone would keep the ended routine's memory for as long as the unit waits in a pool.
    std::exchange(attackSequence, {}).Stop();
    isInAttackAnimation = false;
    isAttacking = false;
}

void CombatUnit::TakeDamage(float damage, Vec3, Vec3, HitType) {
    if (LoseHealth(damage) && currentHealth <= 0) OnDeath();
}

bool CombatUnit::LoseHealth(float damage) {
    if (damage <= 0 || isDead) return false;
    currentHealth = std::max(0.0f, currentHealth - damage);
    onDamageTaken.Raise(damage);
    onHealthChanged.Raise(currentHealth);
    return true;
}

void CombatUnit::OnDeath() {
    if (isDead) return;
    SetDead(true);
    if (animatorRef) animatorRef->SetTrigger(ANIMATOR_TRIGGER_DEATH);
    RetireCollider();
    if (const Ref<Object> shadow = Shadow()) shadow->SetActive(false);
    Paint(Colors::Grey, 0);
    isGrey = true;
    onDeath.Raise();
    release = Tweens::DelayedCall(this, kReleaseDelay, [this] { Release(); });
}

void CombatUnit::RestoreVisuals() {
    if (const Ref<Object> shadow = Shadow()) shadow->SetActive(true);
    if (std::exchange(isGrey, false)) Paint(originalColor, 1);
    if (animatorRef && &animatorRef->Owner() != &Owner()) animatorRef->Owner().SetLocalPosition(kZero);
}

// Models carry their colours in their vertices, so a grey material alone would only darken them.
void CombatUnit::Paint(Color color, float saturation) {
    if (!renderer) return;
    const Shared<Material> material = renderer->OwnMaterial();
    material->color = color;
    material->saturation = saturation;
}
