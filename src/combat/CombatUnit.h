#pragma once

#include <cstdint>
#include <utility>

#include "combat/IHealth.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Static.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class CapsuleCollider;
class MeshRenderer;
}  // namespace engine

// What zombies, soldiers and allies have in common: health, the attack cycle and the staged death. A `UnitBrain` on the
// same object moves the unit and tells it when to attack.
class CombatUnit : public engine::Component, public IHealth {
public:
    // Both are optional.
    engine::Ref<engine::Animator> animatorRef;
    engine::Ref<engine::MeshRenderer> renderer;
    // Seconds from the start of the swing to the hit.
    float attackAnimationDelay = 0.5f;

    // For each hit that counts: the damage, then the health that is left.
    engine::Event<float> onDamageTaken;
    engine::Event<float> onHealthChanged;
    engine::Event<> onDeath;

    float CurrentHealth() const override { return currentHealth; }
    bool IsDead() const { return isDead; }
    // Rises whenever any unit dies or comes back to life.
    static std::uint64_t LifeChanges() { return *lifeChanges; }
    bool IsAttacking() const { return isAttacking; }
    bool IsInAttackAnimation() const { return isInAttackAnimation; }
    engine::Ref<engine::Object> Target() const { return target; }
    void SetTarget(engine::Ref<engine::Object> value) { target = value; }
    virtual float AttackCooldown() const = 0;

    // Starts an attack once the cooldown has passed and the last one is over.
    void HandleAttack();
    virtual void Attack();
    void TakeDamage(float damage, engine::Vec3 projectilePosition, engine::Vec3 projectileDirection,
                    HitType hitType) override;
    // Falls and greys out at once. `Release` follows 1.5 s later.
    virtual void OnDeath();

    virtual void PlayRunAnimation(bool running) = 0;
    virtual void PlayAttackAnimation() = 0;

protected:
    static constexpr char ANIMATOR_TRIGGER_DEATH[] = "IsDead";
    static constexpr char ANIMATOR_BOOL_RUN[] = "IsRunning";
    static constexpr float HEALTH_BAR_OFFSET = 1.5f;
    static constexpr float ROTATION_SPEED = 5;

    void Wake() override;

    virtual engine::Routine AttackSequence();
    // The moment the blow lands.
    virtual void PerformAttackAction() {}
    // The blob shadow, hidden at death. May be null.
    virtual engine::Ref<engine::Object> Shadow() const = 0;
    // What a death does to the collider.
    virtual void RetireCollider() = 0;
    // Takes the body off the field.
    virtual void Release() = 0;

    // Whether the hit counted: it was above 0 and the unit was alive.
    bool LoseHealth(float damage);
    // Ends a running attack before its blow lands.
    void CancelAttack();
    void CancelRelease() { std::exchange(release, {}).Kill(); }
    // Undoes the looks of a death.
    void RestoreVisuals();
    bool CanAnimate() const { return animatorRef && !isDead; }
    void SetDead(bool value) {
        if (std::exchange(isDead, value) != value) ++*lifeChanges;
    }

    float currentHealth = 0;
    float lastAttackTime = 0;
    // Written through `SetDead`.
    bool isDead = false;
    bool isAttacking = false;
    engine::Ref<engine::CapsuleCollider> unitCollider;

private:
    void Paint(engine::Color color, float saturation);

    static inline engine::Static<std::uint64_t> lifeChanges;

    bool isInAttackAnimation = false;
    bool isGrey = false;
    engine::Ref<engine::Object> target;
    engine::RoutineHandle attackSequence;
    engine::Tween release;
    engine::Color originalColor;
};
