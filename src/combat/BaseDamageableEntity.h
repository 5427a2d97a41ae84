#pragma once

#include "combat/IDamageable.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// The health that buildings, the base and the avatar share. It takes flat damage, dies once and announces both.
class BaseDamageableEntity : public engine::Component, public IDamageable {
public:
    float maxHealth = 100;
    engine::Event<> onDeath;
    // Carries the new health.
    engine::Event<float> onHealthChanged;

    float CurrentHealth() const override { return currentHealth; }
    float MaxHealth() const override { return maxHealth; }
    bool IsFullHealth() const { return currentHealth == maxHealth; }
    bool IsDead() const override { return isDead; }
    void SetIsDead(bool value) { isDead = value; }

    // Brings it to life with a new maximum. With `isSkill` the run's extra armour factor scales what it takes.
    virtual void Initialize(float initialHealth, bool isSkill);
    void TakeDamage(float damage) override;
    void Die() override;
    virtual void HealAll();

protected:
    BaseDamageableEntity() = default;

    void Start() override;
    void SetHealth(float health);

private:
    float currentHealth = 0;
    bool isDead = false;
    bool isExtraArmor = false;
};
