#pragma once

// A structure that can be worn down, or the avatar.
class IDamageable {
public:
    virtual float CurrentHealth() const = 0;
    virtual float MaxHealth() const = 0;
    virtual bool IsDead() const = 0;
    virtual void TakeDamage(float damage) = 0;
    virtual void Die() = 0;

protected:
    ~IDamageable() = default;
};
